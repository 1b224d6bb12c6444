// The two 3D character displays, built once when the game starts: the menu's carousel of all thirteen
// heroes far below the streets, with its own camera, and the result screens' hero, one copy per hero
// beside the robbery scene.

#include <cmath>
#include <string>

#include "core/constants.h"
#include "core/data_tables.h"
#include "core/hero.h"
#include "core/preference.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"
#include "ui/character_tables.h"
#include "ui/game_view.h"
#include "ui/view_framing.h"

namespace {

using GV = KRX_GameView;

constexpr float kRingY = -1000.19f;  // world units: the carousel stands far below the playing area
using characters::kRingStart;
using characters::kRingStep;
constexpr float kCarouselGrowth = 0.085f;
constexpr float kMenuButtonTurn = 2;  // the menu button's turn once the carousel stands
const eng::Vec3 kResultHeroAt{0.742f, 0.04f, -69.551f};
constexpr float kResultHeroYaw = 180;
constexpr float kResultHeroScale = 0.8f;
const char* const kMenuController = "Controller/Anim_menu";
const char* const kUntagged = "Untagged";

struct CameraSetUp {
    const char* name;
    eng::Vec3 position, euler;
    float orthographicSize, nearClip, farClip;
};
const CameraSetUp kResultCamera{
    "3duicam", {0.743f, 0.582f, -70.45f}, {3.611f, 0, 0}, characters::kResultViewSize, 0.01f, 1.15f};
// The result board's card ends this many design units below the screen's middle on every shape (the result
// canvases' card); the result hero fills the room from there down to the bottom edge.
constexpr float kResultCardBelowMiddle = 4;
const CameraSetUp kCarouselCamera{"s_3dcam", {2.7427f, -1000.4f, -2.3f}, {0, 0, 0}, characters::kCarouselViewSize, 0.3f,
                                  2.2f};

uint32_t layerBit(const char* name) {
    return 1u << KRX_Layers::named(name);
}

void setLayerDeep(eng::Object& o, int layer) {
    o.layer = layer;
    for (eng::Object* c : o.children()) setLayerDeep(*c, layer);
}

template <class T>
void removeIfPresent(eng::Object& o) {
    if (T* c = o.get<T>()) o.removeComponent(c);
}

// One display copy of a hero: its own material, its layer throughout, and the display's controller.
eng::Object* heroCopy(int heroId, eng::Vec3 at, float yaw, const char* layer, const std::string& name,
                      const char* controller) {
    eng::Object* original = eng::Resources::templateObject(KRX_Constants::Path_Hero_Prefab + std::to_string(heroId));
    if (!original) return nullptr;
    eng::Object* copy = eng::Object::instantiate(*original, at, eng::math::euler(0, yaw, 0));
    eng::Material* material = eng::Resources::material(KRX_Constants::Path_HeroMaterials + std::to_string(heroId));
    if (auto* skin = copy->getInChildren<eng::SkinnedMeshRenderer>(true); skin && material)
        skin->setSharedMaterial(material);
    setLayerDeep(*copy, KRX_Layers::named(layer));
    copy->tag = kUntagged;
    copy->name = name;
    if (auto* animator = copy->get<eng::Animator>()) {
        animator->controller = eng::Resources::controller(controller);
        animator->applyRootMotion = false;
    }
    return copy;
}

// A camera of its own for a display, drawn over the canvases: it takes the main camera's layers and
// clears only depth.
eng::Object* displayCamera(const CameraSetUp& s, uint32_t cullingMask) {
    eng::Object* o = eng::Object::create(s.name);
    o->tag = kUntagged;
    auto* cam = o->add<eng::Camera>();
    cam->clear = eng::ClearMode::DepthOnly;
    cam->cullingMask = cullingMask;
    cam->depth = 0;
    cam->orthographic = true;
    cam->orthographicSize = s.orthographicSize;
    cam->nearClip = s.nearClip;
    cam->farClip = s.farClip;
    cam->viewport = {0, 0, 1, 1};
    o->transform().setPosition(s.position);
    o->transform().setEulerAngles(s.euler);
    o->setActive(false);
    return o;
}

// The scene's sky and floor behind the ring ride with the carousel camera, just inside its far plane: behind
// the centred hero and his neighbours, in front of the ring's farther heroes and of the city that the main
// camera draws under the menu's window. The carousel's turning keeps its floor under the heroes' feet.
void hangCarouselBackdrop(eng::Object& camera) {
    eng::Object* backdrop = eng::Object::findIncludingInactive(characters::kCarouselBackdrop);
    if (!backdrop) return;
    backdrop->transform().setParent(&camera.transform(), false);
    backdrop->transform().setLocalPosition({0, 0, characters::kCarouselBackdropDepth});
    backdrop->transform().setLocalRotation(eng::Quat(1, 0, 0, 0));
    setLayerDeep(*backdrop, KRX_Layers::named(KRX_Constants::layer_selection));
    backdrop->setActive(true);  // shown with the camera
}

uint32_t mainCullingMask() {
    const eng::Camera* main = eng::Camera::main();
    return main ? main->cullingMask : ~0u;
}

}  // namespace

