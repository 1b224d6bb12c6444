// `level N`: from the home screen, opens the mission map, finds map level N's button (dragging the map
// towards it when it is out of view), taps it, taps through the briefing and returns once the hero runs.
// `briefing N` does the same from home or the map but returns once the briefing has slid in, untapped.
// Everything goes through touches, as a player's would.

#include "core/hero.h"
#include "drive/driver.h"
#include "missions/map_api.h"
#include "missions/map_level_cam_move.h"
#include "streets/cam_control.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

constexpr double kMapOpenSeconds = 6;
constexpr double kFindSeconds = 40;
constexpr double kStartSeconds = 40;
constexpr const char* kBriefingTap = "MissionInfoCanvas/TapArea";
constexpr const char* kBriefingReady = "MissionInfoCanvas/MasterObj/TapToContinue";
constexpr double kBriefingLeaves = 3;   // game seconds for a tapped briefing to slide out and start the run
constexpr float kCornerMargin = 0.12f;  // share of the screen's height kept clear of the map canvas's buttons
constexpr float kSideMargin = 0.05f;    // and of its width: a sign near the edge still takes a tap
constexpr double kCameraSettles = 0.3;  // game seconds for the map camera to turn after a drag
constexpr double kGlideSettles = 1.0;   // and to finish turning once its entry glide has stopped

void touch(Driver& d, eng::Vec2 p) {
    eng::Input::pushTouch(eng::TouchPhase::Began, p);
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Ended, p);
    d.frame();
}

MapLevelCamMove* mapCamera() {
    eng::Camera* cam = eng::Camera::main();
    auto* control = cam ? cam->object().get<KRX_CamControl>() : nullptr;
    return control ? control->pMapCamMove.get() : nullptr;
}

// Where the button's sign shows on screen, when it does.
std::optional<eng::Vec2> onScreen(eng::Object* button) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !button || !button->activeInHierarchy()) return std::nullopt;
    eng::Vec3 s = cam->worldToScreenPoint(button->transform().position() + eng::Vec3(0, 0.08f, 0));
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    if (s.z <= 0 || s.x < w * kSideMargin || s.x > w * (1 - kSideMargin) || s.y < h * kCornerMargin ||
        s.y > h * (1 - kCornerMargin))
        return std::nullopt;
    return eng::Vec2(s.x, s.y);
}

}  // namespace

bool runUnderWay() {
    return KRX_GameView::nScreenMode == Screen_GameScreen || KRX_GameView::nScreenMode == Screen_Tutorial;
}

bool startFromBriefing(Driver& d, double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (runUnderWay()) return true;
        // One tap once the briefing has slid in; a second one while it slides out would hold the start back.
        if (KRX_GameView::nScreenMode == Screen_MissionInfoScreen && findWidget(kBriefingReady)) {
            if (gameState()["buttons"].dump().find(kBriefingTap) != std::string::npos)
                pressWidget(d, kBriefingTap);
            else
                tapAt(d, {160, 400});
            for (double w = 0; w < kBriefingLeaves && !runUnderWay(); w += 0.25) d.waitSeconds(0.25);
            t += kBriefingLeaves;
            continue;
        }
        d.waitSeconds(0.25);
    }
    return runUnderWay();
}

namespace {

// From home, or on the map already, finds map level N's sign and taps it.
void tapMapLevel(Driver& d, int n, bool fromMap) {
    const std::string name = std::to_string(n);
    if (n < 1) throw CommandFailed{"levels count from 1"};
    if (fromMap && KRX_GameView::nScreenMode == Screen_MapScreen) {
        for (double t = 0; t < kMapOpenSeconds && MapLevelCamMove::bMapScreenStartAnim; t += d.frameSeconds())
            d.frame();
    } else {
        if (KRX_GameView::nScreenMode != Screen_HomeScreen)
            throw CommandFailed{fromMap ? "briefing starts from the home screen or the map"
                                        : "level starts from the home screen"};
        eng::Object* missions = findWidget("HomeScreenCanvas/Missions");
        if (!missions) throw CommandFailed{"the home screen shows no missions button"};
        touch(d, widgetCentre(*missions));
        for (double t = 0; t < kMapOpenSeconds; t += d.frameSeconds()) {
            if (KRX_GameView::nScreenMode == Screen_MapScreen && !MapLevelCamMove::bMapScreenStartAnim) break;
            d.frame();
        }
    }
    MapAPI* map = KRX_GameView::pMapObj;
    if (KRX_GameView::nScreenMode != Screen_MapScreen || !map) throw CommandFailed{"the map did not open"};
    if (n > map->getUnlockedLevel()) throw CommandFailed{"map level " + name + " is locked"};
    const int k = (n - 1) % MapAPI::kButtonsPerPass;
    auto sign = [&] {
        return map->button(k)->name == std::to_string(n) + "_mbtn" ? onScreen(map->button(k)) : std::nullopt;
    };
    // Round a corner the camera is still turning towards the level it opened on.
    for (double t = 0; t < kGlideSettles && !sign(); t += d.frameSeconds()) d.frame();
    bool tapped = false;
    for (double t = 0; t < kFindSeconds && !tapped;) {
        if (auto p = sign()) {
            touch(d, *p);
            tapped = true;
            break;
        }
        // Drag the map: a finger moving down the screen carries the camera on towards higher levels. The
        // camera faces higher levels either way, so a sign out of view within a level of it is beside or
        // behind the camera (the highest open level can be no further on): step back to see it ahead.
        MapLevelCamMove* cam = mapCamera();
        const bool forward = !cam || cam->getCurrButtonIndex() < n - 1;
        eng::Vec2 from{160, forward ? 200.f : 330.f}, to{160, forward ? 330.f : 200.f};
        dragBetween(d, from, to, 0.4);
        d.waitSeconds(kCameraSettles);  // the camera turns after the finger
        t += 0.5 + kCameraSettles;
    }
    if (!tapped) throw CommandFailed{"could not find map level " + name + " on the map"};
}

}  // namespace

void startMapLevel(Driver& d, int n) {
    tapMapLevel(d, n, false);
    // The briefing takes a tap; tutorials may play their robbery first.
    if (startFromBriefing(d, kStartSeconds)) return;
    throw CommandFailed{"map level " + std::to_string(n) + " did not start"};
}

void addLevelCommand(Driver& d) {
    d.addCommand("level", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 2, "level N");
        startMapLevel(d, count(w[1]));
    });
    d.addCommand("briefing", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 2, "briefing N");
        const int n = count(w[1]);
        tapMapLevel(d, n, true);
        for (double t = 0; t < kStartSeconds; t += d.frameSeconds()) {
            if (KRX_GameView::nScreenMode == Screen_MissionInfoScreen && findWidget(kBriefingReady)) return;
            d.frame();
        }
        throw CommandFailed{"the briefing of map level " + std::to_string(n) + " did not show"};
    });
}

}  // namespace drive
