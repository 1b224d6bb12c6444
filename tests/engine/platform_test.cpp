// What the game asks of the machine: clocks, language, device id, downloads and addresses.

#include "engine_fixture.h"

namespace {

using eng::Platform;

class PlatformCalls : public enginetest::EngineTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(PlatformCalls, TheUtcClockFollowsTheSimulatedClockAndItsMoves) {
    double start = Platform::utcNow();
    frames(30, 0.1);
    EXPECT_NEAR(Platform::utcNow() - start, 3.0, 1e-6);
    eng::App::moveClock(-86400);
    EXPECT_NEAR(Platform::utcNow() - start, 3.0 - 86400, 1e-6);
}

TEST_F(PlatformCalls, TheDeviceIdIsStableAcrossRestarts) {
    std::string id = Platform::deviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Platform::deviceId(), id);
    eng::App::shutdown();
    started = false;
    start();
    EXPECT_EQ(Platform::deviceId(), id);
}

TEST_F(PlatformCalls, OnlyWebAndMailAddressesAreOpenedAndNeverThroughAShell) {
    const char* refused[] = {"file:///etc/passwd",           "javascript:alert(1)",
                             "ftp://example.org/x",          "--help",
                             "https://a.example/\nrm -rf ~", "",
                             "https://a.example/`id`\t"};
    for (const char* url : refused) EXPECT_FALSE(Platform::openUrl(url)) << url;
}

TEST_F(PlatformCalls, ADownloadThatCannotHappenAnswersFalseInALaterFrame) {
    int answers = 0;
    bool ok = true;
    auto done = [&](bool success, const std::vector<uint8_t>& body) {
        ++answers;
        ok = ok && success;
        EXPECT_TRUE(body.empty());
    };
    Platform::download("file:///etc/hostname", 5, 1000, done);
    eng::App::setReachable(false);
    Platform::download("https://example.org/pic.png", 5, 1000, done);
    EXPECT_EQ(answers, 0);  // never inside the call
    frames(2);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(ok);
}

TEST(PlatformLanguage, TheSystemLanguageIsNamedInEnglish) {
    struct Case {
        const char* lang;
        const char* name;
    };
    const Case cases[] = {{"de_DE.UTF-8", "German"},
                          {"ja_JP.UTF-8", "Japanese"},
                          {"C", "English"},
                          {"fr", "French"},
                          {"pt_BR", "Portuguese"}};
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lang, 1);
        EXPECT_EQ(Platform::systemLanguage(), c.name) << c.lang;
    }
}

}  // namespace
