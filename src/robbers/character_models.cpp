// The bystander and hero models made by the hero controller's start-up, and the selection that makes one
// hero model the playing one: its material, animator, body boxes, carry point, shadows and voice.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/hero_voice.h"
#include "core/preference.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"
#include "run/run_states.h"
#include "streets/anim_states_cntrler.h"
#include "streets/cam_control.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kBystanderModels = 10;
const eng::Vec3 kHeroParking{-1000, -1000, -1000};
const eng::Vec3 kBystanderParking{-2000, -2000, -2000};
constexpr float kParkedYaw = 180;  // degrees about the vertical axis

// The carry point in the right hand, in hand-bone units (bones are scaled about 25 to the world).
const eng::Vec3 kWristLocalPosition{-0.00052f, 0.00027f, 0.00054f};
const eng::Vec3 kWristLocalEuler{-75, 0, 0};

// The two body boxes that meet pickups and obstacles, in bone units.
struct BodyBox {
    const char* bone;
    eng::Vec3 center, size;
};
const BodyBox kThighBox{KRX_Constants::Path_Hero_thingR, {-0.0005f, 0.005f, 0}, {0.004f, 0.01f, 0.002f}};
const BodyBox kChestBox{KRX_Constants::Path_Hero_Chest, {0, 0, 0}, {0.004f, 0.008f, 0.002f}};

constexpr int kRobberySceneLevels = 3;  // missions 0-2 open with the robbery

// A bone is named by joining the model's name and the bone path; the path is looked up under the
// model itself, which finds the same bone without depending on other objects' names.
eng::Object* boneOf(eng::Object& model, const char* path) {
    eng::Transform* t = model.transform().find(path);
    return t ? &t->object() : nullptr;
}

template <class T>
void removeIfPresent(eng::Object& o) {
    if (T* c = o.get<T>()) o.removeComponent(c);
}

eng::Object* instantiateParked(const std::string& templatePath, eng::Vec3 at) {
    eng::Object* original = eng::Resources::templateObject(templatePath);
    if (!original) return nullptr;
    return eng::Object::instantiate(*original, at, eng::math::euler(0, kParkedYaw, 0));
}

void giveFirstSkinnedMesh(eng::Object& model, eng::Material* material) {
    if (auto* skinned = model.getInChildren<eng::SkinnedMeshRenderer>(true); skinned && material)
        skinned->setSharedMaterial(material);
}

void addBodyBox(eng::Object& model, const BodyBox& box) {
    eng::Object* bone = boneOf(model, box.bone);
    if (!bone || bone->get<eng::Body>()) return;  // made only the first time the model is selected
    auto* body = bone->add<eng::Body>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = bone->add<eng::BoxCollider>();
    trigger->fitToMeshes();  // marks the box as sized, so the sizes below stay
    trigger->isTrigger = true;
    trigger->center = box.center;
    trigger->size = box.size;
    bone->add<KRX_EnergyItemCollision>();
}

void addCarryPoint(eng::Object& model) {
    eng::Object* hand = boneOf(model, KRX_Constants::Path_Hero_Wrist);
    if (!hand || hand->transform().find(KRX_Constants::String_AIWrist)) return;
    eng::Object* wrist = eng::Object::create(KRX_Constants::String_AIWrist);
    wrist->transform().setParent(&hand->transform(), false);
    wrist->transform().setLocalPosition(kWristLocalPosition);
    wrist->transform().setLocalScale(eng::Vec3(1));
    wrist->transform().setLocalRotation(eng::math::euler(kWristLocalEuler));
}

bool hasBehaviourNamed(const eng::Object& o, std::string_view kind) {
    for (const auto& c : o.components())
        if (kind == c->kindName()) return true;
    return false;
}

// A quality change between High and Medium keeps the shadows as they are.
bool onlyHighMediumSwap(int mode, int previous) {
    return (mode == High && previous == Medium) || (mode == Medium && previous == High);
}

