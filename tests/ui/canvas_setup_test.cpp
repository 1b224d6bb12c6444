// The canvases made at boot: all hidden, the HUD's eleven registered in slot order, the widgets bound and
// set as the HUD expects them before its first frame.

#include <cmath>

#include "core/constants.h"
#include "core/preference.h"
#include "missions/missions.h"
#include "shell_fixture.h"
#include "ui/canvas_manager.h"

namespace {

using V = KRX_GameView;

}  // namespace

// The handles are read right after boot(), so a canvas that is made only when first needed would
// fail here as null. Activity is checked on each canvas itself, so a hidden parent cannot stand in
// for a hidden canvas.
TEST_F(ShellTest, EveryCanvasStartsHiddenAndTheHudsElevenTakeTheirSlots) {
    boot();
    const std::vector<eng::Ref<eng::Object>> canvases = {V::GameCanvas,
                                                         view->CountDownCanvas,
                                                         V::Msn_SingleCollection,
                                                         V::Msn_DoubleCollection,
                                                         V::Msn_TripleCollection,
                                                         V::BBCanvas,
                                                         V::ChallengeMsnCanvas,
                                                         V::WordFindingCanvas,
                                                         V::SplPowerShowingCanvas,
                                                         V::PauseButtonCanvas,
                                                         V::MapScreenCanvas,
                                                         V::HandTapCanvas,
                                                         V::MenuScreenCanvas,
                                                         V::HomeScreenCanvas,
                                                         V::ShopScreenCanvas,
                                                         V::NoInternetConnectionAlert,
                                                         V::AllShareAlert,
                                                         V::MoreGamesCanvas,
                                                         V::SettingsCanvas,
                                                         V::EditNickNameCanvas,
                                                         V::LeaderBoardCanvasAlert,
                                                         V::NoMoreLivesCanvas,
                                                         V::DailyChallengeScreenCanvas,
                                                         V::StartupAlertCanvas,
                                                         V::AskFriendsCanvas,
                                                         V::SendLifeCanvas,
                                                         V::MailBoxCanvas,
                                                         V::ToastCanvas,
                                                         V::AchievementAlertCanvas,
                                                         V::PauseAlertCanvas,
                                                         V::MissionInfoCanvas,
                                                         V::TutorialHandTapCanvas,
                                                         V::RateItAlertCanvas,
                                                         V::SaveMeAlertCanvas,
                                                         V::MissionEndCanvas,
                                                         V::ChaseEndCanvas,
                                                         V::ChaseTapToContinue,
                                                         V::DistanceExceedCanvas,
                                                         V::PickupAnimCanvas};
    // Counts the list above, so that an entry cannot drop out of the check unnoticed.
    ASSERT_EQ(canvases.size(), 39u);
    for (const auto& c : canvases) {
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->activeSelf()) << c->name;
    }
    // The handle's name and the object's name differ for this one, so a search by the handle's
    // name would not find it.
    EXPECT_EQ(V::BBCanvas->name, "BringBackMissionCanvas");
    EXPECT_EQ(V::StartupAlertCanvas->name, "StartupAlertCanvas");
    EXPECT_EQ(V::HandTapCanvas->name, "HandTapCanvas");

    // The position here is the index that enableCanvas() and isCanvasEnabled() take. Map and menu
    // canvases have none: HandTapCanvas follows PauseButtonCanvas directly, at index 10. A canvas
    // registered out of turn would make the HUD switch the wrong one.
    const std::vector<eng::Object*> slots = {V::GameCanvas,           view->CountDownCanvas,   V::Msn_SingleCollection,
                                             V::Msn_DoubleCollection, V::Msn_TripleCollection, V::BBCanvas,
                                             V::ChallengeMsnCanvas,   V::WordFindingCanvas,    V::SplPowerShowingCanvas,
                                             V::PauseButtonCanvas,    V::HandTapCanvas};
    ASSERT_EQ(CanvasManager::canvasList.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(CanvasManager::canvasList[i].get(), slots[i]) << i;
    // An index without a canvas reads as not enabled instead of failing.
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(FPSCanvas));
}

