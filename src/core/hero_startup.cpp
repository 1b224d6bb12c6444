// The hero controller's creation step and its start-up sequence: the one place where the objects of every
// part of the game are made, in a fixed order (later steps read what earlier ones built).

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/data_tables.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "core/lagrange_interpolation.h"
#include "core/level_stores.h"
#include "economy/life_calc.h"
#include "missions/level_generator.h"
#include "missions/missions.h"
#include "streets/cam_control.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kMaxLives = 25;
constexpr float kLifeIntervalMinutes = 3.0f;
constexpr float kFadeInPeriod = 0.2f;  // seconds between the start-up's fade-in ticks

// Reference points (speed ratio, animation speed) of the two interpolation tables.
const std::vector<float> kHeroAnimSpeedPoints = {0.10f, 0.95f, 0.08f, 0.80f, 0.06f, 0.50f,
                                                 0.04f, 0.30f, 0.02f, 0.10f, 0.0f,  0.0f};
const std::vector<float> kRobberAnimSpeedPoints = {1.0f,  1.0f,  0.75f, 0.97f, 0.5f, 0.9f,
                                                   0.25f, 0.75f, 0.1f,  0.65f, 0.0f, 0.6f};

eng::Object& requireTagged(const char* tag) {
    eng::Object* o = eng::Object::findWithTag(tag);
    if (!o) eng::failf("game scene: no object tagged \"{}\"", tag);
    return *o;
}

}  // namespace

// The swipe threshold grows with the screen: 5.5 pixels per 320 of width and per 480 of height, each
// part truncated on its own.
int KRX_Hero::swipeThresholdPixels(int width, int height) {
    return (height / 480) * 11 / 2 + (width / 320) * 11 / 2;
}

void KRX_Hero::created() {
    nTargetFrameRate = kTargetFrameRate;
    eng::App::setTargetFrameRate(kTargetFrameRate);
    n3dModelUsageMode = 0;
    n3dModelUsageMode_Prev = 0;
}

void KRX_Hero::firstStep() {
    startUpSequence();
}

void KRX_Hero::startUpSequence() {
    makeOwnedObjects();
    loadStreetsAndLanguage();
    buildSceneObjects();
    restoreProgressAndShop();
    setRunStartValues();
    startMusicAndPauseFlags();
}

// The objects the controller owns, made before anything reads them.
void KRX_Hero::makeOwnedObjects() {
    // 1-3: display order, coin textures, the frame-rate clock.
    Character_DisplayOrder = KRX_DataTables::kCharacterDisplayOrder;
    CoinYellow = eng::Resources::texture(std::string(KRX_Constants::Path_ObjTextures) + "Coin");
    CoinOrange_2X = eng::Resources::texture(std::string(KRX_Constants::Path_ObjTextures) + "Coin_2x");
    CoinBlue_3X = eng::Resources::texture(std::string(KRX_Constants::Path_ObjTextures) + "Coin_3x");
    fLastFPSTick = eng::Time::time();

    // 4: the hero's path mover, the input readers and the whole game data file.
    PlayerObj = std::make_shared<KRX_PathInfo>();
    AccObj = std::make_shared<KRX_AcceleroMeter>();
    TchObj = std::make_shared<KRX_TouchHandler>();
    fileDatas = std::make_shared<KRX_FileReading>();

    // 5-6: lives, the mission generator, the level stores and an empty mission record.
    pKRx_LifeCalc =
        std::make_shared<KRX_LifeCalc>(kMaxLives, kLifeIntervalMinutes, KRX_Constants::playerPref_currentLifeCount,
                                       KRX_Constants::playerPref_LifeLastAddedTime);
    pKRX_LevGenerator = std::make_shared<KRX_LevelGenerator>();
    pKrxSavelevelData = std::make_shared<KRX_saveLevelData>();
    pSaveDC_Datas = std::make_shared<KRX_SaveDailyChallengesDatas>();
    pMissionData = std::make_shared<KRX_Missions>();
}

void KRX_Hero::loadStreetsAndLanguage() {
    // 7-13: streets, level tables, the camera driver, the language, the speed-to-animation tables.
    PlayerObj->Load_StreetReferences();
    loadPredefinedMissionLevelInfo();
    eng::Object& mainCamera = requireTagged("MainCamera");
    pKrxCamControl = mainCamera.get<KRX_CamControl>();
    if (!pKrxCamControl) eng::failf("game scene: the object tagged \"MainCamera\" has no KRX_CamControl");
    MultiLanguageDataSel();
    pKrxCamControl->_Start();
    _MainCam = &mainCamera;
    _LuckywheelCam = eng::Object::findIncludingInactive("Luckywheel");
    pLegrangeInterPolation_Hero = std::make_shared<KRX_LagrangeInterPolation>();
    pLegrangeInterPolation_Hero->addReferenceValues(kHeroAnimSpeedPoints);
    pLegrangeInterPolation_AI = std::make_shared<KRX_LagrangeInterPolation>();
    pLegrangeInterPolation_AI->addReferenceValues(kRobberAnimSpeedPoints);
}

// Everything the runs place or play: street objects and their pools, powers, sources, bystanders, heroes and
// robbers.
void KRX_Hero::buildSceneObjects() {
    // 14-16: street-object templates and pools, the power effects, the placement catalogue.
    KRX_ObjPlacing::objInstantiating();
    KRX_MovingObjPlacing::MovingObjInstantiating();
    splPowers_Instantiation();
    PlayerObj->SelectStaticObjectsDetailsFromFile();

    // 17: the music and voice sources.
    createMusicAndVoiceSources();

    // 18-21: bystanders, heroes (the game view is made here), robbers and start zones.
    Surprise_CharInstantiation();
    HeroDataSelection();
    HeroCharInstantiation();
    AIPlayerDataSelfrmFile();
    Load_ZoneDatas();
}

void KRX_Hero::restoreProgressAndShop() {
    // 22-25: stored progress, the shop, the remaining sound, the free spin.
    getSavedDatas();
    PurchaseItemsDataSelectionFromFile();
    INAPP_Init();
    loadAudios();
    bCanAdd_Spin();
}

void KRX_Hero::setRunStartValues() {
    // 26-29: input thresholds and the run's initial state.
    bStrtButton = false;
    nPixelFrTouchCalc = swipeThresholdPixels(eng::Screen::width(), eng::Screen::height());
    Acceleration = eng::Input::acceleration();
    PlayerObj->fDeviceWidth = float(eng::Screen::width());
    PlayerObj->fDeviceHeight = float(eng::Screen::height());
    nAIPlayerIndex = -1;
    bFpsBased3dModelUsage_FirstTime = true;
    b30FpsMode = false;
}

// The music fades in; the pause flags and the switches that stay off.
void KRX_Hero::startMusicAndPauseFlags() {
    // 30: the background music fades in.
    MusicAudioSelector();
    invokeRepeating("PlayMusicWithFade", 0, kFadeInPeriod);

    // 31: pause-time flags and the switches that stay off.
    bCanShowAdOnForeGround = true;
    pGetMissionInfo = [this](int index) { return getMissionModeInfo(index); };
    bDontShowAdOnAppPause = true;
    bFpsTest = false;
    nLastLoadedLevel = 0;
    bAutoMaticModefrTesting = false;
    bTestingTeamPurpose = false;
    bAnalyticsDisabled = false;
    bAIMode = false;
}

std::vector<uint8_t> KRX_Hero::levelRecordTextBytes(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}
