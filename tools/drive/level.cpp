// `level N`: from the home screen, opens the mission map, finds map level N's button (dragging the map
// towards it when it is out of view), taps it, taps through the briefing and returns once the hero runs.
// `briefing N` does the same from home or the map but returns once the briefing has slid in, untapped;
// `sign N` only taps the sign (with no life left, the out-of-lives popup opens instead of the briefing).
// Everything goes through touches, as a player's would.

#include <algorithm>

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
constexpr double kFindSeconds = 120;
constexpr double kStartSeconds = 40;
constexpr const char* kBriefingTap = "MissionInfoCanvas/TapArea";
constexpr const char* kBriefingReady = "MissionInfoCanvas/MasterObj/TapToContinue";
constexpr double kBriefingLeaves = 3;   // game seconds for a tapped briefing to slide out and start the run
constexpr float kCornerMargin = 0.12f;  // share of the screen's height kept clear of the map canvas's buttons
constexpr float kSideMargin = 0.05f;    // and of its width: a sign near the edge still takes a tap
constexpr double kGlideSettles = 1.0;   // game seconds for the camera to finish turning after its entry glide
// The map camera looks along the path from a little above it, so a sign close before it stands below the
// view: a sign shows best from a few levels before it, with the camera facing on. The camera is led back
// past that place (to the map's start for the first levels), then carried on towards the sign until it shows.
constexpr int kViewFrom = 3;          // levels before the sign
constexpr int kNear = 2;              // within this many levels of where it is led, a finger moves it in nudges
constexpr int kFar = 12;              // further than this, it is flicked
constexpr double kAtTheStart = 0.01;  // the camera's travel along the path at the map's start
constexpr float kStill = 1e-4f;       // world units: a stroke that moved the camera less moved nothing
// Where strokes run, in design units: at the side of the screen, mostly clear of the path's signs (a stroke
// that begins on a sign holds the sign and moves nothing), the other side when one did.
constexpr float kStrokeSides[] = {30, 290};
constexpr float kStrokeTop = 170;

enum class Stroke { Nudge, Drag, Flick };

struct StrokeShape {
    float length;    // design units
    double seconds;  // the finger's time on the screen
    double settles;  // game seconds for the camera to coast to rest and turn after it
};

StrokeShape shapeOf(Stroke s) {
    switch (s) {
        case Stroke::Nudge:
            return {20, 0.25, 0.6};
        case Stroke::Drag:
            return {130, 0.4, 0.8};
        case Stroke::Flick:
            return {130, 0.1, 2.2};
    }
    return {};
}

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

// Where the button's sign shows on screen, when it does and a tap there lands on it: the middle of its
// collider, clear of the map canvas's buttons, with nothing standing before it.
std::optional<eng::Vec2> onScreen(eng::Object* button) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !button || !button->activeInHierarchy()) return std::nullopt;
    const eng::Collider* collider = button->getInChildren<eng::Collider>();
    if (!collider) return std::nullopt;
    const eng::Vec3 s = cam->worldToScreenPoint(collider->bounds().center);
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    if (s.z <= 0 || s.x < w * kSideMargin || s.x > w * (1 - kSideMargin) || s.y < h * kCornerMargin ||
        s.y > h * (1 - kCornerMargin))
        return std::nullopt;
    const eng::Vec2 p(s.x, s.y);
    const auto hit = eng::Physics::raycast(cam->screenPointToRay(p));
    for (const eng::Object* o = hit && hit->collider ? &hit->collider->object() : nullptr; o; o = o->parent())
        if (o == button) return p;
    return std::nullopt;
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
    bool tapped = false, backing = true, moved = true;
    int side = 0;
    for (const double until = eng::Time::time() + kFindSeconds; eng::Time::time() < until;) {
        if (auto p = sign()) {
            touch(d, *p);
            tapped = true;
            break;
        }
        MapLevelCamMove* cam = mapCamera();
        if (!cam) throw CommandFailed{"the map has no camera"};
        // A finger moving down the screen carries the camera on towards higher levels, up the screen back.
        const int at = cam->getCurrButtonIndex(), from = n - kViewFrom;
        const int backTo = std::max(1, from - 1);
        // The first levels are seen from the map's very start, where the camera can go back no further.
        const bool atTheStart = map->fCameraTravesDistance < kAtTheStart && !moved;
        if (backing && at <= backTo && (backTo > 1 || atTheStart)) backing = false;
        if (!backing && at > n) backing = true;  // carried past the sign without seeing it: round again
        const int off = backing ? at - backTo : from - at;
        const Stroke stroke = off > kFar ? Stroke::Flick : off > kNear ? Stroke::Drag : Stroke::Nudge;
        const StrokeShape shape = shapeOf(stroke);
        const float x = kStrokeSides[side], top = kStrokeTop, bottom = kStrokeTop + shape.length;
        const eng::Vec3 was = eng::Camera::main()->transform().position();
        dragBetween(d, {x, backing ? bottom : top}, {x, backing ? top : bottom}, shape.seconds);
        for (double t = 0; t < shape.settles && !sign(); t += d.frameSeconds()) d.frame();
        moved = glm::distance(was, eng::Camera::main()->transform().position()) > kStill;
        if (!moved) side = 1 - side;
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
    d.addCommand("sign", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 2, "sign N");
        tapMapLevel(d, count(w[1]), true);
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
