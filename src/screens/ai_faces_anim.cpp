// The robber faces of the chase result, revealed one after another as each face's clip ends. Face i is
// crossed out when the chase got past robber i, all ten when the tenth robber was caught.

#include "core/character_counts.h"
#include "core/hero.h"
#include "screens/chase_end.h"
#include "screens/screen_widgets.h"
#include "ui/game_view.h"

ENG_REGISTER(AiFacesAnim)

namespace {

constexpr int kFaces = KRX_DataTables::kRobberCount;  // one face per robber
constexpr int kLastFace = kFaces - 1;
const eng::Color kUnreached{0.513f, 0.513f, 0.513f, 1};
const eng::Color kReached{1, 1, 1, 1};

}  // namespace

void AiFacesAnim::describe(eng::Describer<AiFacesAnim>&) {}

void AiFacesAnim::created() {
    eng::Object& row = object();
    KRX_Hero* h = KRX_GameView::pHero;
    for (int i = 0; i < kFaces; ++i) {
        eng::Object& face = screens::child(row, "AI_" + std::to_string(i));
        eng::Object& cross = screens::child(row, "CaughtCross_" + std::to_string(i));
        Chs_AI_Faces[i] = face.get<eng::Image>();
        Chs_AI_FacesCaught[i] = cross.get<eng::Image>();
        AI_FaceAnim[i] = face.get<eng::ClipAnimation>();
        AI_FaceCaughtAnim[i] = cross.get<eng::ClipAnimation>();
        if (h && i < int(h->enemyFaceSprite.size()) && Chs_AI_Faces[i]) Chs_AI_Faces[i]->sprite = h->enemyFaceSprite[i];
    }
    hidden();
}

bool AiFacesAnim::playing(const eng::Ref<eng::ClipAnimation>& clip) const {
    return clip && clip->isPlaying();
}

void AiFacesAnim::tintFaces() {
    KRX_Hero* h = KRX_GameView::pHero;
    int reached = h ? h->nAIPlayerIndex : 0;
    for (int i = 0; i < kFaces; ++i)
        if (Chs_AI_Faces[i]) Chs_AI_Faces[i]->color = i > reached ? kUnreached : kReached;
}

void AiFacesAnim::crossIfCaught(int face) {
    KRX_Hero* h = KRX_GameView::pHero;
    if (!h || !(face < h->nAIPlayerIndex || h->b10thEnemyCaught)) return;
    screens::enableGraphic(Chs_AI_FacesCaught[face], true);
    if (AI_FaceCaughtAnim[face]) AI_FaceCaughtAnim[face]->play();
    ++KRX_GameView::nCurBustedBadgeIdx;
}

void AiFacesAnim::step() {
    if (allPlayed || screens::visible(KRX_GameView::RateItAlertCanvas)) return;
    tintFaces();
    if (!isPlayed) {
        screens::enableGraphic(Chs_AI_Faces[0], true);
        crossIfCaught(0);
        if (AI_FaceAnim[0]) AI_FaceAnim[0]->play();
        isPlayed = true;
        iVal = 1;
        return;
    }
    // The next face appears when the one before it has finished its clip.
    if (playing(AI_FaceAnim[iVal - 1])) return;
    screens::enableGraphic(Chs_AI_Faces[iVal], true);
    crossIfCaught(iVal);
    if (AI_FaceAnim[iVal]) AI_FaceAnim[iVal]->play();
    if (iVal == kLastFace)
        allPlayed = true;
    else
        ++iVal;
}

void AiFacesAnim::hidden() {
    iVal = 0;
    isPlayed = false;
    allPlayed = false;
    for (int i = 0; i < kFaces; ++i) {
        screens::enableGraphic(Chs_AI_Faces[i], false);
        screens::enableGraphic(Chs_AI_FacesCaught[i], false);
    }
    KRX_GameView::nCurBustedBadgeIdx = 0;
}
