#pragma once
// Named clips that animate an object's subtree by property, for popups and small effects (".anim.json"):
//   {"clips":{"PopupOpen":{"length":0.4,"loop":false,"curves":[
//       {"path":"Panel","property":"scale","keys":[[0,[0.6,0.6,1]],[0.4,[1,1,1]]]},
//       {"path":"","property":"alpha","keys":[[0,0],[0.4,1]]}]}},
//    "default":"PopupOpen","playAutomatically":true}
// Properties: position, anchoredPosition, scale, rotation (euler degrees), alpha (canvas group or graphic
// colour), color ("#RRGGBBAA" or [r,g,b,a]), active (true/false, held). A clip's "length" defaults to its
// last key; "loop" repeats it; a curve with "step":true holds each key. Paths are '/'-paths of names below
// the animated object ("" is itself). The same clips can be named by an animator state ("Anim/popup#PopupOpen"). Clips
// start when shown if playAutomatically, report playing at once, and restore the starting pose on the next showing.

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace eng {

class ClipSet;

class ClipAnimation : public Component {
public:
    ClipSet* clips = nullptr;
    std::string defaultClip;
    bool playAutomatically = true;

    bool play(std::string_view clip = {});  // empty: the default clip
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;
    float length(std::string_view clip) const;  // 0 when absent
    bool has(std::string_view clip) const;
    void sample(std::string_view clip, float time);  // poses without playing
    void advance(float dt);                          // the engine calls it each frame

    std::unique_ptr<Component> clone() const override;
    void onActiveChanged(bool active) override;
    const char* kindName() const override { return "ClipAnimation"; }
    struct Impl;
    ClipAnimation();
    ClipAnimation(const ClipAnimation&);
    ~ClipAnimation() override;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
