// The preference store: commits per frame, survives kills, sets damaged files aside, copes with a full
// or read-only disk and refuses a second copy of the game on the same profile.

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include "engine/platform/prefs_frame.h"
#include "engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Prefs;

// Inside a child process only, makes the folder read-only: a private read-only mount of it for root (who
// may write anywhere), its permissions for anyone else. False when neither can be done here.
bool makeReadOnly(const fs::path& dir) {
    if (geteuid() != 0) return chmod(dir.c_str(), 0555) == 0;
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

constexpr int kCannotMakeReadOnly = 77;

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
    // The same in a child that sees the profile read-only.
    template <class F>
    int inReadOnlyChild(F&& body) {
        int code = inChild([&] { return makeReadOnly(dir) ? body() : kCannotMakeReadOnly; });
        chmod(dir.c_str(), 0755);
        return code;
    }
};

// Holds the profile open in another process, as a first copy of the game; returns its pid and, through
// done, the pipe end that lets it go. The first copy's own answer is checked.
pid_t firstCopy(const fs::path& dir, int& done) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return -1;
    pid_t first = fork();
    if (first == 0) {
        char c = Prefs::open(dir.string()) ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);  // holds the profile until told
        _exit(0);
    }
    char c = 0;
    if (read(ready[0], &c, 1) != 1 || c != 'y') return -1;
    done = release[1];
    return first;
}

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

TEST_F(PrefsStore, EveryWayOutEndsTheProcessAtOnceAndKeepsWhatWasCommitted) {
    // A display library calls exit() or quick_exit() when its server goes away, in the middle of a frame,
    // perhaps while a download waits to be answered; an engine error ends the process without exit hooks.
    enum class Way { Exit, QuickExit, ExitWithADownloadWaiting, EngineError };
    const struct {
        Way way;
        const char* name;
        int status;
    } cases[] = {
        {Way::Exit, "exit", 3},
        {Way::QuickExit, "quick_exit", 3},
        {Way::ExitWithADownloadWaiting, "exit with a download waiting", 3},
        {Way::EngineError, "an engine error", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        pid_t pid = fork();
        if (pid == 0) {
            if (!Prefs::open(dir.string())) _exit(1);
            // Refused, so it is answered in the next frame, which never comes.
            if (c.way == Way::ExitWithADownloadWaiting) eng::Platform::download("file:///nowhere", 5, 100, nullptr);
            Prefs::setInt("level", 4);
            Prefs::save();
            Prefs::setInt("coins", 9);
            eng::prefsframe::commitFrame();  // handed to the writer, not waited for
            Prefs::setInt("level", 5);       // the frame under way
            if (c.way == Way::QuickExit) std::quick_exit(3);
            if (c.way == Way::EngineError) {
                eng::setFailHandler(nullptr);
                eng::fail("a broken scene");
            }
            std::exit(3);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) usleep(10000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the process was still running 2 s after " << c.name;
            continue;
        }
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), c.status);
        } else {
            ADD_FAILURE() << "ended by signal " << WTERMSIG(status);
        }
        ASSERT_TRUE(Prefs::open(dir.string()));  // the profile was let go
        EXPECT_EQ(Prefs::getInt("level"), 4);
        EXPECT_EQ(Prefs::getInt("coins"), 9);
        Prefs::close();
    }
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

TEST_F(PrefsStore, DamagedRowsCostOnlyThemselves) {
    ASSERT_TRUE(Prefs::open(dir.string()));
    Prefs::setInt("coins", 1250);
    Prefs::setString("nick", "Zoe");
    Prefs::close();

    // Rows as a damaged page may leave them: a lost key, an unknown kind, a lost value, a value of another kind.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "progress.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs(key, kind, value) VALUES(NULL, 3, 'lost key'), ('odd', 9, 'x'),"
                           " ('blank', 3, NULL), ('count', 1, 'not a number')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("coins"), 1250);
    EXPECT_EQ(Prefs::getString("nick"), "Zoe");
    EXPECT_FALSE(Prefs::hasKey("odd"));
    EXPECT_EQ(Prefs::getString("blank", "default"), "");
    EXPECT_EQ(Prefs::getInt("count", 7), 0);
    EXPECT_FALSE(Prefs::takeNotice());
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
    int done = -1;
    pid_t first = firstCopy(dir, done);
    ASSERT_GT(first, 0);
    EXPECT_FALSE(Prefs::open(dir.string()));
    (void)!write(done, "x", 1);
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(Prefs::open(dir.string()));  // free again once the first copy ended
}

