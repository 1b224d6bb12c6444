#pragma once
// What the game asks of the machine: the UTC clock, the system language, a device id, reachability,
// downloads and opening addresses. Nothing here sends anything unless the game asks for it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Platform {
public:
    // Seconds since 1970-01-01 00:00 UTC, from the app's clock (real, or the scripted player's).
    static double utcNow();
    // The system language by its English name: "English", "German", "French", "Spanish", "Japanese", ...
    static std::string systemLanguage();
    // A stable id of this installation (kept in the profile folder).
    static std::string deviceId();
    // Read from the machine without sending anything (a default route / non-loopback interface up).
    static bool isReachable();
    // Downloads an http(s) address with a time and size limit; the callback runs on the game thread in a
    // later frame, with ok false on any failure.
    using DownloadDone = std::function<void(bool ok, const std::vector<uint8_t>& body)>;
    static void download(const std::string& url, double timeoutSeconds, size_t maxBytes, DownloadDone done);
    // Opens an http(s) or mailto: address in the desktop's handler, without a shell. Others are refused.
    static bool openUrl(const std::string& url);
    static bool isAppInstalled(const std::string& packageName);
    // Asks the app to end after this frame.
    static void quit();
};

// The page the game runs in on a phone: it serves rewarded videos and page notices, and answers by
// calling named methods of the game's objects (Object::findIncludingInactive + sendMessage).
class HostActivity {
public:
    virtual ~HostActivity() = default;
    // A call by method name with string arguments, as the Android bridge would make it.
    virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;
    // Stepped once a frame by the app (cards, pending replies).
    virtual void step() {}
    // While true the app keeps its frames going in the background, so the host's page draws over the
    // paused game.
    virtual bool showsPage() const { return false; }
    static void install(HostActivity* host);
    static HostActivity* current();
};

}  // namespace eng
