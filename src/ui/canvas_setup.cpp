// Creating the game view: it binds the hero controller, restores the stored nickname and creates every canvas
// of the game once, from its template, binding the HUD's widgets by child name. Each canvas is active only
// from its creation to the next one's, so the behaviours on it run their creation steps now and their first
// frames only when the canvas is first shown.

#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"

namespace {

// Put before each template name, so "ToastCanvas" is loaded from "CanvasPrefabs/ToastCanvas".
constexpr const char* kTemplateFolder = "CanvasPrefabs/";
constexpr eng::Color kUncollectedLetter{0.5f, 0.5f, 0.5f, 1};

// The path starts at the canvas's root, and a slash steps down one level, as in
// "GreyLay/TapToContinue". The canvas must exist; a missing child is reported with the canvas's
// instance name and the path.
eng::Object* childOf(const eng::Ref<eng::Object>& canvas, std::string_view path) {
    eng::Transform* t = canvas->transform().find(path);
    if (!t) eng::failf("canvas {}: no child {}", canvas->name, path);
    return &t->object();
}

// The component must sit on the named child itself, not on something below it; firstText is the
// lookup that searches deeper. A template that lacks it is reported here, while binding, and not
// at the widget's first use in a run.
template <class T>
T* widget(const eng::Ref<eng::Object>& canvas, std::string_view path) {
    eng::Object* o = childOf(canvas, path);
    T* c = o->get<T>();
    if (!c) eng::failf("canvas {}: {} lacks the widget the game binds there", canvas->name, path);
    return c;
}

// The first text at the child or below it, inactive ones included.
eng::Text* firstText(const eng::Ref<eng::Object>& canvas, std::string_view path) {
    eng::Text* t = childOf(canvas, path)->getInChildren<eng::Text>(true);
    if (!t) eng::failf("canvas {}: no text in {}", canvas->name, path);
    return t;
}

}  // namespace

void KRX_GameView::created() {
    // With no object tagged as the player, pHero is not assigned, which is why
    // loadAllCollectionImages tests it before reading pictures from it.
    if (eng::Object* player = eng::Object::findWithTag("Player")) pHero = player->get<KRX_Hero>();
    bRestoreEnabled = false;
    restoreNickName();
    InstantiateCanvasPrefabs();
}

void KRX_GameView::restoreNickName() {
    // Both the flag and the stored key are required. The current name is also passed as the
    // fallback, so it survives if the read yields nothing.
    if (KRX_Preference::getInstance()->_Get(kNickNameAvailable, 0) == 1 && eng::Prefs::hasKey(kGetNickName))
        strNickName = eng::Prefs::getString(kGetNickName, strNickName);
}

// Makes the instance of one template, named as the game knows it. The canvas made before it is hidden first,
// unless the caller says its own behaviour or step has done so.
eng::Object* KRX_GameView::createCanvas(const char* templateName, const char* instanceName, bool hidePrevious) {
    // The old canvas is hidden before the new one is instantiated, so the two are not active
    // together. The test on lastCreated lets the first call through with nothing to hide.
    if (hidePrevious && lastCreated) lastCreated->setActive(false);
    eng::Object& prefab = eng::Resources::requireTemplate(std::string(kTemplateFolder) + templateName);
    eng::Object* canvas = eng::Object::instantiate(prefab);
    // The instance name can differ from the template's: "OneSplPowerTimeCanvas" becomes
    // "SplPowerShowingCanvas". Binding failures report the instance name.
    canvas->name = instanceName;
    // Remembered for the next call to hide. The final canvas has no next call, so bindScreens
    // hides that one itself.
    lastCreated = canvas;
    return canvas;
}

// The order of these calls fixes the registry numbers, because addCanvas only appends. The chase
// HUD must land on 0, the countdown on 1, the collection counters on 2 to 4, and so on up to the
// hand-tap canvas on 10. Moving a call, or registering another canvas in between, would make
// CanvasName point at the wrong canvases.
void KRX_GameView::InstantiateCanvasPrefabs() {
    bindChaseHud();
    bindCountDown();
    bindCollectionCounters();
    bindBringBack();
    bindChallenge();
    bindWordFinding();
    bindPowersAndPause();
    bindScreens();
}

