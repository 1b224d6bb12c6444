// What the game asks of the machine: clocks, language, device id, reachability, downloads and addresses.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/platform/platform_state.h"
#include "engine_fixture.h"

namespace {

using eng::Platform;

// Drives the platform calls inside the test process: clock, device id, address opening, system
// language, routes and downloads. The fixture starts the engine before each of its tests, because
// simulated time and download answers both move on with frames(). The language and reachability
// tests use plain TEST and no fixture. For downloads, LoopbackServer plays the other end on its
// own thread with text built by reply(), while the test keeps running frames until the callback
// has set its local variables.
class PlatformCalls : public enginetest::EngineTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(PlatformCalls, TheUtcClockFollowsTheSimulatedClockAndItsMoves) {
    double start = Platform::utcNow();
    frames(30, 0.1);
    // 30 frames of 0.1 s add up to 3.0 s of simulated time, however long the test really takes.
    EXPECT_NEAR(Platform::utcNow() - start, 3.0, 1e-6);
    eng::App::moveClock(-86400);
    // Moving the clock a day back keeps the 3 s already played: 3 - 86400 = -86397.
    EXPECT_NEAR(Platform::utcNow() - start, 3.0 - 86400, 1e-6);
}

TEST_F(PlatformCalls, TheDeviceIdIsStableAcrossRestarts) {
    std::string id = Platform::deviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Platform::deviceId(), id);
    eng::App::shutdown();
    // The engine was shut down directly, not through the fixture, so the fixture's flag is cleared
    // by hand before start().
    started = false;
    start();
    EXPECT_EQ(Platform::deviceId(), id);
}

TEST_F(PlatformCalls, OnlyWebAndMailAddressesAreOpenedAndNeverThroughAShell) {
    // The first four fail on their scheme or lack of one; "--help" would read as an option if
    // handed to a command. The two https entries have an accepted scheme, so it is their
    // characters that must get them refused: a newline in one, backticks and a tab in the other.
    const char* refused[] = {"file:///etc/passwd",           "javascript:alert(1)",
                             "ftp://example.org/x",          "--help",
                             "https://a.example/\nrm -rf ~", "",
                             "https://a.example/`id`\t"};
    for (const char* url : refused) EXPECT_FALSE(Platform::openUrl(url)) << url;
}

TEST_F(PlatformCalls, ADownloadThatCannotHappenAnswersFalseInALaterFrame) {
    int answers = 0;
    bool ok = true;
    // Captures locals by reference, so both answers have to arrive before the test returns.
    auto done = [&](bool success, const std::vector<uint8_t>& body) {
        ++answers;
        ok = ok && success;
        EXPECT_TRUE(body.empty());
    };
    // Refused for its scheme while the network still counts as reachable; the second address is a
    // proper web one and fails because reachability is switched off first.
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
        // LC_ALL outranks LANG and the other LC_ variables, so the machine's own language settings
        // don't decide the result.
        setenv("LC_ALL", c.lang, 1);
        EXPECT_EQ(Platform::systemLanguage(), c.name) << c.lang;
    }
}

TEST(Reachability, ADefaultRouteThatIsUpOffLoopbackMeansReachable) {
    const std::string v4Header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // Stops just before the flags column, so each IPv6 case adds its own flags and interface name.
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fd000000000000000000000000000001 00000400 00000003 00000000 ";
    struct Case {
        const char* what;
        std::string ipv4, ipv6;
        bool reachable;
    };
    // The lowest flag bit marks a route as up: 0003 has it, 0002 does not. The unreachable IPv6
    // route, 00200201, has it as well, so that bit alone must not be enough. The local network
    // case is up too, but its destination is not zero.
    const Case cases[] = {
        {"default route up", v4Header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n", "", true},
        {"only the local network", v4Header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n", "", false},
        {"default route down", v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n", "", false},
        {"default route on loopback", v4Header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", "", false},
        {"IPv6 default route up", v4Header, v6Default + "00000003     eth0\n", true},
        {"IPv6 unreachable route", v4Header, v6Default + "00200201     eth0\n", false},
        {"IPv6 default on loopback", v4Header, v6Default + "00000003       lo\n", false},
        {"no tables", "", "", false},
    };
    for (const Case& c : cases) {
        std::istringstream v4(c.ipv4), v6(c.ipv6);
        EXPECT_EQ(eng::platformstate::defaultRouteIn(v4, v6), c.reachable) << c.what;
    }
}

// A web server on loopback for one request at a time, answering with a canned reply (or never).
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply, bool answer = true) : reply_(std::move(reply)), answer_(answer) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname() below reads back
        // which.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        bind(listener_, reinterpret_cast<sockaddr*>(&a), size);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size);
        port_ = ntohs(a.sin_port);
        // Started last, once the socket is listening and the port is known. A client that connects
        // before accept() runs simply waits in the listen queue.
        thread_ = std::thread([this] {
            int c = accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            // One read is enough, as the request is not looked at; the reply is the same whatever
            // was asked.
            char request[4096];
            (void)!read(c, request, sizeof request);
            // The silent case holds the connection open for 1.5 s, well past the 0.5 s the
            // download is given.
            if (answer_)
                (void)!write(c, reply_.data(), reply_.size());
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            close(c);
        });
    }
    ~LoopbackServer() {
        // Wakes a thread still blocked in accept() when no client ever came; otherwise join()
        // would wait for good.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/picture.png"; }

private:
    std::string reply_;
    bool answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Without a length, the closing of the connection marks the end of the body.
std::string reply(const std::string& body, bool withLength) {
    if (withLength)
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;  // the size shows only as it arrives
}

TEST_F(PlatformCalls, DownloadsKeepTheirSizeAndTimeLimits) {
    struct Case {
        const char* what;
        std::string reply;
        bool answer;
        size_t limit;
        bool ok;
    };
    // 3000 bytes fit the 4000 limit and break the 1000 one. The silent case also gets 4000, so
    // size cannot be what fails it.
    const std::string body(3000, 'x');
    const Case cases[] = {
        {"within the limit", reply(body, true), true, 4000, true},
        {"announced over the limit", reply(body, true), true, 1000, false},
        {"found over the limit as it arrives", reply(body, false), true, 1000, false},
        {"never answered", "", false, 4000, false},
    };
    for (const Case& c : cases) {
        LoopbackServer server(c.reply, c.answer);
        bool answered = false, ok = false;
        size_t got = 0;
        const auto asked = std::chrono::steady_clock::now();
        Platform::download(server.url(), 0.5, c.limit, [&](bool success, const std::vector<uint8_t>& received) {
            answered = true;
            ok = success;
            got = received.size();
        });
        // The 5 s cap keeps a lost answer from hanging the test. The short real sleep gives the
        // socket and the server thread time to work between frames.
        while (!answered && std::chrono::steady_clock::now() - asked < std::chrono::seconds(5)) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Taken before the server goes out of scope, since its destructor may wait for the silent
        // thread to finish sleeping.
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        ASSERT_TRUE(answered) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        // A failed download must hand over nothing, not the part that had already arrived.
        EXPECT_EQ(got, c.ok ? body.size() : 0u) << c.what;
        EXPECT_LT(waited, 2.0) << c.what << ": the time limit ends it";
    }
}

}  // namespace
