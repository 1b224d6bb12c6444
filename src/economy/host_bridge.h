#pragma once
// The game's side of the host page it runs in: page notices and rewarded-video requests go out by method
// name; the host answers later, if at all, by calling a named method of a named object.

#include <string>

class KRX_HostBridge {
public:
    // A notice or a video request: logs its name and calls the host's method with no arguments.
    static void ShowAD(const std::string& method);
    // A host-controlled entry registering: the entry's object, its reply method and its test value.
    static void ShowAD(const std::string& method, const std::string& objectName, const std::string& replyMethod,
                       const std::string& testValue);
};
