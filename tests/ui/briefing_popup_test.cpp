// The mission briefing: what it shows for each kind of mission, the tap that starts the run a second later
// (as a tutorial run for the first levels), and the back key that returns to where the level was chosen.

#include <string>

#include "core/constants.h"
#include "missions/missions.h"
#include "shell_fixture.h"
#include "ui/mission_info_script.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

using V = KRX_GameView;

class Briefing : public ShellTest {
protected:
    // Opens the briefing of a level (from 0) as its map sign or daily-challenge tab does.
    void open(int level, bool daily = false) {
        boot();
        untilHome();
        V::bDailyChallenge = daily;
        V::mission_ButtonEvents(level);
        ASSERT_EQ(V::nScreenMode, Screen_MissionInfoScreen);
        ASSERT_TRUE(shown(V::MissionInfoCanvas));
        script = V::MissionInfoCanvas->get<MissionInfoScript>();
        ASSERT_TRUE(script);
    }
    eng::Object* part(const char* name) { return popup::findNamed(*V::MissionInfoCanvas, name); }
    bool partShown(const char* name) {
        eng::Object* o = part(name);
        return o && o->activeInHierarchy();
    }
    std::string caption(const char* panel, const char* name) {
        eng::Object* p = part(panel);
        eng::Text* t = p ? popup::textNamed(*p, name) : nullptr;
        return t ? t->text : "<none>";
    }
    // Lets the slide-in end, taps, and steps until the popup has gone.
    void tapThrough() {
        seconds(1.2);
        script->HS_TapToContinue();
        for (int i = 0; i < 120 && shown(V::MissionInfoCanvas); ++i) frames(1);
    }
    void releaseBack() {
        eng::Input::pushKey(eng::Key::Back, true);
        frames(1);
        eng::Input::pushKey(eng::Key::Back, false);
        frames(1);
    }

    MissionInfoScript* script = nullptr;
};

}  // namespace

TEST_F(Briefing, ATapDuringTheSlideInIsIgnoredAndTheRunStartsOneSecondAfterTheNextTap) {
    open(4);
    frames(2);
    script->HS_TapToContinue();  // the popup is still sliding in
    seconds(1.2);
    EXPECT_EQ(V::nScreenMode, Screen_MissionInfoScreen);
    EXPECT_TRUE(partShown("TapToContinue"));
    EXPECT_EQ(caption("MasterObj", "TapToContinue"), KRX_Constants::Tap + "...");
    EXPECT_FALSE(partShown("HandTapMissionInfo"));
    seconds(2);
    EXPECT_TRUE(partShown("HandTapMissionInfo"));

    script->HS_TapToContinue();
    EXPECT_FALSE(partShown("TapToContinue"));
    EXPECT_FALSE(partShown("HandTapMissionInfo"));
    seconds(0.9);
    EXPECT_EQ(V::nScreenMode, Screen_MissionInfoScreen);
    for (int i = 0; i < 30 && V::nScreenMode == Screen_MissionInfoScreen; ++i) frames(1);
    EXPECT_EQ(V::nScreenMode, Screen_GameScreen);
    EXPECT_FALSE(shown(V::MissionInfoCanvas));
    // The mission clock starts with a second already gone.
    EXPECT_EQ(hero->dMissionStrtTime, eng::Time::time() - 1.0);
    EXPECT_TRUE(KRX_Hero::bMissionIntro);
}

// Taps keep coming while the popup slides away: none of them puts the run's start off.
TEST_F(Briefing, TapsDuringTheSlideOutDoNotPutTheStartOff) {
    open(4);
    seconds(1.2);
    script->HS_TapToContinue();
    int frame = 0;
    for (; frame < 180 && V::nScreenMode == Screen_MissionInfoScreen; ++frame) {
        frames(1);
        script->HS_TapToContinue();
    }
    EXPECT_EQ(V::nScreenMode, Screen_GameScreen);
    EXPECT_LE(frame, 62);  // one second of frames after the first tap, and a frame's slack
}

struct StartCase {
    int level;
    bool daily;
    int mode;
};

class BriefingStart : public Briefing, public testing::WithParamInterface<StartCase> {};

