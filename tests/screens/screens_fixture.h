/*
 * Lists the child paths of seven screens and turns such a list into a live object tree that a
 * screen component can search. A derived fixture calls startGame first, which publishes the hero
 * through a static pointer and loads the texts, then buildCanvas with one of the lists. It then
 * adds the components its screen needs beyond the common three, and the screen itself last. After
 * that, part, text and shown read the tree back by the same slash-separated paths.
 */
#pragma once
// A small game for the screens' tests: the engine with a fresh profile, a hero controller whose start-up
// does not run, a lives counter, English texts, and canvases built in code with just the children each
// screen looks up (every part carries a rectangle, an image and a text, so any lookup finds its kind).

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "core/constants.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"

namespace screentest {

// Paths are relative to the canvas root. A parent needs no entry of its own: buildCanvas makes
// each missing piece on the way, so ChaseBtn comes from "ChaseBtn/Label" and is reused for
// "ChaseBtn/ChaseNewIMG".
inline const std::vector<std::string> kHomeParts = {"ChaseBtn/Label",
                                                    "ChaseBtn/ChaseNewIMG",
                                                    "Missions",
                                                    "DailyChallengeBtn",
                                                    "MoreGames/MoreGamesNewIMG",
                                                    "LuckyWheel_Icon",
                                                    "LuckyWheelCnt",
                                                    "WatchVideo",
                                                    "HS_KeyCount",
                                                    "HS_CoinCount",
                                                    "LifeIcon/LifeCount",
                                                    "Shop_Icon",
                                                    "menu_Icon",
                                                    "LuckyWheenAnimImg",
                                                    "HandTapAnimationDailyChal",
                                                    "HandTapAnimationMission",
                                                    "HandTapAnimationChase",
                                                    "HandTapAnimationLuckyWheel",
                                                    "UnlockToast",
                                                    "ChaseUnlockedAlert",
                                                    "LeaderBoardAnimObj",
                                                    "LeaderBoardTint",
                                                    "UpdateAlert/UpdateBg/TitleTxt",
                                                    "UpdateAlert/UpdateBg/OkBtn",
                                                    "ExitAlert/Text",
                                                    "ExitAlert/Ok",
                                                    "ExitAlert/Cancel",
                                                    "mailbox/MailBoxBGImage/MailBoxCount",
                                                    "FB_Icon_Logged/HeartImg",
                                                    "FB_Icon_NotLogged",
                                                    "AllShare",
                                                    "Achievement",
                                                    "HomePanel"};

// Only the slash separates pieces, so a name may hold a space: "AboutTab/BG/Scroll
// View/Viewport/Content" becomes five nested objects.
inline const std::vector<std::string> kMenuParts = {"MoveLeft",
                                                    "MoveRight",
                                                    "BuyBut/Price",
                                                    "BuyBut/Icon",
                                                    "BuyBut/Description",
                                                    "LifeImgBtn",
                                                    "KeyImgBtn",
                                                    "CoinImgBtn",
                                                    "LeaderBoardBG/LeaderboardAnimObj",
                                                    "LeaderBoardBG/LeaderBoardTint",
                                                    "AboutTab/BG/Scroll View/Viewport/Content",
                                                    "PrivacyWebView"};

// Composes 21 paths: four fixed ones, eleven for the rows of the settings page and six language
// entries. The parts named Toggle get no toggle component from buildCanvas; a test that needs one
// adds it.
inline std::vector<std::string> settingsParts() {
    std::vector<std::string> p = {"MasterObj/BG/Settings", "LanguageTab/BG/Heading", "LanguageTab/OkButton",
                                  "LanguageTab/LoadingBG"};
    // Entries with the same first piece end up under one row object, so Music/Text and
    // Music/Toggle are siblings.
    for (const char* row :
         {"Music/Text", "Music/Toggle", "Sound/Text", "Sound/Toggle", "Notification/Text", "Notification/Toggle",
          "Edit Name/Text", "Languages/Text", "FB/Text", "FB/HeartIMG", "RestorePurchase/Text"})
        p.push_back(std::string("MasterObj/BG/LayoutGroup/") + row);
    // The entries are named 0 to 5, so a test can turn a language number straight into a path, as
    // 4 into "LanguageTab/BG/LayoutGroup/4". Listing the label creates the numbered parent as
    // well.
    for (int i = 0; i < 6; ++i) p.push_back("LanguageTab/BG/LayoutGroup/" + std::to_string(i) + "/Label");
    return p;
}

// The four paths share one MasterObj, made by the first and reused by the rest; hiding it hides
// them all.
inline const std::vector<std::string> kNickNameParts = {"MasterObj/InputField/Placeholder", "MasterObj/Button",
                                                        "MasterObj/Heading", "MasterObj/HandTapAnimationNickName"};

// Gives 73 paths: 15 fixed, 9 tab captions, 40 labels in the caught list, 4 lists and 5 dots.
inline std::vector<std::string> chaseEndParts() {
    std::vector<std::string> p = {
        "DistanceTxt",      "DistanceCountTxt", "MetersTxt",       "ScoreTxt",
        "ScoreCountTxt",    "KeyCnt/KeyTxt",    "LifeCnt/LifeTxt", "CoinCntWatchVideo/CoinTextWatchVideo",
        "CoinCnt/CoinText", "DotimageInList",   "FConnectBtn",     "FInviteBtn/lifeImg",
        "RetryBtn",         "Connection",       "Loading"};
    // Each prefix ends inside a name, not at a slash, so "LB_Caught/C_" and "FriendsTxt" give
    // "LB_Caught/C_FriendsTxt". Every one of the three tabs gets all three captions.
    for (const char* h : {"LB_Frnds/F_", "LB_TopChase/T_", "LB_Caught/C_"})
        for (const char* t : {"FriendsTxt", "TopChaseTxt", "CaughtTxt"}) p.push_back(std::string(h) + t);
    // Rows count from 1 to 10, but the 1 that ends each label is fixed: the seventh row holds
    // "CaughtList7/AttemptTxt1", not AttemptTxt7.
    for (int n = 1; n <= 10; ++n)
        for (const char* t : {"AttemptTxt1", "CatchTxt1", "AttemptCnt1", "CatchCnt1"})
            p.push_back("CaughListScroll/Contents/CaughtList" + std::to_string(n) + "/" + t);
    // Lists and dots count from 1 too, and there is one dot more than there are lists.
    for (int n = 1; n <= 4; ++n) p.push_back("List" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) p.push_back("DotList" + std::to_string(n));
    return p;
}

// Gives 50 paths. It can't stand in for chaseEndParts, although many names agree: the picture
// below FInviteBtn is LifeIcon here and lifeImg there, and the rows are built differently.
inline std::vector<std::string> missionEndParts() {
    std::vector<std::string> p = {"LB_Frnds/F_FriendsTxt",
                                  "LB_Frnds/F_WorldTxt",
                                  "LB_World/W_FriendsTxt",
                                  "LB_World/W_WorldTxt",
                                  "KeyCnt/KeyTxt",
                                  "LifeCnt/LifeTxt",
                                  "CoinCntWatchVideo/CoinTextWatchVideo",
                                  "CoinCnt/CoinText",
                                  "DotimageInList",
                                  "MissionFailed",
                                  "ScoreMissionCompleted",
                                  "TotalScoreTxt",
                                  "TotalScoreCountTxt",
                                  "GreyStars",
                                  "Star1",
                                  "Star2",
                                  "Star3",
                                  "SkipBtn/Skip",
                                  "Home",
                                  "Retry",
                                  "NextMsn",
                                  "FConnectBtn/LifeIcon",
                                  "FConnectBtn/LoginToContinue",
                                  "FConnectBtn/FConnectTxt",
                                  "FInviteBtn/LifeIcon",
                                  "FInviteBtn/FInviteTxt",
                                  "RetryBtn/retryTxt",
                                  "Connection",
                                  "Loading"};
    // Here the row number appears twice, in the parent and in the child, as in "List3/Name3"; the
    // rows of the chase list keep a fixed 1 instead.
    for (int n = 1; n <= 4; ++n)
        for (const char* t : {"Image", "Name", "Rank", "Score"})
            p.push_back("List" + std::to_string(n) + "/" + t + std::to_string(n));
    for (int n = 1; n <= 5; ++n) p.push_back("DotList" + std::to_string(n));
    return p;
}

// Gives 20 paths, with a single day tab named 0. A test of a second tab would have to add the same
// twelve children under "Contents/1".
inline std::vector<std::string> dailyParts() {
    std::vector<std::string> p = {"BG_Orange/DC_Heading", "LuckyBg/WheelCnt", "CoinBg/CoinCnt", "LifeBg/LifeCnt",
                                  "LuckyBg/LuckyWheel",   "CoinBg/Coin",      "LifeBg/Heart",   "DailyBackButton"};
    for (const char* t : {"ChallengeName", "Days", "Play/PlayText", "Play/PlayImg", "Claim/ClaimText",
                          "Claim/ClaimRewardCount", "Claim/ClaimImg", "Claimed", "TintLeft", "TintRight",
                          "NextTabOpenTime/Next_DC_Time", "NextTabOpenTime/ComeBackLater"})
        p.push_back(std::string("DailyChallengesScroll/Contents/0/") + t);
    return p;
}

// Leaves SetUp to the derived fixture, which calls startGame there before it builds a canvas.
class ScreensTest : public coretest::CoreTest {
protected:
    // The engine, the hero controller reachable from the game view, a full lives counter, English texts.
    void startGame() {
        // The translation file is handed over under its asset path, so the texts come from the
        // real source file although the rest of the assets is not given here.
        start({{"Info/TranslationDATAS.xml", coretest::readSource("assets/Info/TranslationDATAS.xml")}});
        // Set by hand because the hero's start-up does not run; code that reaches the hero through
        // the game view depends on it.
        KRX_GameView::pHero = &hero();
        // setLives writes through this pointer, so it must exist before a test changes the count.
        hero().pKRx_LifeCalc = std::make_shared<KRX_LifeCalc>(25, 3.0f, KRX_Constants::playerPref_currentLifeCount,
                                                              KRX_Constants::playerPref_LifeLastAddedTime);
        // Comes after start, which supplies the translation file.
        hero().MultiLanguageDataSel();
    }
    // Needs startGame first. It writes the count as given, with no limit applied and nothing
    // stored in the preferences here.
    void setLives(int lives) { hero().pKRx_LifeCalc->nCurLifeCount = lives; }

