// The preference store on SQLite. Values live in memory; what changed in a frame is written in one
// transaction by a worker thread, so the frame never waits for the disk and a kill leaves the last
// committed state. The profile is locked against a second copy of the game.

#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core.h"
#include "engine/platform/prefs_frame.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kStoreFile = "progress.db";
constexpr const char* kLockFile = "progress.lock";
constexpr const char* kDamagedNotice =
    "Your saved progress was damaged. It has been set aside and the game starts afresh.";
constexpr const char* kDamagedUnsavableNotice =
    "Your saved progress was damaged and the game starts afresh. Progress cannot be saved right now (the disk is "
    "read-only).";
constexpr const char* kNotSavedNotice = "Your progress cannot be saved right now (the disk is full or read-only).";

struct Value {
    Prefs::Kind kind = Prefs::Kind::None;  // None: deleted
    int i = 0;
    float f = 0;
    std::string s;
};

// One commit: the keys written or deleted since the last, and whether everything was cleared first.
struct Batch {
    bool clearAll = false;
    std::map<std::string, Value> changes;
    void merge(Batch&& later) {
        if (later.clearAll) {
            clearAll = true;
            changes.clear();
        }
        for (auto& [k, v] : later.changes) changes[k] = std::move(v);
    }
    bool empty() const { return !clearAll && changes.empty(); }
};

struct Store {
    bool open = false;
    std::string dir;
    int lockFd = -1;
    sqlite3* db = nullptr;
    bool readOnly = false;
    std::map<std::string, Value, std::less<>> values;
    Batch frame;  // changed since the last commitFrame()
    std::deque<std::string> notices;
    bool toldNotSaved = false;
    int framesRunning = 0;  // InFrame scopes alive

    std::thread worker;
    pid_t owner = 0;  // the process the writer runs in
    std::mutex mutex;
    std::condition_variable wake, idle;
    Batch queued;       // handed over, not yet taken by the worker
    bool busy = false;  // the worker is writing
    bool stopping = false;
    bool writeFailed = false;  // set by the worker, read under the mutex
};

// Never destroyed: a process that ends through exit() (a display library does so when its server goes
// away) must not wait in the destructor of a condition variable that the writer still waits on. The
// writer is stopped on every way out instead (Prefs::close, and the exit hooks that open() registers).
Store& store() {
    static Store* s = new Store;
    return *s;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reads every value; false when the file is not a sound store.
bool readAll(sqlite3* db, std::map<std::string, Value, std::less<>>& out) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool sound = sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!sound) return false;

    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) {
        // A new file has no table yet; any other error means damage.
        sqlite3_stmt* t = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &t, nullptr);
        bool ok = t && sqlite3_step(t) == SQLITE_ROW && sqlite3_column_int(t, 0) == 0;
        sqlite3_finalize(t);
        return ok;
    }
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        // A row whose key was lost to damage can never be asked for: it is skipped, so it costs only itself.
        const unsigned char* keyText = sqlite3_column_text(q, 0);
        if (!keyText) continue;
        Value v;
        std::string key(reinterpret_cast<const char*>(keyText), size_t(sqlite3_column_bytes(q, 0)));
        v.kind = Prefs::Kind(sqlite3_column_int(q, 1));
        switch (v.kind) {
            case Prefs::Kind::Int:
                v.i = sqlite3_column_int(q, 2);
                break;
            case Prefs::Kind::Float:
                v.f = float(sqlite3_column_double(q, 2));
                break;
            case Prefs::Kind::String: {
                auto* text = sqlite3_column_text(q, 2);
                v.s = text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(q, 2))) : "";
                break;
            }
            default:
                continue;
        }
        out[key] = std::move(v);
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE;
}

sqlite3* openDb(const fs::path& file, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

// Moves a damaged store out of the way under a dated name; it is never overwritten. False when it cannot
// be moved (a read-only disk): then it stays where it is, untouched.
bool setAside(const fs::path& file) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    fs::path aside = file;
    aside += std::string(".damaged-") + stamp;
    for (int n = 1; fs::exists(aside); ++n) aside = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        warn("the damaged progress file {} cannot be set aside: {}", file.string(), ec.message());
        return false;
    }
    fs::path journal = file;
    journal += "-journal";
    fs::remove(journal, ec);
    warn("damaged progress file set aside as {}", aside.string());
    return true;
}