void KRX_GameView::Instantiate_3DGUIcharacters() {
    is3dObjNeeded = true;
    const size_t heroes = pHero ? pHero->pHeroData.size() : 0;
    pOnGui_3dObj_Hero.assign(heroes, {});
    for (size_t a = 0; a < heroes && a < size_t(characters::kCharacters); ++a) {
        eng::Object* copy =
            heroCopy(charDisplayMapping(static_cast<int>(a)), kResultHeroAt, kResultHeroYaw, KRX_Constants::layer_3DUI,
                     "3dGuiChar" + std::to_string(a), KRX_Constants::Path_Controller_3DUI);
        if (!copy) continue;
        copy->transform().setLocalScale(eng::Vec3(kResultHeroScale));
        copy->setActive(false);
        pOnGui_3dObj_Hero[a] = copy;
    }
    // Everything up to the characters' layer is the run's; the display sees only itself and the canvases.
    uint32_t mask = mainCullingMask();
    for (int layer = 0; layer <= KRX_Layers::named(KRX_Constants::layer_Characters); ++layer) mask &= ~(1u << layer);
    mask |= layerBit(KRX_Constants::layer_3DUI) | layerBit("UI");
    pOnGUI_3dObj_Camera = displayCamera(kResultCamera, mask);
}

void KRX_GameView::frameResultCamera() {
    // The hero fills the room between the board's card and the bottom edge as he fills it on 2:3. A tall screen
    // gives that room more height, so the view is drawn larger by as much about the card's bottom, which keeps
    // to the screen's middle: his feet stay as near the bottom edge, between the buttons, in place of floating
    // over a bare band. On 2:3 and wider screens the view is as it was made.
    eng::Camera* lens = pOnGUI_3dObj_Camera ? pOnGUI_3dObj_Camera->get<eng::Camera>() : nullptr;
    if (!lens) return;
    constexpr float kHalf = 240, kCard = kResultCardBelowMiddle;  // design units
    const float tall = view_framing::tallness();
    const float grow = (kHalf * tall - kCard) / (kHalf - kCard);  // the room's height over its 2:3 height
    lens->orthographicSize = view_framing::orthographicSize(kResultCamera.orthographicSize, tall) / grow;
    const float unit = kResultCamera.orthographicSize / kHalf;  // world units a design unit on 2:3
    eng::Transform& camera = pOnGUI_3dObj_Camera->transform();
    camera.setPosition(kResultCamera.position + camera.up() * (kCard * unit * (1 / grow - 1)));
}

void KRX_GameView::InstantiateCharacter_select() {
    Character_DisplayOrder = KRX_DataTables::kCharacterDisplayOrder;
    Character_Buy_Coins = characters::kBuyCoins;
    fillCharacterTitles();
    ang_btwn_Characters = kRingStep;
    menu_btn_rotAng = kMenuButtonTurn;
    eng::AnimatorController* menu = eng::Resources::controller(kMenuController);
    for (int a = 0; a < array_size; ++a) {
        const float theta = characters::ringRadians(kRingStep * static_cast<float>(a) + kRingStart);
        eng::Object* model = heroCopy(charDisplayMapping(a), {std::cos(theta), kRingY, std::sin(theta)},
                                      180 - kRingStep * static_cast<float>(a), KRX_Constants::layer_selection,
                                      "option_" + std::to_string(a), kMenuController);
        characters_List[a] = model;
        if (!model) continue;
        removeIfPresent<KRX_AIPlayer>(*model);
        removeIfPresent<KRX_AIPlayerAnimStateCtrl>(*model);
        removeIfPresent<eng::BoxCollider>(*model);
        model->transform().setLocalScale(model->transform().localScale() + eng::Vec3(kCarouselGrowth));
        CS_hero_anim[a] = model->get<eng::Animator>();
        if (CS_hero_anim[a]) CS_hero_anim[a]->controller = menu;
        model->setActive(false);
    }
    const uint32_t mask = mainCullingMask() | layerBit(KRX_Constants::layer_selection) | layerBit("UI");
    heroSelection_onGUICam = displayCamera(kCarouselCamera, mask);
    HS_selectionCamera = heroSelection_onGUICam->get<eng::Camera>();
    hangCarouselBackdrop(*heroSelection_onGUICam);
    restoreCarouselSelection();
}

void KRX_GameView::restoreCarouselSelection() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    const char* listKey = KRX_Constants::playerPref_hero_purchase;
    const char* menuKey = KRX_Constants::playerPref_hero_menu;
    const bool hasList = prefs._isKey_AlreadyPresent(listKey);
    const bool hasSelection = prefs._isKey_AlreadyPresent(menuKey);
    const std::string stored =
        hasList ? prefs._Get<std::string>(listKey, std::string(characters::kFirstOwnedList)) : std::string();
    const int selection = hasSelection ? prefs._Get<int>(menuKey, 0) : 0;
    OwnedCharacters owned = restoreOwnedCharacters(stored, hasList, selection, hasSelection);
    if (owned.listChanged) {
        prefs._Set(listKey, owned.list);
        if (hasList) eng::logInfo("modified string = " + owned.list);
    }
    KRX_Constants::hero_purchase_id = owned.list;
    if (owned.selectionChanged) {
        prefs._Set(menuKey, owned.playing);
        if (hasSelection) eng::logInfo("play char = " + std::to_string(owned.playing));
    }
    KRX_Constants::play_hero_idx = owned.playing;
    ready_character_idx = owned.owned;
    playing_character = selected_character = owned.playing;
    HScam_cur_angle = kRingStep * static_cast<float>(playing_character) + kRingStart;
    if (pHero) pHero->changeCharacter(playing_character);
    prefs._SaveAll();
}
