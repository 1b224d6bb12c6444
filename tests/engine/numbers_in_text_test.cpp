// Numbers in the game's text are read with "." as the decimal point, whatever locale the process is in.

#include <vector>

#include "../comma_locale.h"
#include "engine/text_numbers.h"
#include "engine_fixture.h"

namespace {

// Keeps the last number handed to setSpeed, which describe makes callable by name with a text
// argument.
class Tuned : public eng::Behaviour {
    ENG_BEHAVIOUR(Tuned)
public:
    float speed = 0;
    void setSpeed(float s) { speed = s; }
    static void describe(eng::Describer<Tuned>& d) { d.method("setSpeed", &Tuned::setSpeed); }
};
ENG_REGISTER(Tuned)

struct NumbersInText : CommaLocaleTest {};

}  // namespace

TEST_F(NumbersInText, APointIsTheDecimalPointAndTheWholeTextMustBeTheNumber) {
    struct Case {
        const char* text;
        bool read;
        double value;
    };
    // One leading sign and white space at the ends are accepted; a comma, a unit, a second sign or
    // hexadecimal makes the whole text refused.
    const std::vector<Case> cases = {
        {"2.45000", true, 2.45}, {" -0.5\r", true, -0.5}, {"+3", true, 3}, {"1e-3", true, 0.001},
        {"2,45", false, 0},      {"", false, 0},          {" ", false, 0}, {"1.5 m", false, 0},
        {"+-1", false, 0},       {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // Both start at 7, a value no case yields, so a refused text is also shown to leave its
        // output untouched.
        float f = 7;
        double d = 7;
        EXPECT_EQ(eng::readNumber(c.text, f), c.read) << '"' << c.text << '"';
        EXPECT_EQ(eng::readNumber(c.text, d), c.read) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(f, c.read ? float(c.value) : 7.0f) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(d, c.read ? c.value : 7.0) << '"' << c.text << '"';
    }
}

struct NumbersInTextInAGame : enginetest::EngineTest {
    void SetUp() override { start(); }
    // The locale belongs to the whole process, so it is put back here, which also runs when the
    // test fails or skips.
    void TearDown() override {
        comma_locale::leave();
        EngineTest::TearDown();
    }
};

TEST_F(NumbersInTextInAGame, AButtonsNumberArgumentIsReadWithAPoint) {
    if (!comma_locale::enter()) GTEST_SKIP() << comma_locale::kMissing;
    auto* tuned = eng::Object::create("tuned")->add<Tuned>();
    ASSERT_TRUE(tuned->call("setSpeed", eng::Arg("0.75")));
    EXPECT_FLOAT_EQ(tuned->speed, 0.75f);
    // The comma text must raise an error, not be cut short to 0.
    EXPECT_THROW(tuned->call("setSpeed", eng::Arg("0,75")), eng::EngineError);
}