void KRX_GameView::bindChaseHud() {
    GameCanvas = createCanvas("ChaseGameCanvas", "ChaseGameCanvas", true);
    headingTxt = widget<eng::Text>(GameCanvas, "HeadingText");
    scoreTxt = widget<eng::Text>(GameCanvas, "ScoreNumber");
    nickNameTxt = widget<eng::Text>(GameCanvas, "NickName");
    robberNameTxt = widget<eng::Text>(GameCanvas, "RobberName");
    lifebarHeroTxt = widget<eng::Text>(GameCanvas, "HeroLifePercent");
    lifebarRobberTxt = widget<eng::Text>(GameCanvas, "EnemyLifePercent");
    // The text may lie below the dock, so it is searched for there and not expected on the child
    // itself.
    distanceBetweenTxt = firstText(GameCanvas, "MapDock");
    coinCount = widget<eng::Text>(GameCanvas, "CoinCount");
    // This child is bound twice: its rectangle here and its picture as EnemyFaceImg below. Both
    // belong to one object, so deactivating that object affects both.
    EnemyFace = widget<eng::RectTransform>(GameCanvas, "EnemyFace");
    heroLifeBar = widget<eng::Image>(GameCanvas, "LifeBarHero");
    heroLifeRedBar = widget<eng::Image>(GameCanvas, "LifeBarHeroRed");
    EnemyLifeRedBar = widget<eng::Image>(GameCanvas, "LifeBarEnemyRed");
    EnemyLifeBar = widget<eng::Image>(GameCanvas, "LifeBarEnemy");
    HeroFaceImg = widget<eng::Image>(GameCanvas, "HeroFace");
    EnemyFaceImg = widget<eng::Image>(GameCanvas, "EnemyFace");
    ChallengeImg = widget<eng::Image>(GameCanvas, "ChallengeImage");
    ChaseTintImg = widget<eng::Image>(GameCanvas, "TintImage");
    ChaseCoinImg = widget<eng::Image>(GameCanvas, "CoinImage");
    ChallengeCountTxt = widget<eng::Text>(GameCanvas, "ChallengeTargetText");
    // Registered as number 0, ChaseGameCanvas.
    CanvasManager::addCanvas(GameCanvas);
}

void KRX_GameView::bindCountDown() {
    CountDownCanvas = createCanvas("CountDownCanvas", "CountDownCanvas", true);
    GlowImg = childOf(CountDownCanvas, "Glow");
    count3 = childOf(CountDownCanvas, "3");
    count2 = childOf(CountDownCanvas, "2");
    count1 = childOf(CountDownCanvas, "1");
    // The digits are switched off by their own objects, so activating the canvas alone shows none
    // of them. The glow keeps the state its template gives it.
    for (eng::Object* digit : {count3.get(), count2.get(), count1.get()}) digit->setActive(false);
    CanvasManager::addCanvas(CountDownCanvas);
}

