/*
 * Checks where the power icons are placed for one to three active powers, and that no powers or a
 * fourth one leave the layout as it was.
 */
#include <gtest/gtest.h>

#include "run/power_hud_layout.h"

namespace {
float twice(float v) {
    // Doubling makes scaled numbers tell apart from unscaled ones: the icon size 80 is 40 before
    // scaling, while the header offset of 100 comes through unchanged.
    return 2 * v;
}
}  // namespace

TEST(PowerHud, OneTwoOrThreeIconsSitSideBySideUnderTheHeader) {
    std::vector<KRX_DisplayProperties> entries(2);
    auto l = powerhud::layOut(entries, 100, twice, twice);
    ASSERT_TRUE(l.relaid);
    EXPECT_EQ(entries[0].drawPos, (eng::Rect{240, 100, 80, 80}));
    // Two icons stand 100 apart, three only 48 (240 to 288), so the spacing depends on how many
    // there are.
    EXPECT_EQ(entries[1].drawPos.x, 340.0f);
    EXPECT_EQ(l.iconAnchorX[0], -18.0f);
    EXPECT_TRUE(l.slotShown[1]);
    EXPECT_FALSE(l.slotShown[2]);

    entries.resize(3);
    l = powerhud::layOut(entries, 100, twice, twice);
    EXPECT_EQ(entries[1].drawPos.x, 288.0f);
    EXPECT_EQ(l.iconAnchorX[2], 36.0f);
}

TEST(PowerHud, AFourthPowerGetsNoSlotAndTheThreeKeepTheirPlaces) {
    std::vector<KRX_DisplayProperties> entries(4);
    entries[3].drawPos = eng::Rect{};
    // When relaid is false the caller must keep the earlier layout; the fourth entry's rectangle
    // stays empty.
    EXPECT_FALSE(powerhud::layOut(entries, 100, twice, twice).relaid);
    EXPECT_EQ(entries[3].drawPos, eng::Rect{});
    std::vector<KRX_DisplayProperties> none;
    EXPECT_FALSE(powerhud::layOut(none, 100, twice, twice).relaid);
}
