// The machine as the game sees it: clocks, language, device id, reachability, downloads, addresses.

#include "engine/platform/platform.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/platform_state.h"
#include "engine/platform/random.h"

// Answers the game's questions about the machine from one shared state that configure() fills and
// Platform's methods read. A download runs on its own thread and writes only into its own record;
// the game thread collects finished records in deliverDownloads() and runs their callbacks there.
// The state itself has no lock, so everything but fetch() belongs on the game thread. configure()
// comes before the first download because it sets up curl, and finishDownloads() joins what still
// runs at the end.
extern char** environ;

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDeviceIdFile = "device-id";

// Shared by two threads without a lock: ok and body belong to the download thread until finished
// is true, and to the game thread afterwards.
struct Download {
    std::thread thread;
    std::atomic<bool> finished{false};
    bool ok = false;
    std::vector<uint8_t> body;
    Platform::DownloadDone done;
};

struct PlatformState {
    bool simulated = false;
    // Counts only with the simulated clock, while clockOffset shifts the real clock too.
    double startUtc = 0;
    double clockOffset = 0;
    bool reachable = true;
    std::string language;
    std::string profileDir;
    // Empty means not looked up yet; deviceId() fills it on first use.
    std::string deviceId;
    bool quit = false;
    std::vector<std::unique_ptr<Download>> downloads;
    HostActivity* host = nullptr;
};

// Never destroyed, as the preference store is not: a process that ends through exit() with a download
// not yet joined (even a refused one, answered in the next frame) would otherwise end in std::terminate
// before the store's exit hook has written the committed frames. The shutdown joins the downloads.
PlatformState& state() {
    static PlatformState* s = new PlatformState;
    return *s;
}

// Language codes as the system reports them, and the English names the game uses.
const std::map<std::string, std::string, std::less<>> kLanguages = {
    {"en", "English"},    {"de", "German"},   {"fr", "French"},     {"es", "Spanish"},   {"it", "Italian"},
    {"pt", "Portuguese"}, {"ru", "Russian"},  {"ja", "Japanese"},   {"ko", "Korean"},    {"zh", "Chinese"},
    {"nl", "Dutch"},      {"sv", "Swedish"},  {"da", "Danish"},     {"no", "Norwegian"}, {"nb", "Norwegian"},
    {"fi", "Finnish"},    {"pl", "Polish"},   {"tr", "Turkish"},    {"ar", "Arabic"},    {"hi", "Hindi"},
    {"id", "Indonesian"}, {"th", "Thai"},     {"vi", "Vietnamese"}, {"cs", "Czech"},     {"el", "Greek"},
    {"hu", "Hungarian"},  {"ro", "Romanian"}, {"uk", "Ukrainian"},  {"he", "Hebrew"},    {"ms", "Malay"}};

// Keeps what stands before the first separator, in lower case: "de_DE.UTF-8" gives "de" and so
// "German". A code missing from the table gives "Unknown", not English.
std::string languageFromLocale(std::string locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
    std::string code = locale.substr(0, locale.find_first_of("_.@-:"));
    for (auto& ch : code) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    auto it = kLanguages.find(code);
    return it == kLanguages.end() ? "Unknown" : it->second;
}

// The tables are opened anew on each call, so a change of network shows at the next question. A
// table that cannot be opened counts as having no route.
bool hasDefaultRoute() {
    std::ifstream routes("/proc/net/route"), routes6("/proc/net/ipv6_route");
    return platformstate::defaultRouteIn(routes, routes6);
}

