// Sentences that the game joins from several of our translations, read in each language as a player sees
// them: the rate-it prompt's lines, the wheel's prize labels and its no-spins question.

#include <gtest/gtest.h>

#include "../ui/shell_fixture.h"
#include "economy/lucky_wheel.h"
#include "economy/wheel_spin.h"
#include "economy/widgets.h"
#include "social/rate_it.h"

namespace {

using V = KRX_GameView;

// The code point that starts at byte i of a UTF-8 text, and the byte after it.
char32_t codePointAt(const std::string& s, size_t& i) {
    unsigned char c = s[i];
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (++i; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (s[i] & 0x3F);
    return cp;
}

bool isUpper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// The first letter of what follows `after` in the text, or 0.
char32_t letterAfter(const std::string& text, const std::string& after) {
    size_t at = text.find(after);
    if (at == std::string::npos) return 0;
    size_t i = at + after.size();
    return i < text.size() ? codePointAt(text, i) : 0;
}

// Spanish opens every question and exclamation with its own mark: each ¿ / ¡ is closed, each ? / ! opened.
std::string unbalancedMarks(const std::string& text) {
    int questions = 0, exclamations = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t c = codePointAt(text, i);
        if (c == U'¿') ++questions;
        if (c == U'¡') ++exclamations;
        if (c == U'?' && --questions < 0) return "a ? with no ¿";
        if (c == U'!' && --exclamations < 0) return "a ! with no ¡";
    }
    if (questions) return "a ¿ with no ?";
    if (exclamations) return "a ¡ with no !";
    return "";
}

bool endsASentence(const std::string& text) {
    for (const char* end : {".", "!", "?", "。", "！", "？"})
        if (text.size() >= std::string(end).size() &&
            text.compare(text.size() - std::string(end).size(), std::string::npos, end) == 0)
            return true;
    return false;
}

class JoinedWords : public ShellTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        config.language = GetParam();
        boot();
        V::pRateit->ForceShowRateitAlert();
        frames(1);
        ASSERT_TRUE(shown(V::RateItAlertCanvas));
    }
    std::string rateText(const std::string& path) {
        eng::Transform* t = V::RateItAlertCanvas->transform().find(path);
        EXPECT_TRUE(t) << path;
        eng::Text* text = t ? t->object().get<eng::Text>() : nullptr;
        return text ? text->text : "";
    }
    bool spanish() const { return std::string(GetParam()) == "Spanish"; }
    bool french() const { return std::string(GetParam()) == "French"; }
    // Languages whose nouns keep a small letter inside a sentence (German capitalises them; Japanese has none).
    bool smallNouns() const {
        std::string l = GetParam();
        return l == "English" || l == "Spanish" || l == "Portuguese" || l == "French";
    }
};

TEST_P(JoinedWords, TheRateNowWindowReadsAsWholeSentences) {
    const std::string like = rateText("RateItNow/LikeRk");
    const std::string thanks = rateText("RateItNow/ThanksForPlayTxt");
    const std::string appreciate = rateText("RateItNow/WeAppreciateTxt");
    const std::string send = rateText("FeedBackView/SendFeedBack");

    // "… Rookrun, …": the game's name ends the thanks, and what follows goes on in the same sentence.
    size_t name = thanks.find(" Rookrun, ");
    ASSERT_NE(name, std::string::npos) << thanks;
    EXPECT_EQ(thanks.find_last_of(".!?", name), std::string::npos) << "the thanks ends before the name: " << thanks;
    EXPECT_FALSE(isUpper(letterAfter(thanks, "Rookrun, "))) << thanks;
    EXPECT_TRUE(endsASentence(thanks)) << thanks;
    EXPECT_TRUE(endsASentence(appreciate)) << appreciate;
    if (smallNouns() && GetParam() != std::string("English")) {
        EXPECT_FALSE(isUpper(letterAfter(send, " "))) << send;  // English heads it "Send Feedback"
    }

    if (spanish()) {
        for (const std::string& t : {like, thanks, appreciate}) EXPECT_EQ(unbalancedMarks(t), "") << t;
    }
    EXPECT_TRUE(endsASentence(like)) << like;
}

TEST_P(JoinedWords, AWheelPrizeReadsAsAnAmountOfThings) {
    for (int segment = 0; segment < KRX_WheelSpin::kSegments; ++segment) {
        std::string label = KRX_WheelSpin::label(segment);
        char32_t first = letterAfter(label, " ");
        ASSERT_NE(first, 0u) << label;
        if (smallNouns()) {
            EXPECT_FALSE(isUpper(first)) << label;
        }
    }
}

TEST_P(JoinedWords, TheWheelsNoSpinsQuestionIsPunctuatedAsItsLanguageWants) {
    KRX_LuckyWheel::setLuckyWheelActive(true);
    frames(1);
    ASSERT_TRUE(KRX_LuckyWheel::NotEnoughAlert);
    eng::Ref<eng::Text> text = widgets::textBelow(*KRX_LuckyWheel::NotEnoughAlert, "Description");
    ASSERT_TRUE(text);
    const std::string question = text->text;
    EXPECT_TRUE(endsASentence(question)) << question;
    if (spanish()) {
        EXPECT_EQ(unbalancedMarks(question), "") << question;
    }
    if (french()) {
        EXPECT_EQ(question.substr(question.size() - 2), " ?") << "French sets a space before its question mark";
    }
}

TEST_P(JoinedWords, TheStartUpOffersCallIsPunctuatedAsItsLanguageWants) {
    ASSERT_TRUE(V::StartupAlertCanvas);
    V::StartupAlertCanvas->setActive(true);
    frames(1);
    eng::Transform* t = V::StartupAlertCanvas->transform().find("MasterObj/GeneralItems/TitleTxt");
    ASSERT_TRUE(t);
    const std::string call = t->object().get<eng::Text>()->text;
    EXPECT_TRUE(endsASentence(call)) << call;
    if (spanish()) {
        EXPECT_EQ(call.rfind("¡", 0), 0u) << "the call opens with its own mark, closed by the three: " << call;
    }
    if (french()) {
        EXPECT_EQ(call.substr(call.size() - 4), " !!!") << "French sets a space before its exclamation marks";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, JoinedWords,
                         testing::Values("English", "Spanish", "Portuguese", "French", "German", "Japanese"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