TEST_F(ShellTest, TheHudWidgetsStartAsTheHudExpectsThem) {
    boot();
    for (auto* digit : {V::count3.get(), V::count2.get(), V::count1.get()}) EXPECT_FALSE(digit->activeSelf());
    // Only entries 0 to 3 hold a text; the fifth is checked below to be empty, so code that walks
    // the whole array has to allow for null.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(V::WordFindingPickupText[i]->activeSelf());
        // The fly-in places its letters from the canvas's bottom left.
        const auto* r = V::WordFindingPickupText[i]->get<eng::RectTransform>();
        ASSERT_TRUE(r);
        // With both anchors at (0, 0) a position counts from the parent's bottom left corner.
        // Centred anchors would shift every letter by half the parent's size.
        EXPECT_EQ(r->anchorMin, eng::Vec2(0, 0));
        EXPECT_EQ(r->anchorMax, eng::Vec2(0, 0));
    }
    EXPECT_FALSE(V::WordFindingPickupText[4]);
    // Docks and letters are hidden through their objects, unlike the ticks below, so showing one
    // means activating its object.
    for (auto& dock : V::WordDocks) EXPECT_FALSE(dock->object().activeSelf());
    for (auto& letter : V::YellowTextAry) {
        EXPECT_FALSE(letter->object().activeSelf());
        EXPECT_EQ(letter->color, eng::Color(0.5f, 0.5f, 0.5f, 1));
    }
    // The HUD shows these by their pictures alone, so their objects must be saved active.
    for (eng::Graphic* g :
         std::initializer_list<eng::Graphic*>{V::Double_Tick1, V::Double_Tick2, V::Triple_Tick1, V::Triple_Tick2,
                                              V::Triple_Tick3, V::BB_Tick, V::TalkCloud, V::TalkingTxt}) {
        EXPECT_TRUE(g->object().activeSelf()) << g->object().name;
        EXPECT_FALSE(g->enabled) << g->object().name;
    }
    // For these and the demo graphics after them only the widget's own switch is checked; nothing
    // is said of their objects.
    EXPECT_FALSE(V::Tst_Text->enabled);
    EXPECT_FALSE(V::A_DescriptionTxt->enabled);
    EXPECT_FALSE(V::AchievementTitleTxt->enabled);
    for (eng::Graphic* g : std::initializer_list<eng::Graphic*>{
             V::GreyLayForDemo, V::ArrowPicForDemo, V::BringBackDemoBlue, V::SeeMaptxt, V::BBDemo_TapToContinueTxt})
        EXPECT_FALSE(g->enabled);
    // The first text inside the dial, and the timers inside each power icon.
    EXPECT_EQ(V::distanceBetweenTxt->object().parent()->name, "MapDock");
    // Compared by address, so a timer inside another icon of the same name would not pass.
    EXPECT_EQ(V::SplPowerTimeText2->object().parent(), &V::SplPowerIcon2->object());
}

TEST_F(ShellTest, CollectionPicturesArePathsByItemAndBringBackItemsTakeTheirCollectionPicture) {
    boot();
    ASSERT_EQ(KRX_Constants::collectionItemsImg.size(), 9u);
    EXPECT_EQ(KRX_Constants::collectionItemsImg[0], "Images/CollectionItems/0");
    EXPECT_EQ(KRX_Constants::collectionItemsImg[8], "Images/CollectionItems/8");
    // The pairing follows no single offset, so the order must be kept: items 0 and 1 take pictures
    // 4 and 5, items 2 and 3 take 3 and 2 in falling order, and items 4 to 6 take 6 to 8.
    const std::vector<std::string> bringBack = {
        "Images/CollectionItems/4", "Images/CollectionItems/5", "Images/CollectionItems/3", "Images/CollectionItems/2",
        "Images/CollectionItems/6", "Images/CollectionItems/7", "Images/CollectionItems/8"};
    EXPECT_EQ(KRX_Constants::BringBackItemsImg, bringBack);
    // The pictures the multiple collection's HUD and the fly-ins show: none may be missing.
    ASSERT_EQ(KRX_Constants::CanvasBringBack.size(), 7u);
    for (eng::Sprite* picture : KRX_Constants::CanvasBringBack) EXPECT_NE(picture, nullptr);
    ASSERT_EQ(KRX_Constants::CanvasCollectionImg.size(), 9u);
    // The shared list must hold the very sprites the hero object has, index by index.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(KRX_Constants::CanvasCollectionImg[i], hero->CanvasCollectionImg.at(i)) << i;
    // Needed besides the comparison above, since two null entries would have compared equal.
    for (eng::Sprite* picture : KRX_Constants::CanvasCollectionImg) EXPECT_NE(picture, nullptr);
    // Robber faces carry their own index in the path, but hero faces go by display position, so
    // the number in a hero's path cannot be used as an index.
    EXPECT_EQ(KRX_Constants::AIPlayer_FacePicx[3], "AIPlayer/Materials/Faces/AIPlayer3");
    EXPECT_EQ(KRX_Constants::Hero_FacePicx[1], "HeroMaterials/face/hero6");  // display position 1 is hero 6
}