// Every model parked; all but the selected one stripped of tracker and voice and switched off.
void parkAllButSelected(const std::vector<eng::Ref<eng::Object>>& models, int selected) {
    for (size_t i = 0; i < models.size(); ++i) {
        eng::Object* model = models[i].get();
        if (!model) continue;
        model->setActive(true);
        model->transform().setPosition(kHeroParking);
        if (int(i) == selected) continue;
        removeIfPresent<KRX_AnimStatesCntrler>(*model);
        removeIfPresent<eng::AudioSource>(*model);
        if (auto* animator = model->get<eng::Animator>()) animator->enabled = false;
        model->setActive(false);
    }
}

// The carry point and the hands and head the run code holds on to.
void holdHandsAndHead(KRX_Hero& h, eng::Object& model) {
    addCarryPoint(model);
    eng::Object* hand = boneOf(model, KRX_Constants::Path_Hero_Wrist);
    h.Hero_HandWristPos = hand ? boneOf(*hand, KRX_Constants::String_AIWrist) : nullptr;
    h.Hero_HandWristPos_Left = boneOf(model, KRX_Constants::Path_Hero_Wrist_Left);
    h.Hero_HeadPos = boneOf(model, KRX_Constants::Path_Hero_Head);
}

// Body material, animator and the animation-state tracker.
void dressAndAnimate(KRX_Hero& h, eng::Object& model, int hero) {
    h.pHero_MeshRenderer = model.getInChildren<eng::SkinnedMeshRenderer>(true);
    if (h.pHero_MeshRenderer && size_t(hero) < h.pHeroMaterials.size() && h.pHeroMaterials[size_t(hero)])
        h.pHero_MeshRenderer->setSharedMaterial(h.pHeroMaterials[size_t(hero)]);
    if (auto* animator = model.get<eng::Animator>()) {
        animator->controller = eng::Resources::controller(KRX_Constants::Path_Controller_Hero);
        animator->applyRootMotion = false;
        animator->enabled = true;
    }
    if (!model.get<KRX_AnimStatesCntrler>()) model.add<KRX_AnimStatesCntrler>();
}

// In a chase, the levels that open with the robbery and at home the robbery scene stands ready, whatever
// robber the scene's set-up clears.
void readyRobberyScene(KRX_Hero& h) {
    const bool robberyLevel = h.nGameMode == GMT_Missions && h.nMissionID < kRobberySceneLevels;
    if (h.nGameMode != GMT_EndlessRun && !robberyLevel && KRX_GameView::nScreenMode != Screen_HomeScreen) return;
    const int robber = h.nAIPlayerIndex;
    h.Chase_RobbScene_DataSel();
    h.nAIPlayerIndex = robber;
}

}  // namespace

int KRX_Hero::charDisplayMapping(int i) {
    return Character_DisplayOrder[size_t(i)];
}

void KRX_Hero::setLayerToAllChildrens(eng::Object& go, const std::string& layername) {
    int layer = KRX_Layers::named(layername);
    for (int i = 0; i < go.transform().childCount(); ++i) go.transform().child(i)->object().layer = layer;
}

void KRX_Hero::Surprise_CharInstantiation() {
    SurpriseCharacters.clear();
    eng::AnimatorController* controller = eng::Resources::controller(KRX_Constants::Path_Controller_SurpriseAIPlayer);
    for (int i = 0; i < kBystanderModels; ++i) {
        std::string number = KRX_Constants::AIPlayerString + std::to_string(i);
        eng::Object* model = instantiateParked(KRX_Constants::Path_AIPlayerModels_Low + number, kBystanderParking);
        if (!model) continue;
        giveFirstSkinnedMesh(*model, eng::Resources::material(KRX_Constants::Path_AIPlayerMaterials + number));
        model->name = model->tag = KRX_Constants::SurpriseAIplayer;
        model->layer = KRX_Layers::named(KRX_Constants::layer_Characters);
        removeIfPresent<KRX_AIPlayer>(*model);
        removeIfPresent<KRX_AIPlayerAnimStateCtrl>(*model);
        if (auto* animator = model->get<eng::Animator>()) animator->controller = controller;
        model->setActive(false);
        SurpriseCharacters.emplace_back(model);
    }
}

