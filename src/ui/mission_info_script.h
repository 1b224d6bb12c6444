#pragma once
// The mission briefing: before a mission or a daily challenge it slides in, says what the level asks for
// (the robber to catch, the word, the item to bring back or the items to collect), and on a tap slides
// away and starts the run, as a tutorial run for the first levels.

#include <array>

#include "engine/engine.h"

class MissionInfoScript : public eng::Behaviour {
    ENG_BEHAVIOUR(MissionInfoScript)
public:
    static void describe(eng::Describer<MissionInfoScript>& d);

    // Pictures the template gives.
    std::vector<eng::Sprite*> CollecttionImage;  // by collection item kind
    eng::Sprite* Jump_img = nullptr;
    eng::Sprite* Slide_img = nullptr;
    eng::Sprite* Ball_img = nullptr;
    eng::Sprite* Bottle_img = nullptr;
    eng::Sprite* AiFaceImg = nullptr;
    eng::Sprite* GameIcon_img = nullptr;

    void HS_TapToContinue();
    void HS_CloseMissionInfo(bool sound);
    void MissionInfoTopToBottomComplete();
    void ShowHandTapAnim();
    void MissionInfoBottomToTopComplete();
    void closeAlertAfterTime();

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

private:
    enum Panel { CatchRobber, FindWord, BringBack, DoubleCollection, TripleCollection, SingleCollection, kPanels };
    eng::Ref<eng::ClipAnimation> currAnim;  // on "MasterObj"
    std::array<eng::Ref<eng::Object>, kPanels> panels;
    eng::Ref<eng::Object> tapToContinue, hand;
    eng::Ref<eng::Text> tapText;

    bool sliding() const;
    void choosePanel();
    void showPanel(Panel p);
    void fillCollection(Panel p, int kinds);
    eng::Sprite* singlePicture() const;
    void startRun();
};
