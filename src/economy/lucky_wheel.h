#pragma once
// The lucky wheel's screen on the "Wheel" object: touches turn the wheel, a paid spin pays its segment,
// the counters and the next free spin show on its canvas, and its buttons lead home, to the pause popup
// or to the shop.

#include <string>
#include <utility>
#include <vector>

#include "economy/wheel_spin.h"
#include "engine/engine.h"

class KRX_CollectionAnim;

class KRX_LuckyWheel : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_LuckyWheel)
public:
    static void describe(eng::Describer<KRX_LuckyWheel>& d);

    static inline bool cameFromShop = false;
    static inline eng::Ref<eng::Object> CanvasObj, NotEnoughAlert;
    static inline eng::Ref<KRX_CollectionAnim> pLuckyWheelAnim;  // the prize's fly-in, on the wheel's canvas
    static void setLuckyWheelActive(bool active);

    KRX_WheelSpin spin;
    bool bNoSpinAlert = false;
    eng::Sprite* HomeImg = nullptr;
    eng::Sprite* BackImg = nullptr;

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    void _InititalSetup();
    // Sets the pointer and the lines over it on the top of the wheel as it is framed for this screen.
    void hangOverTheWheel();
    void wheelRotationSpdDataSel();
    void handleTouch(float x, float y, eng::TouchPhase phase);
    // Pays a segment's prize.
    static void payPrize(int segment);

    void HS_HomeBtn(bool sound);
    void HS_GameScreen();
    void HS_ShopBack(bool sound);
    void SpinCountBtn();
    void HS_AlertStore();
    void HS_CloseNotEnoughAlert(bool sound);
    void HS_closeAlertAfterTime();

private:
    // Leaving in the middle of a paid spin: the spin ends now and pays once.
    void settleSpin();
    // Leaving while the save-me offer's shop is open underneath: back to that shop, mode unchanged.
    bool backToSaveMeShop();
    void openShop(bool notice, bool closeScene);
    void refresh();
    void tick(bool play);
    void flyInPrize(int segment);
    void stopFlyIn();

    // A finger was put down since the last set-up: the release of the tap that opened the wheel (the free
    // tab's row lies over the wheel's touch area) is no swipe.
    bool fingerDownSinceSetup_ = false;
    eng::Ref<eng::Text> LifeTxt, KeyTxt, CoinTxt, RewardTxt, SpinTime, SpinCnt, WrongDirection;
    eng::Ref<eng::Object> HandTapAnim, SpinCntObj;
    eng::Ref<eng::RectTransform> heartRect, keyRect, coinRect, arrowRect;
    eng::Ref<eng::Image> homeButton;
    eng::Ref<eng::ClipAnimation> alertAnim;
    // The pointer and the lines over it, each with its place in the template.
    std::vector<std::pair<eng::Ref<eng::RectTransform>, eng::Vec2>> overTheWheel;
    float pointerOverMiddle = 0;  // design units from the screen's middle up to the pointer, in the template
    // The hint hand by the rim, with its place from the screen's middle in the template.
    std::pair<eng::Ref<eng::RectTransform>, eng::Vec2> byTheRim;
};