// Binds three canvases that differ in their number of items. Each is fully bound and registered
// before the next is created, and that creation hides it. They take the numbers 2, 3 and 4, so
// their order here matters too.
void KRX_GameView::bindCollectionCounters() {
    Msn_SingleCollection = createCanvas("SingleCollectionCanvas", "SingleCollectionCanvas", true);
    Single_CountVsTarget = widget<eng::Text>(Msn_SingleCollection, "SC1_txt");
    Single_TargetImg = widget<eng::Image>(Msn_SingleCollection, "SC1_img");
    CanvasManager::addCanvas(Msn_SingleCollection);

    Msn_DoubleCollection = createCanvas("DoubleCollectionCanvas", "DoubleCollectionCanvas", true);
    // The digit in the child's name is the item's place: DC1 children belong to the first item and
    // DC2 children to the second. The single counter above has no tick to bind.
    Double_CountVsTarget1 = widget<eng::Text>(Msn_DoubleCollection, "DC1_txt");
    Double_TargetImg1 = widget<eng::Image>(Msn_DoubleCollection, "DC1_img");
    Double_Tick1 = widget<eng::Image>(Msn_DoubleCollection, "DC1_TickImg");
    Double_CountVsTarget2 = widget<eng::Text>(Msn_DoubleCollection, "DC2_txt");
    Double_TargetImg2 = widget<eng::Image>(Msn_DoubleCollection, "DC2_img");
    Double_Tick2 = widget<eng::Image>(Msn_DoubleCollection, "DC2_TickImg");
    CanvasManager::addCanvas(Msn_DoubleCollection);

    Msn_TripleCollection = createCanvas("TripleCollectionCanvas", "TripleCollectionCanvas", true);
    Triple_CountVsTarget1 = widget<eng::Text>(Msn_TripleCollection, "TC1_txt");
    Triple_TargetImg1 = widget<eng::Image>(Msn_TripleCollection, "TC1_img");
    Triple_Tick1 = widget<eng::Image>(Msn_TripleCollection, "TC1_Tick");
    Triple_CountVsTarget2 = widget<eng::Text>(Msn_TripleCollection, "TC2_txt");
    Triple_TargetImg2 = widget<eng::Image>(Msn_TripleCollection, "TC2_img");
    Triple_Tick2 = widget<eng::Image>(Msn_TripleCollection, "TC2_Tick");
    Triple_CountVsTarget3 = widget<eng::Text>(Msn_TripleCollection, "TC3_txt");
    Triple_TargetImg3 = widget<eng::Image>(Msn_TripleCollection, "TC3_img");
    Triple_Tick3 = widget<eng::Image>(Msn_TripleCollection, "TC3_Tick");
    CanvasManager::addCanvas(Msn_TripleCollection);
}

void KRX_GameView::bindBringBack() {
    // The template is "BringBackCanvas", while the instance is named "BringBackMissionCanvas".
    BBCanvas = createCanvas("BringBackCanvas", "BringBackMissionCanvas", true);
    BB_Timer = widget<eng::Text>(BBCanvas, "BB_Time");
    BB_HeroNameText = widget<eng::Text>(BBCanvas, "BB_NickName");
    BB_MapDistance = widget<eng::Text>(BBCanvas, "BB_MapDistanceText");
    BB_HeroLifePercent = widget<eng::Text>(BBCanvas, "BB_HeroLifePercent");
    BB_header = widget<eng::Image>(BBCanvas, "BringbackHeader");
    BB_HeaderHeroFace = widget<eng::Image>(BBCanvas, "BB_HeaderHeroFace");
    BB_heroGreenBar = widget<eng::Image>(BBCanvas, "BB_LifeBarHero");
    BB_heroRedBar = widget<eng::Image>(BBCanvas, "BB_LifeBarHeroRed");
    BB_CollectionImg = widget<eng::Image>(BBCanvas, "BB_Item");
    BB_MapDock = widget<eng::Image>(BBCanvas, "BB_MapDock");
    BB_Arrow = widget<eng::Image>(BBCanvas, "BB_Arrow");
    // The arrow, the heroine's face and the map item are each bound as a picture and as a
    // rectangle, so a change of picture and a change of place reach the same object.
    BB_mapArrowRect = widget<eng::RectTransform>(BBCanvas, "BB_Arrow");
    BB_HeroineFace = widget<eng::Image>(BBCanvas, "BB_HeroineFace");
    BB_heroineFaceRect = widget<eng::RectTransform>(BBCanvas, "BB_HeroineFace");
    BB_MapCollection = widget<eng::Image>(BBCanvas, "BB_CollectionItem");
    BB_ItemRect = widget<eng::RectTransform>(BBCanvas, "BB_CollectionItem");
    BB_HeroFace = widget<eng::Image>(BBCanvas, "BB_HeroFace");
    BB_Tick = widget<eng::Image>(BBCanvas, "BB_TickMark");
    GreyLayForDemo = widget<eng::Image>(BBCanvas, "GreyLay");
    // The demonstration's parts are hidden by their widgets' enabled flags while their objects
    // stay active. Showing one therefore means setting enabled, and HS_BringBackDemoTapToCont
    // hides them again the same way.
    GreyLayForDemo->enabled = false;
    ArrowPicForDemo = widget<eng::Image>(BBCanvas, "ArrowPic");
    ArrowPicForDemo->enabled = false;
    BringBackDemoBlue = widget<eng::Image>(BBCanvas, "BringBackDemo");
    BringBackDemoBlue->enabled = false;
    SeeMaptxt = widget<eng::Text>(BBCanvas, "BringBackDemo/SeeMap");
    SeeMaptxt->enabled = false;
    BBDemo_TapToContinueTxt = widget<eng::Text>(BBCanvas, "GreyLay/TapToContinue");
    // Disabling the grey layer's image does not disable the text on its child object, so this text
    // needs its own flag cleared. The tap handler reads that flag to tell whether the prompt is
    // up.
    BBDemo_TapToContinueTxt->enabled = false;
    TalkCloud = widget<eng::Image>(BBCanvas, "TalkCloud");
    TalkingTxt = widget<eng::Text>(BBCanvas, "TalkCloud/TalkTxt");
    // Registered as number 5, after the three collection counters.
    CanvasManager::addCanvas(BBCanvas);
}

