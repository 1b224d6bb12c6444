// The frame-rate meter of the run loop's tail, the first quality decision on the first home screen, the
// re-evaluation at each result screen, and applying a quality mode to the scene.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "run/frame_quality.h"
#include "run/run_screen.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {
constexpr int kDecidedFrameRate = 30;
}  // namespace

void KRX_Hero::calcFPS() {
    quality::countFrame(*this, startFrame, fLastFPSTick, run_screen::shown());
}

void KRX_Hero::CountDownAnimation() {
    if (Hero_shadow_projector && Hero_shadow_projector->activeSelf() && Hero_headPath) {
        Hero_shadow_projector->transform().setPosition(Hero_headPath->transform().position());
    }
    if (!bFpsBased3dModelUsage_FirstTime || KRX_GameView::nScreenMode != Screen_HomeScreen) return;
    const bool deciding = static_cast<float>(eng::Time::time()) - fTimeForFpsBased3dModelUsage > 1;
    bool forcedLow = false;
    const std::optional<int> decided =
        quality::stepFirstDecision(*this, static_cast<float>(eng::Time::time()), forcedLow);
    if (deciding) eng::App::setTargetFrameRate(nTargetFrameRate);
    if (forcedLow) {
        KRX_Preference& prefs = *KRX_Preference::getInstance();
        if (prefs._Get(KRX_Constants::playerPref_ForcedLowMode, 0) == 0) {
            prefs._Set(KRX_Constants::playerPref_ForcedLowMode, 1);
        }
    }
    if (decided) FpsBased3dModelUsage(0);
}

void KRX_Hero::FpsBased3dModelUsage_Calc() {
    const double start = nGameMode == GMT_EndlessRun ? dChaseModeStrtTime : dMissionStrtTime;
    const double now = eng::Time::time();
    if (quality::reevaluateAtResult(*this, static_cast<float>(now), now - start)) FpsBased3dModelUsage(0);
}

void KRX_Hero::FpsBased3dModelUsage(int) {
    nTargetFrameRate = kDecidedFrameRate;
    eng::App::setTargetFrameRate(kDecidedFrameRate);
    if (n3dModelUsageMode != n3dModelUsageMode_Prev) {
        const quality::ModeSettings s = quality::settingsFor(n3dModelUsageMode);
        // The hero is reselected while the previous mode still stands: a swap between High and Medium
        // keeps his shadows, any other change rebuilds them.
        changeCharacter(nHeroIndex);
        eng::RenderSettings::fog = false;
        if (_MainCam) {
            if (auto* cam = _MainCam->get<eng::Camera>()) cam->farClip = s.farClip;
        }
        // The game counts its modes from the best down; the engine counts its levels up.
        eng::Quality::setLevel(eng::Quality::count() - 1 - s.engineLevel);
        fDispChaseScoreTotTime = s.scoreRefreshSeconds;
    }
    n3dModelUsageMode_Prev = n3dModelUsageMode;
}
