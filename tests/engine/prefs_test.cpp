// The preference store: commits per frame, survives kills, sets damaged files aside, copes with a full
// disk and refuses a second copy of the game on the same profile.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/prefs_frame.h"
#include "engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Prefs;

class PrefsStore : public ::testing::Test {
protected:
    fs::path dir = enginetest::makeTempDir("prefs");
    void TearDown() override {
        Prefs::close();
        fs::remove_all(dir);
    }
    // Runs body in a child process and returns its exit code.
    template <class F>
    static int inChild(F&& body) {
        pid_t pid = fork();
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(PrefsStore, ValuesComeBackExactlyAfterReopening) {
    ASSERT_TRUE(Prefs::open(dir.string()));
    Prefs::setInt("coins", 1250);
    Prefs::setFloat("best", 0.1f);
    Prefs::setString("nick", "Zoë 忍者");
    Prefs::setInt("gone", 1);
    Prefs::deleteKey("gone");
    eng::prefsframe::commitFrame();
    Prefs::close();

    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("coins"), 1250);
    EXPECT_EQ(Prefs::getFloat("best"), 0.1f);
    EXPECT_EQ(Prefs::getString("nick"), "Zoë 忍者");
    EXPECT_FALSE(Prefs::hasKey("gone"));
    EXPECT_EQ(Prefs::kindOf("coins"), Prefs::Kind::Int);
    EXPECT_EQ(Prefs::getInt("best", 7), 7);  // another kind reads as missing
    EXPECT_FALSE(Prefs::takeNotice());
}

TEST_F(PrefsStore, AKillKeepsTheLastCommittedFrame) {
    int code = inChild([&] {
        if (!Prefs::open(dir.string())) return 1;
        Prefs::setInt("level", 4);
        Prefs::save();
        Prefs::setInt("level", 5);  // changed, never committed
        Prefs::setInt("coins", 9);
        kill(getpid(), SIGKILL);
        return 2;
    });
    EXPECT_EQ(code, -1);  // killed
    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("level"), 4);
    EXPECT_FALSE(Prefs::hasKey("coins"));
}

TEST_F(PrefsStore, ADamagedFileIsSetAsideAndTheGameStartsAfreshSayingSo) {
    const std::string junk = "this is no database at all, just a damaged file";
    enginetest::writeFile(dir / "progress.db", junk);
    ASSERT_TRUE(Prefs::open(dir.string()));
    auto notice = Prefs::takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("damaged"), std::string::npos);
    EXPECT_FALSE(Prefs::takeNotice());  // said once

    int setAside = 0;
    for (auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind("progress.db.damaged-", 0) == 0) {
            ++setAside;
            std::ifstream in(f.path());
            std::string kept((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(kept, junk);
        }
    EXPECT_EQ(setAside, 1);
    Prefs::setInt("coins", 3);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("coins"), 3);
}

TEST_F(PrefsStore, AFullDiskKeepsTheOldProgressSaysSoOnceAndPlayGoesOn) {
    ASSERT_TRUE(Prefs::open(dir.string()));
    Prefs::setInt("coins", 100);
    Prefs::close();

    int code = inChild([&] {
        if (!Prefs::open(dir.string())) return 1;
        // No file may grow any more: every write that needs room fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, 0};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fs::file_size(dir / "progress.db");
        setrlimit(RLIMIT_FSIZE, &limit);
        Prefs::setInt("coins", 200);
        Prefs::setString("big", std::string(200000, 'x'));
        Prefs::save();
        auto first = Prefs::takeNotice();
        Prefs::setInt("coins", 300);
        Prefs::save();
        auto second = Prefs::takeNotice();
        if (!first || second) return 3;
        return Prefs::getInt("coins") == 300 ? 0 : 4;  // play goes on with what is in memory
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("coins"), 100);
    EXPECT_FALSE(Prefs::takeNotice());
}

TEST_F(PrefsStore, ASecondCopyOnTheSameProfileIsRefused) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t first = fork();
    if (first == 0) {
        bool opened = Prefs::open(dir.string());
        char c = opened ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);  // holds the profile until told
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(Prefs::open(dir.string()));
    (void)!write(done[1], &c, 1);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(Prefs::open(dir.string()));  // free again once the first copy ended
}

}  // namespace