TEST_F(PrefsStore, OnAReadOnlyProfileASecondCopyIsRefusedWithOrWithoutALockFile) {
    for (bool lockFileThere : {true, false}) {
        SCOPED_TRACE(lockFileThere ? "lock file there" : "no lock file");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (lockFileThere) enginetest::writeFile(dir / "progress.lock", "");
        const int code = inReadOnlyChild([&] {
            int done = -1;
            pid_t first = firstCopy(dir, done);
            if (first <= 0) return 1;
            const bool secondGotIn = Prefs::open(dir.string());
            (void)!write(done, "x", 1);
            waitpid(first, nullptr, 0);
            return secondGotIn ? 2 : 0;
        });
        if (code == kCannotMakeReadOnly) GTEST_SKIP() << "no read-only profile can be made here";
        EXPECT_EQ(code, 0);
    }
}

TEST_F(PrefsStore, AReadOnlyProfileKeepsTheOldProgressSaysSoOnceAndPlayGoesOn) {
    ASSERT_TRUE(Prefs::open(dir.string()));
    Prefs::setInt("coins", 100);
    Prefs::close();
    const int code = inReadOnlyChild([&] {
        if (!Prefs::open(dir.string())) return 1;
        if (Prefs::getInt("coins") != 100) return 2;
        Prefs::setInt("coins", 200);
        Prefs::save();
        auto first = Prefs::takeNotice();
        Prefs::setInt("coins", 300);
        Prefs::save();
        if (!first || Prefs::takeNotice()) return 3;
        return Prefs::getInt("coins") == 300 ? 0 : 4;
    });
    if (code == kCannotMakeReadOnly) GTEST_SKIP() << "no read-only profile can be made here";
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(Prefs::open(dir.string()));
    EXPECT_EQ(Prefs::getInt("coins"), 100);
}

TEST_F(PrefsStore, ADamagedFileOnAReadOnlyProfileIsLeftUntouchedAndTheGameStartsAfresh) {
    const std::string junk = "this is no database at all, just a damaged file";
    enginetest::writeFile(dir / "progress.db", junk);
    const int code = inReadOnlyChild([&] {
        if (!Prefs::open(dir.string())) return 1;
        auto notice = Prefs::takeNotice();
        if (!notice || notice->find("damaged") == std::string::npos) return 2;
        Prefs::setInt("coins", 5);
        Prefs::save();
        if (Prefs::takeNotice()) return 3;  // the one notice said it all
        return Prefs::getInt("coins") == 5 ? 0 : 4;
    });
    if (code == kCannotMakeReadOnly) GTEST_SKIP() << "no read-only profile can be made here";
    EXPECT_EQ(code, 0);
    std::ifstream in(dir / "progress.db");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), junk);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing set aside";
}

// Game code that saves at once, as a catch in a chase does.
class Saver : public eng::Behaviour {
    ENG_BEHAVIOUR(Saver)
public:
    int saves = 0;
    static void describe(eng::Describer<Saver>&) {}
    void step() override {
        Prefs::setInt("caught", ++saves);
        Prefs::save();
    }
};
ENG_REGISTER(Saver)

class PrefsInAFrame : public enginetest::EngineTest {};

TEST_F(PrefsInAFrame, ASaveFromGameCodeDoesNotHoldTheFrameWhileTheDiskIsBusy) {
    start();
    Saver* saver = eng::Object::create("saver")->add<Saver>();
    // Another connection holds the store's write lock, as a slow disk keeps the writer busy. A save that
    // waited would sit out the store's busy timeout, fail and say progress cannot be saved.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((profile / "progress.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    frames(1);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(Prefs::takeNotice());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    // Outside a frame a save returns once the value is on disk.
    Prefs::save();
    EXPECT_FALSE(Prefs::takeNotice());
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'caught'", -1, &q, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    sqlite3_finalize(q);
    sqlite3_close(other);
}

}  // namespace
