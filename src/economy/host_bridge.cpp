/*
 * Logs each outgoing request, then passes it to the current host activity through one guarded call
 * that both ShowAD forms share.
 */
#include "economy/host_bridge.h"

#include <exception>
#include <vector>

#include "engine/engine.h"

namespace {

// The game never waits on the host and never fails because of it.
void callHost(const std::string& method, const std::vector<std::string>& args) {
    eng::HostActivity* host = eng::HostActivity::current();
    // With no host the request is dropped, and the line ShowAD logged beforehand is its only
    // trace.
    if (!host) return;
    try {
        host->call(method, args);
    } catch (const std::exception& e) {
        eng::info("host call {} failed: {}", method, e.what());
    } catch (...) {
        eng::info("host call {} failed", method);
    }
}

}  // namespace

void KRX_HostBridge::ShowAD(const std::string& method) {
    eng::info("host: {}", method);
    callHost(method, {});
}

void KRX_HostBridge::ShowAD(const std::string& method, const std::string& objectName, const std::string& replyMethod,
                            const std::string& testValue) {
    eng::info("host: {} {} {} {}", method, objectName, replyMethod, testValue);
    // The arguments go by position: the object to answer, the method to call on it, then the test
    // value.
    callHost(method, {objectName, replyMethod, testValue});
}
