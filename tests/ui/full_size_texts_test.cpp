// Headings and captions that every language shows at the size English has: a translation that needs more
// room gets a second line where its box has one, and is never shrunk by best fit below its full size.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shipped_engine.h"
#include "core/translator.h"
#include "engine/ui/font_face.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace {

const char* kLanguages[] = {"English", "Spanish", "Portuguese", "French", "German", "Japanese"};

struct Label {
    const char* canvas;
    const char* path;
    std::vector<const char*> keys;  // what the game puts in it
    int lines;                      // at most this many
};

const Label kLabels[] = {
    // The life exchange's popups share one layout.
    {"AskFriendsCanvas", "MasterObj/AskFriendsBG/Heading", {"AskLife"}, 2},
    {"SendLifeCanvas", "MasterObj/SendFriendsBG/Heading", {"SendLife"}, 2},
    {"MailBoxCanvas", "MasterObj/MailBoxBG/Heading", {"MailBox"}, 2},
    {"AskFriendsCanvas", "MasterObj/CheckAll/Text", {"CheckAll"}, 1},
    {"AskFriendsCanvas", "MasterObj/FConnectBtn/FConnectTxt", {"FbConnect"}, 1},
    {"StartUpAlertCanvas", "MasterObj/FrameTitle", {"PlayWithFriends"}, 2},
    {"MenuScreenCanvas", "AboutTab/BG/Heading", {"About"}, 1},
    // The out-of-lives popup's twin buttons.
    {"NoMoreLivesCanvas", "MasterObj/WatchVideoBtn/GetFreeTxt", {"GetFree"}, 2},
    {"NoMoreLivesCanvas", "MasterObj/AskFriendsBtn/AskFriendsTxt", {"AskFriends"}, 2},
    // The tutorial's hint, over the run: two lines at most on the narrowest screen.
    {"TutorialHandTapCanvas", "AnimText", {"SwipeLeft", "SwipeRight", "SwipeUp", "SwipeDown", "DemoTap"}, 2},
};

std::string shippedTranslations() {
    std::ifstream in(std::string(ROOKRUN_TEST_ASSETS) + "/Info/TranslationDATAS.xml");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

// The design screen, twice its size, and a 9:20 phone, on which the canvases are their narrowest.
TEST(FullSizeTexts, HeadingsAndCaptionsStandAtTheirFullSizeInEveryLanguage) {
    const std::string xml = shippedTranslations();
    ASSERT_FALSE(xml.empty());
    struct Screen {
        int width, height;
    };
    for (Screen screen : {Screen{320, 480}, Screen{640, 960}, Screen{720, 1600}}) {
        const std::filesystem::path profile = shipped::freshProfile("full-size");
        ASSERT_TRUE(eng::App::init(shipped::config(profile, screen.width, screen.height)));
        for (const Label& label : kLabels) {
            const eng::Object& canvas = eng::Resources::requireTemplate(std::string("CanvasPrefabs/") + label.canvas);
            const eng::Transform* t = canvas.transform().find(label.path);
            ASSERT_NE(t, nullptr) << label.canvas << "/" << label.path;
            const eng::Text& text = *t->object().get<eng::Text>();
            ASSERT_TRUE(text.bestFit) << label.path;
            const float scale = eng::ui::scaleFactorOf(t->object());
            eng::ui::FontFace& face = eng::ui::faceOf(*text.font);
            eng::ui::TextSettings s;
            s.wrap = text.wrap;
            s.box = t->object().get<eng::RectTransform>()->size() * scale;
            const int full = int(std::lround(float(text.maxSize) * scale));
            for (const char* language : kLanguages) {
                const KRX_Translator words(xml, language, false);
                for (const char* key : label.keys) {
                    const std::string said = words.getString(key);
                    const std::string where = std::string(label.path) + " " + language + " \"" + said + "\" at " +
                                              std::to_string(screen.width) + "x" + std::to_string(screen.height);
                    EXPECT_TRUE(eng::ui::fitText(face, said, s, full, full).fits) << where;
                    s.pixelSize = full;
                    EXPECT_LE(eng::ui::layoutText(face, said, s).lines, label.lines) << where;
                    // While its popup slides or grows in, a text is laid out up to a size step (an eighth)
                    // larger in a box grown alike: a text that fills its box to the last pixel overflows then.
                    eng::ui::TextSettings moving = s;
                    for (int size = full + 1; size <= full * 9 / 8 + 1; ++size) {
                        moving.box = s.box * (float(size) / float(full));
                        EXPECT_TRUE(eng::ui::fitText(face, said, moving, size, size).fits) << where << ", " << size;
                    }
                }
            }
        }
        eng::App::shutdown();
        std::filesystem::remove_all(profile);
    }
}
