// The two direction indicators of the run HUD: toward the robber, and toward where the bring-back item
// is or must go. Angles come from the ground plane; the robber dial shows world units, the bring-back
// dial metres.

#include <cmath>

#include <glm/glm.hpp>

#include "core/constants.h"
#include "core/hero.h"
#include "core/krx_math.h"
#include "robbers/ai_player.h"
#include "run/frame_quality.h"
#include "ui/game_view.h"
#include "ui/ui_common_func.h"

namespace {
constexpr float kMarkerRadius = 25;              // design units from the dial's centre
constexpr float kMarkerDegToRad = 0.017444445f;  // 3.14 / 180, as the dial has always turned

eng::Vec3 onGround(eng::Vec3 p) {
    return {p.x, 0, p.z};
}
}  // namespace

void KRX_Hero::DisplayDirectionOfEnemy() {
    if (!player || !KRX_AIPlayer::AI_Player) return;
    const eng::Vec3 hero = onGround(player->transform().position());
    const eng::Vec3 robber = onGround(KRX_AIPlayer::AI_Player->transform().position());
    KRX_GameView::enemyAngle = KRX_Math::AngleBtwPoints(hero, robber, player->transform().forward());
    const float now = static_cast<float>(eng::Time::time());
    if (now - fDispChaseScoreTime > fDispChaseScoreTotTime) {
        KRX_GameView::fDirMapDist = quality::roundToTenth(glm::distance(hero, robber));
    }
}

void KRX_Hero::display_BringBackHereMap() {
    const eng::Ref<eng::Object>& target = bHasPicked_BBitem ? Heroine : BB_CollectionItem;
    if (!player || !target) return;
    const eng::Vec3 hero = onGround(player->transform().position());
    const eng::Vec3 goal = onGround(target->transform().position());
    const float a = KRX_Math::AngleBtwPoints(hero, goal, player->transform().forward());
    fBB_DirMapAngle = 180 - a;
    const float radians = fBB_DirMapAngle * kMarkerDegToRad;
    KRX_GameView::rect_BB_DirMapEnemy.x = KRX_UIcommonFunc::ScaleX(std::sin(radians) * kMarkerRadius);
    KRX_GameView::rect_BB_DirMapEnemy.y = KRX_UIcommonFunc::ScaleY(std::cos(radians) * kMarkerRadius);
    KRX_GameView::fDirMapDist =
        quality::roundToTenth(KRX_Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER * glm::distance(hero, goal));
    KRX_GameView::BB_mapItem = a;
}
