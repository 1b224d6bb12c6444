/*
 * Shows one of five gesture hands with its caption and switches the others off. created looks up
 * the children by name and stores them in static references, which lets the static calls work
 * without an instance; they therefore serve one canvas at a time, and the last one created wins.
 */
#include "ui/tutorial_hand_tap_script.h"

#include "core/constants.h"
#include "ui/game_view.h"

ENG_REGISTER(TutorialHandTapScript)

void TutorialHandTapScript::describe(eng::Describer<TutorialHandTapScript>&) {}

void TutorialHandTapScript::created() {
    auto child = [&](const char* name) -> eng::Object* {
        eng::Transform* t = transform().find(name);
        return t ? &t->object() : nullptr;
    };
    LeftObj = child("Left");
    RightObj = child("Right");
    JumpObj = child("Jump");
    SlideObj = child("Slide");
    TapObj = child("Tap");
    if (eng::Object* text = child("AnimText")) AnimText = text->get<eng::Text>();
}

namespace {
// The position in this array is the hand number, so its order must match the captions in
// enableHandTap.
std::array<eng::Ref<eng::Object>*, 5> handObjects() {
    return {&TutorialHandTapScript::LeftObj, &TutorialHandTapScript::RightObj, &TutorialHandTapScript::JumpObj,
            &TutorialHandTapScript::SlideObj, &TutorialHandTapScript::TapObj};
}
}  // namespace

bool TutorialHandTapScript::showsHand(int val) {
    const std::array<eng::Ref<eng::Object>*, 5> hands = handObjects();
    if (val < 0 || val >= int(hands.size())) return false;
    const eng::Ref<eng::Object>& hand = *hands[val];
    return hand && hand->activeSelf();
}

void TutorialHandTapScript::enableHandTap(int val) {
    const std::array<eng::Ref<eng::Object>*, 5> hands = handObjects();
    const std::array<const std::string*, 5> captions = {&KRX_Constants::SwipeLeft, &KRX_Constants::SwipeRight,
                                                        &KRX_Constants::SwipeUp, &KRX_Constants::SwipeDown,
                                                        &KRX_Constants::DemoTap};
    if (val >= 0 && val < int(hands.size())) {
        if (AnimText) AnimText->text = *captions[val];
        // With val 2, JumpObj goes on beside the SwipeUp caption and the other four go off; a
        // child that was not found is skipped.
        for (int i = 0; i < int(hands.size()); ++i)
            if (*hands[i]) (*hands[i])->setActive(i == val);
    }
    if (KRX_GameView::TutorialHandTapCanvas) KRX_GameView::TutorialHandTapCanvas->setActive(true);
}
