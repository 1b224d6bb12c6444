// The special powers' scene side: the two effect objects made at start-up, and all powers ending at
// once (a failure stop, a lost catching mission, a catch).

#include <array>
#include <vector>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/chase_score.h"
#include "run/pickup_rules.h"
#include "run/power_hud_layout.h"
#include "run/timed_powers.h"
#include "streets/path_info.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"
#include "ui/ui_common_func.h"

namespace {
// Both effects are made at this spot and switched off straight away; the magnet takes its working
// position from the hero's hand once it is active.
const eng::Vec3 kParkedAt{300, -100, 300};
constexpr float kMagnetScale = 50;
constexpr float kSmokeTilt = -90;  // degrees about x
}  // namespace

// Each effect is instantiated once and kept in a member. The magnet is only switched on and off
// afterwards, which is why it must end up inactive here.
void KRX_Hero::splPowers_Instantiation() {
    eng::Object& magnetTemplate = eng::Resources::requireTemplate("Objects/spl_MagnetYellow");
    eng::Object* magnet = eng::Object::instantiate(magnetTemplate, kParkedAt, eng::Quat(1, 0, 0, 0));
    magnet->transform().setLocalScale(eng::Vec3(kMagnetScale));
    magnet->name = "MagnetPower";
    magnet->setActive(false);
    _Go_Magnet = magnet;

    eng::Object& smokeTemplate = eng::Resources::requireTemplate("Objects/WhiteSmoke");
    eng::Object* smoke = eng::Object::instantiate(smokeTemplate, kParkedAt, eng::math::euler(kSmokeTilt, 0, 0));
    smoke->name = "Smoke";
    if (auto* particles = smoke->getInChildren<eng::ParticleSystem>(true)) particles->stop();
    smoke->setActive(false);
    _Go_Smoke = smoke;
}

// Clears the rule state first through endAllPowers, then brings the scene into line with it:
// magnet effect, coin look, HUD entries and the picked-up item.
void KRX_Hero::splPower_Hide() {
    // endAllPowers reads the flags before clearing them, so this result is the only trace left of
    // whether the slow-down ran alone. It also puts the mover's speed back, for example from 6 to
    // the 10 saved before a slow-down.
    const bool slowDownAlone = powers::endAllPowers(*this, PlayerObj->speed);
    // With the speed-up on as well the result is false, and the robber's disconnect flag stays as
    // it is.
    if (slowDownAlone && isAIplayerAvailable) KRX_AIPlayer::bRobberDisconnect = false;
    if (_Go_Magnet) _Go_Magnet->setActive(false);
    KRX_ObjPlacing::Change_CoinTexture(powers::kPlainCoinLook);
    if (KRX_GameView::pKrxDispProp) KRX_GameView::pKrxDispProp->clear();
    if (bHasPicked_BBitem && BB_CollectionItem) BB_CollectionItem->setActive(false);
}

namespace {

// A pulled coin counts as a touched one: toward a coin mission's items, or the run's coins and coin score.
void countPulledCoin(KRX_Hero& h, bool coinMission) {
    // The worth depends on the coin powers on at the moment of the pull, not on when the coin was
    // placed.
    const int worth = pickup::coinCount(h.bCoin_2x, h.bCoin_3x);
    if (coinMission) {
        // After game over a mission coin still leaves the street but no longer adds to the
        // mission's count.
        if (!KRX_Hero::bGameOver) h.nCollectedItemCount += worth;
    } else {
        KRX_Constants::nNoOfCollectedCoins += worth;
        h.nScore_Coin_Chase = chase::coinScore(h.nAIPlayerIndex, h.bCoin_2x, h.bCoin_3x);
    }
}

// The magnet pulls the coins just ahead of the hero on his street into his left hand; each counts as a
// touched coin, without its sound or fly-in. A pulled coin's record goes too, or the next showing of the
// coins would put it back ahead of him to be pulled and counted again.
void pullCoins(KRX_Hero& h) {
    KRX_PathInfo& mover = *h.PlayerObj;
    const bool coinMission = pickup::coinsAreMissionItems(h);
    // Records and shown objects must come from the same pair of lists. With a mixed pair the
    // positions would belong to different objects, and the matching below would fail or take the
    // wrong ones.
    std::vector<KRX_ObjInfo>& records = coinMission ? mover.pObj->missionObj_PlacedDetails : mover.pObj->pCoinDatas;
    std::vector<eng::Ref<eng::Object>>& shown =
        coinMission ? KRX_ObjPlacing::missionObjInstanceList : KRX_ObjPlacing::Coin_PlacingList;
    const int street = mover.currentPathIndex;
    // Without a left hand transform the coins fly to the world origin.
    const eng::Vec3 hand = h.Hero_HandWristPos_Left ? h.Hero_HandWristPos_Left->transform().position() : eng::Vec3(0);
    const eng::Object* flyingCoin = (h.bCoin_3x   ? KRX_ObjPlacing::Anim_coin_3x
                                     : h.bCoin_2x ? KRX_ObjPlacing::Anim_coin_2x
                                                  : KRX_ObjPlacing::Anim_coin)
                                        .get();
    // The index moves on only when a record is kept. Erasing shifts the next record into the same
    // place, so a step in the loop header would skip it.
    for (size_t ri = 0; ri < records.size();) {
        const KRX_ObjInfo& r = records[ri];
        if (r.nPathId != street ||
            !pickup::magnetReaches(r.fDistFrmStrtPnt, mover.pathLength[street], mover.bTraverseReverse,
                                   mover.fDistFrmStrtPnt, KRX_Constants::fMagnetPowerRadius)) {
            ++ri;
            continue;
        }
        // Stays false when no shown coin lies at the record's spot; such a record is kept and
        // looked at again on the next call.
        bool pulled = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            eng::Object* coin = shown[i].get();
            // A record holds no link to its object, so the two are matched by their position on
            // the ground. Empty entries are passed over.
            if (!coin || !pickup::sameGroundSpot(coin->transform().position(), r.ObjPos)) continue;
            const eng::Vec3 at = coin->transform().position();
            // Both lists grow by one entry per pulled coin, even when there is no coin model to
            // fly, so the same index means the same coin in each.
            h.pCoinAnim.emplace_back(at, hand, hand, 0.0f);
            h.pCoinObj.emplace_back(flyingCoin ? eng::Object::instantiate(*flyingCoin, at, eng::Quat(1, 0, 0, 0))
                                               : nullptr);
            countPulledCoin(h, coinMission);
            // The coin is hidden before its list entry is erased, because the index no longer
            // points to it afterwards.
            coin->setActive(false);
            shown.erase(shown.begin() + static_cast<long>(i));
            pulled = true;
            // One record stands for one coin, and the erase above has shifted the entries this
            // loop was counting through.
            break;
        }
        if (pulled)
            records.erase(records.begin() + static_cast<long>(ri));
        else
            ++ri;
    }
}
}  // namespace

