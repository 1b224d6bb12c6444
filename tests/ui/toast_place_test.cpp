// The toast on every phone shape, as the game boots it: it shows over the mission result (a skip without
// the coins), over the friends popups (the host's replies to a send or an ask) and over home and settings
// (its replies to a sign-in), and it must leave every button of those screens free while it fades.

#include <algorithm>
#include <string>
#include <vector>

#include "shell_fixture.h"
#include "ui/game_view.h"

namespace {

using GV = KRX_GameView;

struct Box {
    float left, bottom, right, top;  // pixels
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

Box boxOf(const eng::RectTransform& rt) {
    const auto c = rt.screenCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const eng::Vec2& p : c) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    }
    return b;
}

// Every button of a screen, shown now or only in some state (Skip, Next, a popup's own buttons).
void buttonsUnder(eng::Object& o, const std::string& path, std::vector<std::pair<std::string, Box>>& out) {
    if (o.get<eng::Button>())
        if (auto* rt = o.get<eng::RectTransform>()) out.push_back({path, boxOf(*rt)});
    for (eng::Object* c : o.children()) buttonsUnder(*c, path + "/" + c->name, out);
}

class ToastPlace : public ShellTest {};

}  // namespace

TEST_F(ToastPlace, TheToastCoversNoButtonOfTheScreensItShowsOver) {
    for (const PhoneShape& s : kPhoneShapes) {
        SCOPED_TRACE(s.name());
        bootAt(s);
        GV::Start_Toast("Not enough coins");
        frames(1);
        eng::Transform* bg = GV::ToastCanvas->transform().find("ToastBg");
        ASSERT_TRUE(bg);
        const Box toast = boxOf(*bg->object().get<eng::RectTransform>());
        EXPECT_GE(toast.left, 0);
        EXPECT_LE(toast.right, float(s.w));
        EXPECT_GE(toast.bottom, 0);
        EXPECT_LE(toast.top, float(s.h));

        std::vector<std::pair<std::string, Box>> buttons;
        for (const eng::Ref<eng::Object>& screen : {GV::MissionEndCanvas, GV::AskFriendsCanvas, GV::SendLifeCanvas,
                                                    GV::MailBoxCanvas, GV::SettingsCanvas, GV::HomeScreenCanvas})
            if (screen) buttonsUnder(*screen, screen->name, buttons);
        EXPECT_GT(buttons.size(), 10u);
        for (const auto& [path, box] : buttons) EXPECT_FALSE(toast.overlaps(box)) << path;
        endGame();
    }
}
