#include "ui/pickup_anim_script.h"

#include <algorithm>
#include <string>

#include "core/hero.h"
#include "missions/missions.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

bool inWordMission(const KRX_Hero& hero) {
    return hero.pMissionData && hero.pMissionData->nMissionType == MT_WordFinding;
}

void setActive(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Pixels per design unit of the canvas an object sits on.
float pixelsPerUnit(const eng::Object& o) {
    for (const eng::Object* p = &o; p; p = p->parent())
        if (const auto* scaler = p->get<eng::CanvasScaler>()) return scaler->scaleFactor();
    return 1.0f;
}

}  // namespace

void PickupAnimScript::describe(eng::Describer<PickupAnimScript>&) {}

float PickupAnimScript::bezier(float a, float b, float c, float t) {
    const float u = 1.0f - t;
    return u * u * a + 2.0f * u * t * b + t * t * c;
}

void PickupAnimScript::created() {
    objVal = 0;
    pickupObj.clear();
    for (eng::Object* child : object().children()) {
        pickupObj.emplace_back(child);
        child->setActive(false);
    }
}

void PickupAnimScript::shown() {
    auto* hero = KRX_GameView::pHero;
    if (!hero) return;  // the boot showing of the canvas comes before the hero's run
    const auto& queue = hero->pBezierAnimation;
    for (const KRX_BezierAnimation& entry : queue)
        if (entry.createdComponent) setActive(entry.GO, true);
    for (size_t n = queue.size(); n < pickupObj.size(); ++n)
        if (eng::Transform* spare = object().transform().find(std::to_string(n))) spare->object().setActive(false);
}

int PickupAnimScript::poolSize() const {
    if (inWordMission(*KRX_GameView::pHero)) return KRX_GameView::kFlyingLetters;
    return static_cast<int>(pickupObj.size());
}

void PickupAnimScript::takeFromPool(KRX_BezierAnimation& entry) {
    // The slot outlives a run and the pool shrinks in word missions: wrap whenever it is past the end.
    if (objVal >= poolSize()) objVal = 0;
    const bool letter = entry.isWordFinding && inWordMission(*KRX_GameView::pHero);
    eng::Object* o = letter ? KRX_GameView::WordFindingPickupText[objVal].get() : pickupObj[objVal].get();
    if (!o) return;
    o->setActive(true);
    if (letter) {
        if (auto* t = o->getInChildren<eng::Text>(true)) t->text = entry.textToDisplay;
    } else if (auto* image = o->get<eng::Image>()) {
        image->sprite = entry.pSprite;
    }
    entry.GO = o;
    if (auto* r = o->get<eng::RectTransform>()) entry.img_Rect = r->rect();
    entry.createdComponent = true;
    ++objVal;
}

// The curve's points are screen pixels from the top left; the pool's widgets are anchored at their
// canvas's bottom left, in design units.
void PickupAnimScript::place(KRX_BezierAnimation& entry) const {
    auto* r = entry.GO ? entry.GO->get<eng::RectTransform>() : nullptr;
    if (!r) return;
    const float t = entry.fTime;
    const float ppu = pixelsPerUnit(*entry.GO);
    if (!entry.isWordFinding) {
        const float w = bezier(entry.fstrtWidth, entry.fcenterWidth, entry.fendWidth, t);
        const float h = bezier(entry.fstrtHeight, entry.fcenterHeight, entry.fendHeight, t);
        r->sizeDelta = eng::Vec2(w, h) / ppu;
    }
    const float x = bezier(entry.StrtPos.x, entry.IntermediatePos.x, entry.TarPos.x, t);
    const float y =
        static_cast<float>(eng::Screen::height()) - bezier(entry.StrtPos.y, entry.IntermediatePos.y, entry.TarPos.y, t);
    r->anchoredPosition = eng::Vec2(x, y) / ppu;
}

void PickupAnimScript::step() {
    auto* hero = KRX_GameView::pHero;
    if (!hero || KRX_GameView::nScreenMode != Screen_GameScreen) return;
    auto& queue = hero->pBezierAnimation;
    if (queue.empty() || poolSize() == 0) return;
    // Bounded by the list itself: the count beside it is not cleared with the list.
    for (size_t i = 0; i < queue.size(); ++i) {
        KRX_BezierAnimation& entry = queue[i];
        if (!entry.createdComponent) takeFromPool(entry);
        place(entry);
        entry.fTime += eng::Time::deltaTime() * entry.fAnimSpd * 2.0f;
        if (entry.fTime >= 1.0f) {
            setActive(entry.GO, false);
            entry.createdComponent = false;
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            hero->nBezierAnimUIelementCount = static_cast<int>(queue.size());
            // The entry that moved into this place waits for the next frame.
        }
    }
}

ENG_REGISTER(PickupAnimScript)