bool writeBatch(sqlite3* db, const Batch& b) {
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    if (b.clearAll) ok = exec(db, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &put,
                                  nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = b.changes.begin(); ok && it != b.changes.end(); ++it) {
        const auto& [key, v] = *it;
        sqlite3_stmt* st = v.kind == Prefs::Kind::None ? del : put;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (st == put) {
            sqlite3_bind_int(st, 2, int(v.kind));
            if (v.kind == Prefs::Kind::Int) sqlite3_bind_int(st, 3, v.i);
            if (v.kind == Prefs::Kind::Float) sqlite3_bind_double(st, 3, double(v.f));
            if (v.kind == Prefs::Kind::String) sqlite3_bind_text(st, 3, v.s.data(), int(v.s.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && exec(db, "COMMIT")) return true;
    exec(db, "ROLLBACK");
    return false;
}

void workerLoop() {
    Store& s = store();
    Batch retry;  // what could not be written yet, tried again with the next batch
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stopping || !s.queued.empty(); });
        if (s.queued.empty() && s.stopping) break;
        Batch b = std::move(retry);
        retry = Batch{};
        b.merge(std::move(s.queued));
        s.queued = Batch{};
        s.busy = true;
        lock.unlock();
        bool ok = s.db && !s.readOnly && writeBatch(s.db, b);
        lock.lock();
        s.busy = false;
        if (!ok) {
            s.writeFailed = true;
            retry = std::move(b);
            // Without new changes nothing wakes us; the next frame's changes carry the retry along.
        }
        s.idle.notify_all();
        if (s.stopping && s.queued.empty()) break;
    }
}

// Lets the writer finish what it was handed, ends it and lets the profile go.
void stopWriter() {
    Store& s = store();
    if (!s.open) return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        s.wake.notify_one();
    }
    if (s.worker.joinable()) s.worker.join();
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    if (s.lockFd >= 0) ::close(s.lockFd);
    s.lockFd = -1;
    s.open = false;
}

// The process ends without a shutdown (exit or quick_exit from a library, an engine error): the frames
// committed so far are written; the frame under way, which may be half done, is not. The writer cannot
// wait for itself, and a forked child has no writer of its own.
void stopWriterAtExit() {
    Store& s = store();
    if (s.owner == getpid() && std::this_thread::get_id() != s.worker.get_id()) stopWriter();
}

void registerExitHooks() {
    static const bool registered = [] {
        std::atexit(stopWriterAtExit);
        std::at_quick_exit(stopWriterAtExit);
        return true;
    }();
    (void)registered;
}

void hand(Batch&& b) {
    Store& s = store();
    if (b.empty()) return;
    std::lock_guard lock(s.mutex);
    s.queued.merge(std::move(b));
    s.wake.notify_one();
}

void waitIdle() {
    Store& s = store();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] { return s.queued.empty() && !s.busy; });
}

void checkFailure() {
    Store& s = store();
    bool failed;
    {
        std::lock_guard lock(s.mutex);
        failed = s.writeFailed;
        s.writeFailed = false;
    }
    if (failed && !s.toldNotSaved) {
        s.toldNotSaved = true;
        s.notices.push_back(kNotSavedNotice);
        warn("progress could not be written to {}", s.dir);
    }
}