void KRX_Hero::HeroCharInstantiation() {
    // 1-2: the see-through and kick trail materials, and each hero number's body material.
    pHeroTransperent_Material = eng::Resources::material(KRX_Constants::Path_HeroMat_Transparent);
    pKick_TrailFireMaterial = eng::Resources::material("Objects/Materials/kick_FireTrail");
    int heroes = int(pHeroData.size());
    pHeroMaterials.assign(size_t(heroes), nullptr);
    for (int i = 0; i < heroes; ++i)
        pHeroMaterials[size_t(i)] =
            eng::Resources::material(KRX_Constants::Path_HeroMaterials + std::to_string(charDisplayMapping(i)));

    // 3: the game view on "Player", set up at once when it has to be attached here. It is named, not
    // included: the screen shell registers it and lists its set-up as "Start".
    eng::Object* playerObject = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    if (playerObject && !hasBehaviourNamed(*playerObject, "KRX_GameView") && playerObject->addBehaviour("KRX_GameView"))
        playerObject->sendMessage("Start", {});

    // 4: one model per hero number, parked and active.
    HeroCharacters_Low.assign(size_t(heroes), eng::Ref<eng::Object>());
    for (int i = 0; i < heroes; ++i) {
        eng::Object* model = instantiateParked(
            KRX_Constants::Path_Hero_Prefab_Low + std::to_string(charDisplayMapping(i)), kHeroParking);
        if (!model) continue;
        model->name = model->tag = KRX_Constants::Hero_String + std::to_string(i);
        model->layer = KRX_Layers::named(KRX_Constants::layer_Characters);
        HeroCharacters_Low[size_t(i)] = model;
    }

    // 5: the carousel picks the playing character through changeCharacter; until the game view offers
    // it, the stored menu choice plays.
    if (!playerObject || !playerObject->sendMessage("InstantiateCharacter_select", {})) {
        int stored = KRX_Preference::getInstance()->_Get<int>(KRX_Constants::playerPref_hero_menu, 0);
        changeCharacter(stored >= 0 && stored < heroes ? stored : 0);
    }
}

void KRX_Hero::changeCharacter(int idx) {
    nHeroIndex = idx;
    // The face on the chase HUD and on the word and bring-back missions' headers.
    if (idx >= 0 && size_t(idx) < heroFaceSprites.size())
        for (eng::Image* face :
             {KRX_GameView::HeroFaceImg.get(), KRX_GameView::WF_HeroFace.get(), KRX_GameView::BB_HeaderHeroFace.get()})
            if (face) face->sprite = heroFaceSprites[size_t(idx)];
    HeroComponentsSel();
}

void KRX_Hero::HeroComponentsSel() {
    const int n = nHeroIndex;
    if (n < 0 || n >= int(HeroCharacters_Low.size())) return;
    parkAllButSelected(HeroCharacters_Low, n);

    // The playing model, followed by the run camera.
    eng::Object* model = eng::Object::findWithTag(KRX_Constants::Tag_Hero + std::to_string(n));
    player = model;
    if (!model) return;
    if (pKrxCamControl && pKrxCamControl->pCamFollow) pKrxCamControl->pCamFollow->camTarget = model;

    holdHandsAndHead(*this, *model);
    dressAndAnimate(*this, *model, n);
    addBodyBox(*model, kThighBox);
    addBodyBox(*model, kChestBox);
    readyRobberyScene(*this);

    // Running parameters, shadows and voice.
    HeroParametersSel();
    if (!onlyHighMediumSwap(n3dModelUsageMode, n3dModelUsageMode_Prev)) shadowprojectorCreation(true);
    if (_AudioSource5) _AudioSource5->pitch = hasHighVoice(n) ? kHighVoicePitch : kVoicePitch;
}
