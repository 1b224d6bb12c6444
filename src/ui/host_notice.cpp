/*
 * Logs a method name, then calls it on the current host activity, if any; standard exceptions are
 * swallowed.
 */
#include "ui/game_view.h"

void KRX_GameView::sendHostNotice(const char* method) {
    eng::info("host notice: {}", method);
    try {
        if (eng::HostActivity* host = eng::HostActivity::current()) host->call(method, {});
    } catch (const std::exception&) {
    }
}