TEST_P(BriefingStart, TheFirstFourLevelsStartAsTutorialsUnlessPlayedAsADailyChallenge) {
    const StartCase c = GetParam();
    open(c.level);
    V::bDailyChallenge = c.daily;  // the level's own set-up, played under the challenge's rules
    tapThrough();
    EXPECT_EQ(V::nScreenMode, c.mode);
    if (c.mode == Screen_Tutorial) {
        EXPECT_EQ(V::nArrowAnimType, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BriefingStart,
                         testing::Values(StartCase{3, false, Screen_Tutorial}, StartCase{4, false, Screen_GameScreen},
                                         StartCase{3, true, Screen_GameScreen}),
                         [](const testing::TestParamInfo<StartCase>& i) {
                             return "Level" + std::to_string(i.param.level) + (i.param.daily ? "Daily" : "");
                         });

class BriefingBack : public Briefing, public testing::WithParamInterface<bool> {};

TEST_P(BriefingBack, TheBackKeyReturnsToTheMapOrTheDailyChallenges) {
    const bool daily = GetParam();
    open(5);
    V::bDailyChallenge = daily;
    hero->nLastLoadedLevel = 6;
    frames(2);
    releaseBack();  // still sliding in: nothing
    EXPECT_EQ(V::nScreenMode, Screen_MissionInfoScreen);
    seconds(1);
    releaseBack();
    EXPECT_FALSE(shown(V::MissionInfoCanvas));
    EXPECT_EQ(V::nScreenMode, daily ? Screen_DailyChallenge : Screen_MapScreen);
    if (!daily) {
        EXPECT_EQ(hero->nLastLoadedLevel, 0);
    }
    seconds(2);  // nothing pending starts the run afterwards
    EXPECT_EQ(V::nScreenMode, daily ? Screen_DailyChallenge : Screen_MapScreen);
}

INSTANTIATE_TEST_SUITE_P(FromMapOrDaily, BriefingBack, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Daily" : "Map"; });

TEST_F(Briefing, ABringBackMissionStartsWithTheGoForItCloud) {
    open(4);
    hero->pMissionData->nMissionType = MT_BringBackHere;
    V::bBringBackAlert = false;
    tapThrough();
    ASSERT_EQ(V::nScreenMode, Screen_GameScreen);
    EXPECT_TRUE(V::bBringBackAlert);
    EXPECT_FALSE(V::bBringBackAlert_Alpha);
    EXPECT_EQ(V::sBringBackAlertText, KRX_Constants::GoForIt);
    EXPECT_EQ(V::sBringBackDemoText, KRX_Constants::MapToItem);
    EXPECT_EQ(V::fBringBack_Alert_StrtTime, float(eng::Time::time()));
}

// One panel at a time, filled from the mission: shown again with another record, the briefing rebuilds.
TEST_F(Briefing, ItShowsThePanelOfTheMissionsKindWithItsTextsAndTargets) {
    open(4);
    KRX_Missions& m = *hero->pMissionData;
    const char* panels[] = {"CatchRobber",      "FindWord",         "BringBack",
                            "DoubleCollection", "TripleCollection", "SingleCollection"};
    m.nCollectionInnerItemType = 2;
    m.nBringBackItemInnerType = 1;
    hero->nAIPlayerIndex = 2;  // the robber whose face a catch shows
    for (int k = 0; k < 3; ++k) {
        m.nMultipleCollectionDatas[k][MCD_ObjType] = 4 + k;
        m.nMultipleCollectionDatas[k][MCD_Target] = 7 + k;
    }
    auto at = [](const std::vector<eng::Sprite*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    struct Case {
        int kind;
        const char* picture;
        int kinds;  // of a multiple collection
        const char* panel;
        const char* captionName;
        std::string expected;
        const char* imageName;
        eng::Sprite* sprite;
    };
    const Case cases[] = {
        {MT_WordFinding, "Null", 0, "FindWord", "Word", "THIEF", nullptr, nullptr},
        {MT_Catching, "Null", 0, "CatchRobber", "CatchTxt", "the briefing", "AI_Face",
         at(hero->enemyFaceSprite, hero->nAIPlayerIndex)},
        {MT_MultipleCollection, "Images/CollectionItems/4", 3, "TripleCollection", "NumObj3", "9", "CollectImg3",
         at(script->CollecttionImage, 6)},
        {MT_MultipleCollection, "Images/CollectionItems/4", 2, "DoubleCollection", "NumObj2", "8", "CollectImg2",
         at(script->CollecttionImage, 5)},
        {MT_BringBackHere, "Images/CollectionItems/5", 0, "BringBack", "BringBackTxt", "the briefing", "BB_Img",
         at(hero->CanvasBringBack, 1)},
        {MT_Collection, "Images/CollectionItems/2", 0, "SingleCollection", "NumObj", "12", "CollectImg",
         at(script->CollecttionImage, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        m.nMissionType = c.kind;
        m.WordTobeFind = "THIEF";
        m.nTargetCount = 12;
        m.nNumOfMultipleCollection = c.kinds;
        V::MissionInfo = "the briefing";
        V::pMissionInfo_TextureName = c.picture;
        V::MissionInfoCanvas->setActive(false);
        V::MissionInfoCanvas->setActive(true);
        for (const char* p : panels) EXPECT_EQ(partShown(p), std::string(p) == c.panel) << p;
        if (c.imageName) {
            eng::Object* image = popup::findNamed(*part(c.panel), c.imageName);
            ASSERT_TRUE(image && image->get<eng::Image>());
            EXPECT_TRUE(c.sprite);
            EXPECT_EQ(image->get<eng::Image>()->sprite, c.sprite);
        }
        EXPECT_EQ(caption(c.panel, c.captionName), c.expected);
    }
}