void KRX_GameView::bindChallenge() {
    ChallengeMsnCanvas = createCanvas("ChallengeMissionCanvas", "ChallengeMissionCanvas", true);
    // The lookup stays inside the given canvas, so "CoinCount", "TintImage" and "CoinImage" here
    // are other objects than the chase HUD's children of the same names.
    ChallengeCoinCount = widget<eng::Text>(ChallengeMsnCanvas, "CoinCount");
    ChallengeMsnCount = widget<eng::Text>(ChallengeMsnCanvas, "ChallengeCount");
    ChallengeMsnTag = widget<eng::Image>(ChallengeMsnCanvas, "ChallengeTag");
    ChallengeMsnImg = widget<eng::Image>(ChallengeMsnCanvas, "ChallengeImg");
    ChallengeCoinTintImg = widget<eng::Image>(ChallengeMsnCanvas, "TintImage");
    ChallengeCoinImage = widget<eng::Image>(ChallengeMsnCanvas, "CoinImage");
    CanvasManager::addCanvas(ChallengeMsnCanvas);
}

void KRX_GameView::bindWordFinding() {
    WordFindingCanvas = createCanvas("WordFindingCanvas", "WordFindingCanvas", true);
    for (int i = 0; i < kFlyingLetters; ++i) {
        // These names count from zero, "Char_0" first, while the docks and words below count from
        // one. Each letter's object starts hidden.
        WordFindingPickupText[i] = childOf(WordFindingCanvas, "Char_" + std::to_string(i));
        WordFindingPickupText[i]->setActive(false);
    }
    WF_Header = widget<eng::Image>(WordFindingCanvas, "WF_Header");
    WF_HeroFace = widget<eng::Image>(WordFindingCanvas, "WF_HeroFace");
    WF_LifeBarHero = widget<eng::Image>(WordFindingCanvas, "WF_LifeBarHero");
    WF_LifeBarHeroRed = widget<eng::Image>(WordFindingCanvas, "WF_LifeBarHeroRed");
    WordDocksParentRect = widget<eng::RectTransform>(WordFindingCanvas, "WordDocksGroup");
    // The array holds pointers to the members, so the loop fills the members themselves: docks[0]
    // points at wd1, which receives "WordDocksGroup/WordDock1", and docks[6] at wd7, which
    // receives "WordDock7".
    std::array<eng::Ref<eng::Image>*, 7> docks = {&wd1, &wd2, &wd3, &wd4, &wd5, &wd6, &wd7};
    for (size_t i = 0; i < docks.size(); ++i)
        *docks[i] = widget<eng::Image>(WordFindingCanvas, "WordDocksGroup/WordDock" + std::to_string(i + 1));
    WF_HeroLifePercent = widget<eng::Text>(WordFindingCanvas, "WF_HeroLifePercent");
    WF_NickName = widget<eng::Text>(WordFindingCanvas, "WF_NickName");
    WF_Heading = widget<eng::Text>(WordFindingCanvas, "WF_Heading");
    WF_TimeCount = widget<eng::Text>(WordFindingCanvas, "WF_TimeCount");
    // The same scheme as for the docks: YellowWord1 receives "WordDocksGroup/Word1", and so on up
    // to the seventh.
    std::array<eng::Ref<eng::Text>*, 7> words = {&YellowWord1, &YellowWord2, &YellowWord3, &YellowWord4,
                                                 &YellowWord5, &YellowWord6, &YellowWord7};
    for (size_t i = 0; i < words.size(); ++i)
        *words[i] = widget<eng::Text>(WordFindingCanvas, "WordDocksGroup/Word" + std::to_string(i + 1));
    // Hidden by their objects: a word mission's set-up shows as many docks and letters as the word has.
    for (size_t i = 0; i < WordDocks.size(); ++i) {
        // WordDocks gives indexed access to the images already bound to wd1 to wd7. The loop runs
        // to its size but reads docks, so WordDocks must not have more than seven entries.
        WordDocks[i] = *docks[i];
        WordDocks[i]->object().setActive(false);
    }
    for (size_t i = 0; i < YellowTextAry.size(); ++i) {
        YellowTextAry[i] = *words[i];
        // The colour is set while the letter is still hidden, so a letter shown later starts out
        // grey. YellowTextAry, too, must not be longer than the seven words.
        YellowTextAry[i]->color = kUncollectedLetter;
        YellowTextAry[i]->object().setActive(false);
    }
    CanvasManager::addCanvas(WordFindingCanvas);
}

