/*
 * Tests buying and selecting characters, the carousel arrows and the scrolling credits. Two
 * numberings meet here: prices and the stored ownership string go by hero id, while
 * ready_character_idx, centre_character and playing_character hold carousel positions, and
 * Character_DisplayOrder links the two. Most of the state is static, so the fixture fills the
 * tables again before the manager is added. A test then sets the coins, centres a position and
 * calls the button handlers directly.
 */
#include "core/data_tables.h"
#include "core/hero.h"
#include "core/preference.h"
#include "screens/menu_screen.h"
#include "screens_fixture.h"
#include "ui/screen_modes.h"

namespace {

// Indexed by hero id, not by carousel position: position 1 shows hero 6, so its price is the
// seventh entry, 20000.
constexpr std::array<int, 13> kPriceByHeroId = {0,      50000,  100000, 1000000, 2000000, 75000, 20000,
                                                100000, 250000, 500000, 150000,  30000,   200000};

class MenuScreen : public screentest::ScreensTest {
protected:
    eng::Object* canvas = nullptr;
    MenuScreenManager* menu = nullptr;
    void SetUp() override {
        startGame();
        KRX_GameView::Character_DisplayOrder = KRX_DataTables::kCharacterDisplayOrder;
        KRX_Hero::Character_DisplayOrder = KRX_DataTables::kCharacterDisplayOrder;
        KRX_GameView::Character_Buy_Coins = kPriceByHeroId;
        // Indexed by carousel position, with only the first character owned.
        KRX_GameView::ready_character_idx = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        KRX_GameView::Character_DisplayString.assign(13, "");
        canvas = buildCanvas("MenuScreenCanvas", screentest::kMenuParts);
        part(canvas, "AboutTab/BG")->add<eng::ClipAnimation>();
        menu = canvas->add<MenuScreenManager>();
        KRX_GameView::MenuScreenCanvas = canvas;
    }
    // Jumps straight to a position without turning the carousel; the frame lets the screen update
    // the price and the arrows for it.
    void centre(int position) {
        KRX_GameView::centre_character = position;
        frames(1);
    }
    std::string storedFlags() {
        return KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_hero_purchase, std::string());
    }
};

TEST_F(MenuScreen, BuyingWithExactlyThePriceOwnsTheCharacterAndLeavesNoCoins) {
    KRX_Constants::nTotNoOfCoins = 20000;  // display position 1 is hero 6
    centre(1);
    EXPECT_EQ(text(canvas, "BuyBut/Price")->text, "20000");
    menu->HS_BuyCharacter();
    // The same purchase appears at index 1 here, by position, and in field 6 of the stored string,
    // by hero id.
    EXPECT_EQ(KRX_GameView::ready_character_idx[1], 1);
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 0);
    // Stored by hero id: field 6 is the bought hero.
    EXPECT_EQ(storedFlags(), "1~0~0~0~0~0~1~0~0~0~0~0~0");
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_TotCoins, -1), 0);
    EXPECT_EQ(KRX_GameView::nScreenMode, 0);  // bought, not yet played: the menu stays
}

TEST_F(MenuScreen, OneCoinShortOpensTheShopAtTheCoinPacksAndBuysNothing) {
    // One below the price of 20000, which together with the test above pins the limit: equal is
    // enough, one less is not.
    KRX_Constants::nTotNoOfCoins = 19999;
    centre(1);
    menu->HS_BuyCharacter();
    EXPECT_EQ(KRX_GameView::ready_character_idx[1], 0);
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 19999);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_PurchaseScreen);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(storedFlags(), "1~0~0~0~0~0~0~0~0~0~0~0~0");
}

// The carousel step that would make a bought hero the playing one waits while the coins fly; pressing
// the button again then must still leave with the hero just bought.
TEST_F(MenuScreen, SelectingAJustBoughtCharacterLeavesWithItEvenBeforeTheCarouselCatchesUp) {
    KRX_Constants::nTotNoOfCoins = 50000;
    KRX_GameView::playing_character = 0;
    KRX_GameView::selected_character = 0;
    centre(3);  // hero 1, 50000 coins
    // The first press spends the 50000 coins on the hero and the second selects it. No frame runs
    // between them, so the carousel has had no step in which to catch up.
    menu->HS_BuyCharacter();
    menu->HS_BuyCharacter();
    EXPECT_EQ(KRX_GameView::playing_character, 3);
    EXPECT_EQ(KRX_GameView::centre_character, 3);
    // The choice is also stored, as a carousel position rather than a hero id.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_hero_menu, -1), 3);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
}

TEST_F(MenuScreen, TheArrowsHideAtTheEndsOfTheRingAndDoNothingThere) {
    centre(0);
    EXPECT_FALSE(shown(canvas, "MoveLeft"));
    EXPECT_TRUE(shown(canvas, "MoveRight"));
    KRX_GameView::HScam_cur_angle = 270;
    // The handler is called although its arrow is hidden, so it has to refuse the move by itself
    // at the end of the ring.
    menu->HS_CharLeftBtn();
    EXPECT_FALSE(KRX_GameView::mov_btn);
    // The last of the 13 positions, which count from 0.
    centre(12);
    EXPECT_TRUE(shown(canvas, "MoveLeft"));
    EXPECT_FALSE(shown(canvas, "MoveRight"));
    KRX_GameView::HScam_cur_angle = 510;
    menu->HS_CharRightBtn();
    EXPECT_FALSE(KRX_GameView::mov_btn);
}

TEST_F(MenuScreen, TheCreditsScrollUpwardAndWrapAround) {
    auto* content = part(canvas, "AboutTab/BG/Scroll View/Viewport/Content")->get<eng::RectTransform>();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, MenuScreenManager::kCreditsStart);
    menu->HS_About();
    // From here a single frame takes the text back to -480 and still adds that frame's 0.9 of
    // movement, giving -479.1.
    content->anchoredPosition.y = 325.5f;
    frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -480 + 0.9f);
}

}  // namespace
