// The scene objects a run leaves behind that the placed-object lists do not own: coins flying to the HUD,
// the bystanders, kicked balls and thrown bottles, finish objects, the bring-back item and its glow, the
// end gate and the bag. Cleared whenever the hero's placed objects are cleared completely.

#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "robbers/surprise_ai_player.h"

namespace {

const eng::Vec3 kBystanderPark{-2000, -2000, -2000};
constexpr int kBystanderThrowLookups = 10;

void destroyNamed(const std::string& name) {
    if (auto* o = eng::Object::find(name)) eng::Object::destroy(o);
}

}  // namespace

void KRX_Hero::removeCoinAnimationDatas() {
    pCoinAnim.clear();
    for (auto& ref : pCoinObj)
        if (auto* o = ref.get()) eng::Object::destroy(o);
    pCoinObj.clear();
}

void KRX_Hero::DestroyAllObjectsUsingTAG(const std::string& tagName) {
    for (auto* o : eng::Object::findAllWithTag(tagName)) eng::Object::destroy(o);
}

void KRX_Hero::destroy_SurprisePlayer() {
    isSurpriseAiAvailable = false;
    for (auto& ref : SurpriseCharacters) {
        auto* o = ref.get();
        if (!o) continue;
        o->transform().setPosition(kBystanderPark);
        if (auto* runner = o->get<KRX_SurpriseAIplayer>()) o->removeComponent(runner);
        o->setActive(false);
    }
}

void KRX_Hero::destroyUnwantedGameobjects() {
    destroy_SurprisePlayer();
    DestroyAllObjectsUsingTAG(KRX_Constants::Tag_ThrowObj);
    destroyNamed("700");
    DestroyAllObjectsUsingTAG(KRX_Constants::Tag_KickObj);
    DestroyAllObjectsUsingTAG(KRX_Constants::Tag_Finish);
    KRX_Objects::PickedObj_InstanceID = -1;
    bThrwObjPicked = false;
    // The lookup skips what is already being destroyed, so each pass finds the next one.
    for (int i = 0; i < kBystanderThrowLookups; ++i)
        destroyNamed(std::string(KRX_Constants::SurpriseAIplayer) + KRX_Constants::Tag_ThrowObj);
    for (auto* ref : {&BB_CollectionItem, &BB_CollectionItemGlow, &missionEndWall, &Endless_Bag}) {
        if (auto* o = ref->get()) eng::Object::destroy(o);
        ref->reset();
    }
}