void KRX_GameView::bindPowersAndPause() {
    SplPowerShowingCanvas = createCanvas("OneSplPowerTimeCanvas", "SplPowerShowingCanvas", true);
    // The position in this list ties an icon, its time text and its rectangle together: index 0
    // fills SplPowerIcon1, SplPowerTimeText1 and SplPowerIcon1Rect. The three arrays below must
    // keep the same order and length.
    constexpr std::array<const char*, 3> kIcons = {"ParentObj/OneSplPowerIcon", "ParentObj/TwoSplPowerIcon",
                                                   "ParentObj/ThreeSplPowerIcon"};
    std::array<eng::Ref<eng::Image>*, 3> icons = {&SplPowerIcon1, &SplPowerIcon2, &SplPowerIcon3};
    std::array<eng::Ref<eng::Text>*, 3> times = {&SplPowerTimeText1, &SplPowerTimeText2, &SplPowerTimeText3};
    std::array<eng::Ref<eng::RectTransform>*, 3> rects = {&SplPowerIcon1Rect, &SplPowerIcon2Rect, &SplPowerIcon3Rect};
    for (size_t i = 0; i < kIcons.size(); ++i) *icons[i] = widget<eng::Image>(SplPowerShowingCanvas, kIcons[i]);
    // The time is a text on the icon or below it, while the picture and the rectangle must be on
    // the icon itself.
    for (size_t i = 0; i < kIcons.size(); ++i) *times[i] = firstText(SplPowerShowingCanvas, kIcons[i]);
    for (size_t i = 0; i < kIcons.size(); ++i) *rects[i] = widget<eng::RectTransform>(SplPowerShowingCanvas, kIcons[i]);
    CanvasManager::addCanvas(SplPowerShowingCanvas);

    PauseButtonCanvas = createCanvas("PauseButtonCanvas", "PauseButtonCanvas", true);
    PauseBtnInGameScreen = widget<eng::Button>(PauseButtonCanvas, "PauseBtn");
    // Registered as number 9; the hand-tap canvas has to be the next one added.
    CanvasManager::addCanvas(PauseButtonCanvas);
}