    // A root canvas at that drawing order with the given child paths below it.
    eng::Object* buildCanvas(const std::string& name, const std::vector<std::string>& parts, int order = 50) {
        // Nothing in this fixture destroys the tree; the caller gets a plain pointer to its root.
        eng::Object* root = eng::Object::create(name);
        root->add<eng::RectTransform>();
        root->add<eng::Canvas>()->sortingOrder = order;
        // Walks each path down from the root, creating what is missing. The order of the paths
        // decides the order in which siblings are made.
        for (const std::string& path : parts) {
            eng::Object* at = root;
            size_t from = 0;
            // For "LanguageTab/OkButton" the first round finds the slash at 11 and takes
            // LanguageTab, then goes on from 12; the second finds no slash, takes OkButton and
            // leaves through the break.
            while (from <= path.size()) {
                size_t slash = path.find('/', from);
                std::string piece = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
                eng::Transform* next = at->transform().find(piece);
                // A hit counts only if it is a direct child of the current object. Otherwise a new
                // child is made here, so the tree has exactly the shape that the path spells, and
                // a prefix met again is not doubled.
                if (!next || next->parent() != &at->transform()) {
                    eng::Object* o = eng::Object::create(piece);
                    o->transform().setParent(&at->transform(), false);
                    o->add<eng::RectTransform>();
                    o->add<eng::Image>();
                    o->add<eng::Text>();
                    next = &o->transform();
                }
                at = &next->object();
                if (slash == std::string::npos) break;
                from = slash + 1;
            }
        }
        return root;
    }
    // Throws on an unknown path, naming it, so a misspelt path fails the test instead of handing a
    // null pointer to text or shown. Hidden parts are found as well, which shown relies on to
    // answer false for them.
    eng::Object* part(eng::Object* root, const std::string& path) {
        eng::Transform* t = root->transform().find(path);
        if (!t) throw std::runtime_error("no part " + path);
        return &t->object();
    }
    // Every part made by buildCanvas has a text. For an object without one the result is null.
    eng::Text* text(eng::Object* root, const std::string& path) { return part(root, path)->get<eng::Text>(); }
    // False as soon as any parent is hidden, the canvas included, even if the part itself is
    // switched on.
    bool shown(eng::Object* root, const std::string& path) { return part(root, path)->activeInHierarchy(); }

    // Plays a whole key stroke over two frames, so that the screens get one frame with the key
    // down and one after it came up.
    void releaseBack() {
        eng::Input::pushKey(eng::Key::Back, true);
        frames(1);
        eng::Input::pushKey(eng::Key::Back, false);
        frames(1);
    }
};

}  // namespace screentest
