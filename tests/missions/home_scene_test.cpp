// The home scene after the player picks a hero: the companion who waits beside him carries a bag or a
// suitcase that she or he could carry, not a case wider than the body that holds it.

#include <algorithm>

#include "missions_fixture.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

float tallest(const eng::Renderer::Bounds& b) {
    return std::max({b.size.x, b.size.y, b.size.z});
}

class HomeScene : public missionstest::GameScene {};

TEST_F(HomeScene, TheCompanionsLoadIsSmallBesideTheCompanion) {
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    ASSERT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
    // Display position 0 waits with the girl and her bag; position 1 with the first hero and a suitcase.
    for (int hero : {0, 1}) {
        SCOPED_TRACE(hero);
        h->changeCharacter(hero);
        frames(3);
        ASSERT_TRUE(h->Heroine && h->Endless_Bag);
        const auto* body = h->Heroine->getInChildren<eng::SkinnedMeshRenderer>(true);
        const auto* load = h->Endless_Bag->getInChildren<eng::MeshRenderer>(true);
        ASSERT_TRUE(body && load);
        const float height = body->bounds().size.y;
        ASSERT_GT(height, 0.3f);
        // A bag held in one hand: under a third of the carrier's height every way, and by the hand.
        EXPECT_LT(tallest(load->bounds()), height / 3) << "the load is as big as its carrier";
        ASSERT_TRUE(h->Heroine_Wrist);
        EXPECT_LT(glm::distance(h->Endless_Bag->transform().position(), h->Heroine_Wrist->transform().position()),
                  0.05f);
    }
}

}  // namespace
