// The bring-back item on the shipped game scene: where it lies, and how it sits in the hero's hand once
// picked up.

#include <algorithm>

#include "core/constants.h"
#include "missions/missions.h"
#include "missions_fixture.h"

namespace {

class BringBackItem : public missionstest::GameScene {};

float largestSide(eng::Object& o) {
    const eng::Vec3 size = o.getInChildren<eng::MeshRenderer>(true)->bounds().size;
    return std::max({size.x, size.y, size.z});
}

TEST_F(BringBackItem, EveryItemSitsInTheHandNoBiggerThanItLayOnTheStreet) {
    ASSERT_TRUE(h->player);
    ASSERT_TRUE(h->Hero_HandWristPos);
    const eng::Vec3 spot = h->player->transform().position();
    for (int item = Hat; item <= Necklace; ++item) {
        SCOPED_TRACE(item);
        h->BringBackItem_instantiation(item, spot);
        ASSERT_TRUE(h->BB_CollectionItem);
        eng::Object& shown = *h->BB_CollectionItem;
        ASSERT_TRUE(shown.getInChildren<eng::MeshRenderer>(true));
        const float lying = largestSide(shown);
        h->bHasPicked_BBitem = true;
        h->bringBackCheck();
        const float carried = largestSide(shown);
        EXPECT_LE(carried, lying);
        // A thing carried in one hand: well under the hero's own height.
        EXPECT_LT(carried, KRX_Constants::HeroHeight / 2);
        eng::Object::destroy(&shown);
        h->BB_CollectionItem.reset();
        h->bHasPicked_BBitem = false;
    }
}

}  // namespace