// The chase HUD and the word and bring-back headers show the playing hero's face, and follow a change of hero.
TEST_F(ShellTest, EveryRunHeaderShowsThePlayingHerosFace) {
    boot();
    // The first round selects the hero already playing, the second hero 2, and the headers must
    // match after each.
    for (int idx : {hero->nHeroIndex, 2}) {
        hero->changeCharacter(idx);
        eng::Sprite* face = hero->heroFaceSprites.at(size_t(idx));
        // Checked first, because a missing face would otherwise match a header that has no picture
        // either.
        ASSERT_NE(face, nullptr);
        for (const auto* widget : {&V::HeroFaceImg, &V::WF_HeroFace, &V::BB_HeaderHeroFace}) {
            ASSERT_TRUE(*widget);
            EXPECT_EQ((*widget)->sprite, face) << (*widget)->object().name << " " << idx;
        }
    }
}

// The set-up of a word mission shows the docks; the binding must leave nothing else hiding them.
TEST_F(ShellTest, AWordMissionShowsOneDockAndLetterForEachLetterOfItsWord) {
    boot();
    untilHome();
    constexpr int kWordLevel = 17;  // map level 18
    // Choosing the level loads its mission record and sets up the HUD, so the word can be read
    // only after this call.
    V::mission_ButtonEvents(kWordLevel);
    // Guards the level data the test leans on: if this level became another kind of mission, the
    // checks below would mean nothing.
    ASSERT_EQ(hero->pMissionData->nMissionType, MT_WordFinding);
    const std::string& word = hero->pMissionData->WordTobeFind;
    ASSERT_GE(word.size(), 3u);
    // Both switches count: an enabled widget on an inactive object is not drawn, nor is a disabled
    // one on an active object. Boot leaves these objects inactive, so the mission set-up has to
    // turn them on.
    auto visible = [](auto& w) { return w->object().activeSelf() && w->enabled; };
    for (size_t i = 0; i < V::WordDocks.size(); ++i) {
        // A word of five letters must show docks 0 to 4 and hide the rest; the letters share the
        // dock's index.
        EXPECT_EQ(visible(V::WordDocks[i]), i < word.size()) << i;
        EXPECT_EQ(visible(V::YellowTextAry[i]), i < word.size()) << i;
        if (i < word.size()) {
            EXPECT_EQ(V::YellowTextAry[i]->text, std::string(1, word[i]));
        }
    }
}

// On the shipped bring-back dial the arrow points at the marker it turns by, wherever the marker stands
// (the arrow's picture points up).
TEST_F(ShellTest, TheBringBackArrowPointsAtTheItemsMarker) {
    boot();
    hero->nGameMode = 1;
    hero->pMissionData->nMissionType = MT_BringBackHere;
    // The item is still to be fetched, so the arrow has the item's marker to turn to.
    hero->bHasPicked_BBitem = false;
    // Straight, right-angled and oblique directions on both sides of zero, so that a wrong sign or
    // a swapped axis shows up in at least one of them.
    for (float item : {0.0f, 90.0f, -135.0f, 170.0f}) {
        V::BB_mapItem = item;
        // One draw both places the marker and turns the arrow, so the two are read from the same
        // frame.
        V::draw_GameScreen();
        // The direction is taken from where the marker was really drawn, not from the angle set
        // above, so the check holds whatever way the dial maps angles to positions.
        const eng::Vec2 marker = V::BB_ItemRect->anchoredPosition;
        const float towardMarker = std::atan2(marker.y, marker.x) * eng::math::kRadToDeg;
        // Turned by 0 the picture points up, which is 90 degrees counted counter-clockwise from
        // the right, as atan2 counts. A turn of -90 gives 0, to the right.
        const float pointing = 90 + V::BB_mapArrowRect->object().transform().localEulerAngles().z;
        // The angles may differ by a full turn and still agree: 350 against -10 leaves 360, which
        // the remainder brings to 0. A plain difference would fail there.
        const float off = std::remainder(pointing - towardMarker, 360.0f);
        EXPECT_NEAR(off, 0, 1) << item;
    }
}