bool schemeIs(const std::string& url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Refuses control bytes, line breaks among them; spaces and bytes from 0x80 up (UTF-8) pass.
bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

struct Sink {
    std::vector<uint8_t>* body;
    size_t maxBytes;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a chunk of 10 still fits and one of 11 ends the
    // transfer. This check is needed beside CURLOPT_MAXFILESIZE_LARGE because a server need not
    // announce the size.
    if (sink->body->size() + n > sink->maxBytes) return 0;  // over the limit: curl stops with an error
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

// Runs on the download's thread. The address is taken by value, so the thread does not depend on
// the caller's string.
void fetch(Download& d, std::string url, double timeoutSeconds, size_t maxBytes) {
    CURL* curl = curl_easy_init();
    if (curl) {
        Sink sink{&d.body, maxBytes};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
        // Without this curl may use signals for its timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Makes HTTP answers of 400 and above count as failures instead of delivering the error
        // page as the body.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        d.ok = curl_easy_perform(curl) == CURLE_OK;
        curl_easy_cleanup(curl);
    }
    // A transfer that broke off may have left a partial body; the callback must not get it.
    if (!d.ok) d.body.clear();
    // Must stay last: this atomic store hands ok and body over to the game thread.
    d.finished = true;
}
}  // namespace

namespace platformstate {

void configure(bool simulatedClock, double startUtc, bool reachable, const std::string& language,
               const std::string& profileDir) {
    // The static makes the curl setup run once, however often configure() is called.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)curlReady;
    auto& s = state();
    s.simulated = simulatedClock;
    s.startUtc = startUtc;
    s.clockOffset = 0;
    s.reachable = reachable;
    s.language = language;
    s.profileDir = profileDir;
    // Forces the next deviceId() to read from the new profile folder.
    s.deviceId.clear();
    s.quit = false;
}

void moveClock(double seconds) {
    state().clockOffset += seconds;
}

void setReachable(bool reachable) {
    state().reachable = reachable;
}

void deliverDownloads() {
    auto& list = state().downloads;
    for (size_t i = 0; i < list.size();) {
        if (!list[i]->finished) {
            ++i;
            continue;
        }
        // Taken out of the list before its callback runs, because the callback may call download()
        // and grow the same vector. The index stays put after the erase, as the next entry has
        // moved into its place.
        std::unique_ptr<Download> d = std::move(list[i]);
        list.erase(list.begin() + long(i));
        d->thread.join();
        if (d->done) d->done(d->ok, d->body);
    }
}

// Waits for each thread, at most about as long as its own timeout, and drops the callbacks without
// calling them.
void finishDownloads() {
    for (auto& d : state().downloads) d->thread.join();
    state().downloads.clear();
}

bool quitRequested() {
    return state().quit;
}

bool defaultRouteIn(std::istream& ipv4, std::istream& ipv6) {
    // Route flags of the kernel's tables.
    constexpr unsigned kRouteUp = 0x1, kRouteReject = 0x200;
    auto usable = [](const std::string& iface, unsigned flags) {
        return iface != "lo" && (flags & kRouteUp) && !(flags & kRouteReject);
    };
    std::string line;
    std::getline(ipv4, line);  // the header
    while (std::getline(ipv4, line)) {
        std::istringstream in(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        // The flags are hexadecimal text: 0003 has the up bit and passes, while 0201 is up but
        // rejecting and does not.
        if (in >> iface >> destination >> gateway >> std::hex >> flags && destination == "00000000" &&
            usable(iface, flags))
            return true;
    }
    // Destination, its prefix length, source, its prefix, next hop, metric, use and reference counts, flags,
    // then the interface.
    while (std::getline(ipv6, line)) {
        std::istringstream in(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, references, use, iface;
        unsigned flags = 0;
        if (in >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> references >> use >>
                std::hex >> flags >> iface &&
            destination == std::string(32, '0') && prefix == "00" && usable(iface, flags))
            return true;
    }
    return false;
}

}  // namespace platformstate

double Platform::utcNow() {
    auto& s = state();
    // A start of 1000, 5 seconds on the frame clock and an offset of 60 give 1065.
    if (s.simulated) return s.startUtc + frameclock::realNow() + s.clockOffset;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() + s.clockOffset;
}

std::string Platform::systemLanguage() {
    auto& s = state();
    if (!s.language.empty()) return s.language;
    // The usual order of precedence for locale variables; one that is set but empty is passed
    // over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return languageFromLocale(v);
    return "English";
}

std::string Platform::deviceId() {
    auto& s = state();
    if (!s.deviceId.empty()) return s.deviceId;
    fs::path file = fs::path(s.profileDir) / kDeviceIdFile;
    std::ifstream in(file);
    std::string id;
    // Anything but 32 characters, such as a file cut short, is treated as no id and replaced by a
    // new one.
    if (in >> id && id.size() == 32) return s.deviceId = id;
    // A new installation: 128 random bits, kept beside the progress.
    char hex[33];
    uint64_t a = Random::nextSeed() ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    uint64_t b = Random::nextSeed() ^ uint64_t(std::random_device{}());
    std::snprintf(hex, sizeof hex, "%016llx%016llx", (unsigned long long)a, (unsigned long long)b);
    s.deviceId = hex;
    // Without a profile folder nothing is written, and the id lasts until the next configure().
    if (!s.profileDir.empty()) {
        std::ofstream out(file);
        out << s.deviceId << "\n";
    }
    return s.deviceId;
}

bool Platform::isReachable() {
    auto& s = state();
    // A simulated run answers from its setting alone, so its result does not depend on the
    // machine's network.
    if (s.simulated) return s.reachable;
    return s.reachable && hasDefaultRoute();
}

void Platform::download(const std::string& url, double timeoutSeconds, size_t maxBytes, DownloadDone done) {
    auto d = std::make_unique<Download>();
    d->done = std::move(done);
    bool allowed = (schemeIs(url, "http://") || schemeIs(url, "https://")) && printable(url) && timeoutSeconds > 0;
    if (!allowed || !isReachable()) {
        d->finished = true;  // answered in the next frame, as a real failure would be
        // An empty thread, so that deliverDownloads() and finishDownloads() can join every entry
        // alike.
        d->thread = std::thread([] {});
    } else {
        // The record lives on the heap, so its address holds for the thread while the owning
        // pointer moves into the list and the list grows.
        Download* raw = d.get();
        d->thread = std::thread(fetch, std::ref(*raw), url, timeoutSeconds, maxBytes);
    }
    state().downloads.push_back(std::move(d));
}

bool Platform::openUrl(const std::string& url) {
    bool allowed = schemeIs(url, "http://") || schemeIs(url, "https://") || schemeIs(url, "mailto:");
    // A leading dash would be read by the handler as an option.
    if (!allowed || !printable(url) || url[0] == '-') {
        warn("refused to open the address \"{}\"", url);
        return false;
    }
    // The desktop's handler, as a program with one argument: no shell ever reads the address.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        warn("no handler to open \"{}\"", url);
        return false;
    }
    // Reaped on a thread so no zombie is left and the frame does not wait.
    std::thread([pid] {
        int status;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the handler was started, not that it managed to open the address.
    return true;
}

bool Platform::isAppInstalled(const std::string&) {
    return false;  // a desktop has no phone apps
}

// Only raises a flag, which the app reads through quitRequested(); the current frame runs on.
void Platform::quit() {
    state().quit = true;
}

// Keeps the bare pointer and never deletes it: the host must outlive its use here or be replaced
// first.
void HostActivity::install(HostActivity* host) {
    state().host = host;
}

HostActivity* HostActivity::current() {
    return state().host;
}

}  // namespace eng
