#pragma once
// The pause popup over a run: Resume (a 3-2-1 count-down, then the run goes on), Boost (the shop's boost
// tab) and Quit, which asks first when leaving would cost a life.

#include "engine/engine.h"

class PauseAlertScript : public eng::Behaviour {
    ENG_BEHAVIOUR(PauseAlertScript)
public:
    static void describe(eng::Describer<PauseAlertScript>& d);

    static inline eng::Ref<eng::ClipAnimation> AbortAlertAnim;  // on "ConfirmQuit"
    static inline eng::Ref<eng::ClipAnimation> PauseAlertAnim;  // on "ParentObj"

    void Resume(bool sound);
    void Boost();
    void Quit();
    void QuitOk();
    void QuitCancel(bool sound);
    void closeQuitCancelAfterTIme();
    void HS_BackBtnEvent() {}
    // True while the popup's own clip is not playing.
    static bool isAnimFinished();

    // Whether quitting now may cost a life: a mission from the eleventh on, or a chase after the first
    // five attempts, that was played for longer than the free stretch before the pause.
    static bool quitMayCostALife(int gameMode, int missionId, int chaseAttempts, double runStart, float pauseStart);

    void created() override;
    void shown() override;
    void step() override;

private:
    eng::Ref<eng::Object> confirm;
    eng::Ref<eng::Text> quitTxt, boostTxt, resumeTxt, okTxt, titleTxt, cancelTxt;
    bool confirmShown() const;
    void leaveRun(bool charged);
};