// The map, the screens, popups and alerts, and the hand-tap canvas that the registry takes among them.
void KRX_GameView::bindScreens() {
    // The map canvas is created before the hand-tap canvas but is not registered, so it uses up no
    // registry number.
    MapScreenCanvas = createCanvas("MapScreenCanvas", "MapScreenCanvas", true);
    HandTapCanvas = createCanvas("HandTapAnimation", "HandTapCanvas", true);
    HandTapParent = widget<eng::RectTransform>(HandTapCanvas, "HandTapParent");
    // This takes number 10 and is the last registration. FPSCanvas, number 11, stays outside the
    // list, so getCanvas returns null for it.
    CanvasManager::addCanvas(HandTapCanvas);
    MenuScreenCanvas = createCanvas("MenuScreenCanvas", "MenuScreenCanvas", true);
    HomeScreenCanvas = createCanvas("HomeScreenCanvas", "HomeScreenCanvas", true);
    ShopScreenCanvas = createCanvas("ShopScreenCanvas", "ShopScreenCanvas", true);
    // The shop's own behaviour hides its canvas when it is created.
    NoInternetConnectionAlert = createCanvas("NoInternetConnectionAlert", "NoInternetConnectionAlert", false);
    // The clip player sits on "MasterObj", not on the canvas root. HS_CloseNoInternetAlert plays
    // the disappearing clip on it and leaves the canvas active until the delay has passed.
    noInternetAnim = widget<eng::ClipAnimation>(NoInternetConnectionAlert, "MasterObj");
    noInternetAlert_Heading = widget<eng::Text>(NoInternetConnectionAlert, "MasterObj/Heading1");
    noInternetAlert_Description = widget<eng::Text>(NoInternetConnectionAlert, "MasterObj/Heading2");
    AllShareAlert = createCanvas("AllShareCanvas", "AllShareCanvas", true);
    MoreGamesCanvas = createCanvas("MoreGamesCanvas", "MoreGamesCanvas", true);
    SettingsCanvas = createCanvas("SettingsCanvas", "SettingsCanvas", true);
    EditNickNameCanvas = createCanvas("EditNickNameCanvas", "EditNickNameCanvas", true);
    LeaderBoardCanvasAlert = createCanvas("LeaderBoardCanvasAlert", "LeaderBoardCanvasAlert", true);
    NoMoreLivesCanvas = createCanvas("NoMoreLivesCanvas", "NoMoreLivesCanvas", true);
    DailyChallengeScreenCanvas = createCanvas("DailyChallengeScreenCanvas", "DailyChallengeScreenCanvas", true);
    StartupAlertCanvas = createCanvas("StartUpAlertCanvas", "StartupAlertCanvas", true);
    AskFriendsCanvas = createCanvas("AskFriendsCanvas", "AskFriendsCanvas", true);
    SendLifeCanvas = createCanvas("SendLifeCanvas", "SendLifeCanvas", true);
    MailBoxCanvas = createCanvas("MailBoxCanvas", "MailBoxCanvas", true);
    // This call has to stay between the mailbox and the pause alert: creating the toast hides the
    // mailbox canvas, and creating the pause alert hides the achievement alert.
    bindToastAndAchievement();
    PauseAlertCanvas = createCanvas("PauseAlertCanvas", "PauseAlertCanvas", true);
    MissionInfoCanvas = createCanvas("MissionInfoCanvas", "MissionInfoCanvas", true);
    TutorialHandTapCanvas = createCanvas("TutorialHandTapCanvas", "TutorialHandTapCanvas", true);
    RateItAlertCanvas = createCanvas("RateItAlertCanvas", "RateItAlertCanvas", true);
    SaveMeAlertCanvas = createCanvas("SaveMeAlertCanvas", "SaveMeAlertCanvas", true);
    MissionEndCanvas = createCanvas("MissionEndCanvas", "MissionEndCanvas", true);
    ChaseEndCanvas = createCanvas("ChaseEndCanvas", "ChaseEndCanvas", true);
    ChaseTapToContinue = createCanvas("ChaseTapToContinue", "ChaseTapToContinue", true);
    DistanceExceedCanvas = createCanvas("DistanceExceedCanvas", "DistanceExceedCanvas", true);
    PickupAnimCanvas = createCanvas("PickupAnimCanvas", "PickupAnimCanvas", true);
    // No later creation follows to hide this canvas, so it is hidden here.
    PickupAnimCanvas->setActive(false);
    // Until the shop's behaviour hides its own canvas, nothing else would.
    if (ShopScreenCanvas->activeSelf()) ShopScreenCanvas->setActive(false);
}