// The order matters: coins are pulled while the magnet still runs, then expired powers end, and
// last the magnet effect follows the hand if it is still on.
void KRX_Hero::splPowersFunctionalities() {
    const float now = static_cast<float>(eng::Time::time());
    // bMagnet is cleared only further down, so the clock is checked here too; otherwise the magnet
    // would pull once more in the frame its time runs out.
    if (bMagnet && powers::stillRuns(powers::Magnet, now - KRX_Constants::fMagnetPowerStartTime,
                                     KRX_Constants::fMagnetPowerTotTime)) {
        pullCoins(*this);
    }
    // Flags and speed are already settled when this list comes back; the loop only removes what
    // the player sees of each ended power.
    for (int ended : powers::endExpiredPowers(*this, now, PlayerObj->speed)) {
        if (ended == powers::Magnet && _Go_Magnet) _Go_Magnet->setActive(false);
        // startTimedPower never leaves both coin powers on, so going back to the plain look cannot
        // hide one that is still running.
        if (ended == powers::Coins2x || ended == powers::Coins3x)
            KRX_ObjPlacing::Change_CoinTexture(powers::kPlainCoinLook);
        removeSplPowerDisplay(ended);
    }
    if (_Go_Magnet && _Go_Magnet->activeSelf() && Hero_HandWristPos_Left) {
        _Go_Magnet->transform().setPosition(Hero_HandWristPos_Left->transform().position());
        _Go_Magnet->transform().setRotation(Hero_HandWristPos_Left->transform().rotation());
    }
}

void KRX_Hero::removeSplPowerDisplay(int id) {
    if (!KRX_GameView::pKrxDispProp) return;
    // The icons are laid out again only when an entry really went.
    if (powers::removeHudEntry(*KRX_GameView::pKrxDispProp, id)) update_SplPowerDisplayPos();
}

void KRX_Hero::update_SplPowerDisplayPos() {
    std::vector<KRX_DisplayProperties>* entries = KRX_GameView::pKrxDispProp;
    if (!entries || entries->empty()) {
        CanvasManager::enableCanvas(SpecialPowerShowingCanvas, false);
        return;
    }
    // On the game screen the canvas follows the powers' state both ways. On other screens it is
    // only ever switched off here, never on.
    if (KRX_GameView::nScreenMode == Screen_GameScreen) {
        CanvasManager::enableCanvas(SpecialPowerShowingCanvas, bSplPowersActivated);
    } else if (!bSplPowersActivated) {
        CanvasManager::enableCanvas(SpecialPowerShowingCanvas, false);
    }
    const eng::Rect& header = KRX_GameView::rect_Game_ChaseHeader;
    const powerhud::Layout layout =
        powerhud::layOut(*entries, header.y + header.height, KRX_UIcommonFunc::ScaleX, KRX_UIcommonFunc::ScaleY);
    // Without a new layout the icons and texts keep what they were last given.
    if (!layout.relaid) return;

    const std::array<eng::Image*, 3> icons = {KRX_GameView::SplPowerIcon1.get(), KRX_GameView::SplPowerIcon2.get(),
                                              KRX_GameView::SplPowerIcon3.get()};
    const std::array<eng::RectTransform*, 3> rects = {KRX_GameView::SplPowerIcon1Rect.get(),
                                                      KRX_GameView::SplPowerIcon2Rect.get(),
                                                      KRX_GameView::SplPowerIcon3Rect.get()};
    const std::array<eng::Text*, 3> times = {KRX_GameView::SplPowerTimeText1.get(),
                                             KRX_GameView::SplPowerTimeText2.get(),
                                             KRX_GameView::SplPowerTimeText3.get()};
    // Only a full row of three has its height reset; with one or two entries the icons keep their
    // present y.
    const bool threeInARow = entries->size() == 3;
    for (size_t k = 0; k < 3; ++k) {
        if (icons[k]) {
            // Slot k shows entry k, so slotShown may be true only for slots below the number of
            // entries.
            icons[k]->object().setActive(layout.slotShown[k]);
            if (layout.slotShown[k]) icons[k]->sprite = (*entries)[k].pSprite;
        }
        if (times[k]) times[k]->object().setActive(layout.slotShown[k]);
        if (rects[k] && layout.slotShown[k]) {
            rects[k]->anchoredPosition.x = layout.iconAnchorX[k];
            if (threeInARow) rects[k]->anchoredPosition.y = 0;
        }
    }
}