// What the profile is locked through: the lock file, made when missing; on a read-only profile the lock
// file as it is, or the folder itself when there is none, so that a second copy still meets the lock.
// -1 only when the folder cannot be opened at all (and then nothing is read from it or saved there).
int lockHandle(const std::string& profileDir) {
    const fs::path file = fs::path(profileDir) / kLockFile;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fd = ::open(profileDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

void change(const std::string& key, Value v) {
    Store& s = store();
    if (v.kind == Prefs::Kind::None)
        s.values.erase(key);
    else
        s.values[key] = v;
    s.frame.changes[key] = std::move(v);
}
}  // namespace

bool Prefs::open(const std::string& profileDir) {
    Store& s = store();
    if (s.open) close();
    s.dir = profileDir;
    std::error_code ec;
    fs::create_directories(profileDir, ec);

    int fd = lockHandle(profileDir);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        logInfo("rookrun: error: another copy of the game is already using the profile " + profileDir);
        return false;
    }
    s.lockFd = fd;

    fs::path file = fs::path(profileDir) / kStoreFile;
    s.readOnly = false;
    bool toldNotSaved = false;
    s.db = openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!s.db) {
        s.db = openDb(file, SQLITE_OPEN_READONLY);
        s.readOnly = true;
    }
    if (s.db && !readAll(s.db, s.values)) {
        sqlite3_close(s.db);
        s.db = nullptr;
        s.values.clear();
        if (setAside(file)) {
            s.notices.push_back(kDamagedNotice);
            s.db = openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            s.readOnly = false;
        } else {
            // Play goes on in memory, and this one notice says all of it.
            s.notices.push_back(kDamagedUnsavableNotice);
            s.readOnly = true;
            toldNotSaved = true;
        }
    }
    if (s.db && !s.readOnly) {
        exec(s.db, "PRAGMA synchronous=FULL");
        if (!exec(s.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
            s.readOnly = true;
    }
    s.stopping = false;
    s.writeFailed = false;
    s.toldNotSaved = toldNotSaved;
    registerExitHooks();
    s.owner = getpid();
    s.worker = std::thread(workerLoop);
    s.open = true;
    return true;
}

void Prefs::close() {
    Store& s = store();
    if (!s.open) return;
    save();
    stopWriter();
    s.values.clear();
    s.frame = Batch{};
    s.queued = Batch{};
}

int Prefs::getInt(const std::string& key, int fallback) {
    auto it = store().values.find(key);
    return it != store().values.end() && it->second.kind == Kind::Int ? it->second.i : fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) {
    auto it = store().values.find(key);
    return it != store().values.end() && it->second.kind == Kind::Float ? it->second.f : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) {
    auto it = store().values.find(key);
    return it != store().values.end() && it->second.kind == Kind::String ? it->second.s : fallback;
}

void Prefs::setInt(const std::string& key, int value) {
    change(key, Value{Kind::Int, value, 0, {}});
}

void Prefs::setFloat(const std::string& key, float value) {
    change(key, Value{Kind::Float, 0, value, {}});
}

void Prefs::setString(const std::string& key, const std::string& value) {
    change(key, Value{Kind::String, 0, 0, value});
}

bool Prefs::hasKey(const std::string& key) {
    return store().values.count(key) > 0;
}

Prefs::Kind Prefs::kindOf(const std::string& key) {
    auto it = store().values.find(key);
    return it == store().values.end() ? Kind::None : it->second.kind;
}

void Prefs::deleteKey(const std::string& key) {
    change(key, Value{});
}

void Prefs::deleteAll() {
    store().values.clear();
    store().frame = Batch{};
    store().frame.clearAll = true;
}

void Prefs::save() {
    if (!store().open) return;
    prefsframe::commitFrame();
    if (store().framesRunning > 0) return;  // a failure is told by a later frame's commit
    waitIdle();
    checkFailure();
}

std::optional<std::string> Prefs::takeNotice() {
    checkFailure();
    auto& n = store().notices;
    if (n.empty()) return std::nullopt;
    std::string m = n.front();
    n.pop_front();
    return m;
}

namespace prefsframe {

void finishCommitted() {
    stopWriterAtExit();
}

void commitFrame() {
    Store& s = store();
    if (!s.open) return;
    checkFailure();
    if (s.frame.empty()) return;
    hand(std::move(s.frame));
    s.frame = Batch{};
}

InFrame::InFrame() {
    ++store().framesRunning;
}

InFrame::~InFrame() {
    --store().framesRunning;
}

}  // namespace prefsframe

}  // namespace eng
