// The hero drawn see-through while he is protected: after a revive with a key and while the shield is on.
// Steady at alpha 0.4, then a blink through the last second, then the normal look with a chime.

#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"

namespace {

constexpr float kSteadyAlpha = 0.4f;
constexpr float kChimeVolume = 0.8f;

// Key grace: elapsed milliseconds in which the see-through material shows (fixed, whatever the grace's
// length). Shield: remaining milliseconds in which it shows.
bool keyGraceBlinkShows(float elapsedMs) {
    return elapsedMs > 4900 || (elapsedMs > 4550 && elapsedMs <= 4750) || (elapsedMs > 4100 && elapsedMs <= 4350);
}
bool shieldBlinkShows(float remainingMs) {
    return remainingMs < 100 || (remainingMs >= 250 && remainingMs < 400) || (remainingMs >= 650 && remainingMs < 800);
}

}  // namespace

void KRX_Hero::ReducingPlayerAlphaWhileUsingUseKey(bool bShowOriginal) {
    const float t = float(eng::Time::time());
    const float sinceKey = t - KRX_Constants::useKeyLifeStartTime;
    const bool protectedNow = sinceKey < KRX_Constants::useKeyTotLifeTime || bInvisibleMode;
    eng::SkinnedMeshRenderer* body = pHero_MeshRenderer.get();
    eng::Material* normal =
        nHeroIndex >= 0 && size_t(nHeroIndex) < pHeroMaterials.size() ? pHeroMaterials[size_t(nHeroIndex)] : nullptr;

    if (protectedNow && bReduceAlpha && !bShowOriginal) {
        if (!body) return;
        auto steady = [&] {
            body->setSharedMaterial(pHeroTransperent_Material);
            if (pHeroTransperent_Material) body->material()->color.a = kSteadyAlpha;
        };
        auto blink = [&](bool seeThrough) { body->setSharedMaterial(seeThrough ? pHeroTransperent_Material : normal); };
        if (bInvisibleMode) {  // the shield's timing governs even during a key grace
            const float sinceShield = t - KRX_Constants::fInvisbleMode_StartTime;
            if (sinceShield <= KRX_Constants::fInvisbleMode_TotTime - 1)
                steady();
            else
                blink(shieldBlinkShows((KRX_Constants::fInvisbleMode_TotTime - sinceShield) * 1000));
        } else if (sinceKey <= KRX_Constants::useKeyTotLifeTime - 1) {
            steady();
        } else {
            blink(keyGraceBlinkShows(sinceKey * 1000));
        }
        return;
    }

    if (body) {
        if (body->sharedMaterial()) body->material()->color.a = 1;  // on this renderer's own copy only
        if (normal) body->setSharedMaterial(normal);
    }
    if (!bShowOriginal) playSound(Sound_Invinsible, kChimeVolume);
    bReduceAlpha = false;
}