// The toast hides itself right after it is named; the achievement alert then needs nothing hidden first.
void KRX_GameView::bindToastAndAchievement() {
    ToastCanvas = createCanvas("ToastCanvas", "ToastCanvas", true);
    // The canvas is already inactive when its text is looked up, so the binding relies on find
    // reaching children of an inactive canvas.
    ToastCanvas->setActive(false);
    Tst_Text = widget<eng::Text>(ToastCanvas, "ToastBg/Tst_Txt");
    // Start_Toast enables the text again once it has set the words.
    Tst_Text->enabled = false;
    // The last argument is false because the toast, the canvas made just before, is already
    // hidden.
    AchievementAlertCanvas = createCanvas("AchievementAlertCanvas", "AchievementAlertCanvas", false);
    A_DescriptionTxt = widget<eng::Text>(AchievementAlertCanvas, "ParentObj/AchievementBg/A_Description");
    // Both texts are disabled in addition to the canvas, so activating the canvas alone would show
    // no wording.
    A_DescriptionTxt->enabled = false;
    AchievementTitleTxt = widget<eng::Text>(AchievementAlertCanvas, "ParentObj/AchievementBg/AchievementTitle");
    AchievementTitleTxt->enabled = false;
}

// Fills four lists in KRX_Constants: two of resource paths, which need no hero, and two of
// pictures copied from the hero controller. Each list is assigned afresh first, so a second call
// replaces the entries and does not add to them.
void KRX_GameView::loadAllCollectionImages() {
    constexpr int kCollectionItems = 9;
    // Entry i becomes the common path followed by i, so entry 4 ends in "4".
    KRX_Constants::collectionItemsImg.assign(kCollectionItems, "");
    for (int i = 0; i < kCollectionItems; ++i)
        KRX_Constants::collectionItemsImg[i] =
            std::string(KRX_Constants::Path_CollectionItemsImages) + std::to_string(i);
    // By bring-back item (hat, cooler, ring, pendant, carcanet, torc, necklace): its collection picture.
    constexpr std::array<int, 7> kBringBackPicture = {4, 5, 3, 2, 6, 7, 8};
    // The collection paths must already be filled, since each entry here copies one of them: item
    // 0, the hat, takes collectionItemsImg[4], and item 6, the necklace, takes
    // collectionItemsImg[8].
    KRX_Constants::BringBackItemsImg.assign(kBringBackPicture.size(), "");
    for (size_t j = 0; j < kBringBackPicture.size(); ++j)
        KRX_Constants::BringBackItemsImg[j] = KRX_Constants::collectionItemsImg[kBringBackPicture[j]];
    // The pictures themselves come with the scene, on the hero controller: the multiple collection's HUD
    // and the collected items' fly-ins take them from here.
    KRX_Constants::CanvasBringBack.assign(kBringBackPicture.size(), nullptr);
    // Both picture lists get their full length, with null entries, before the hero is tested.
    // Without a hero the indexes 0 to 6 and 0 to 8 are still in range, but the entries are null
    // and a reader must expect that.
    KRX_Constants::CanvasCollectionImg.assign(kCollectionItems, nullptr);
    if (!pHero) return;
    // The copy stops at the shorter list. If the hero carried five pictures, entries 5 and 6 would
    // stay null.
    for (size_t j = 0; j < kBringBackPicture.size() && j < pHero->CanvasBringBack.size(); ++j)
        KRX_Constants::CanvasBringBack[j] = pHero->CanvasBringBack[j];
    // The same limit applies to the nine collection pictures, which are copied index for index
    // with no mapping.
    for (size_t i = 0; i < size_t(kCollectionItems) && i < pHero->CanvasCollectionImg.size(); ++i)
        KRX_Constants::CanvasCollectionImg[i] = pHero->CanvasCollectionImg[i];
}
