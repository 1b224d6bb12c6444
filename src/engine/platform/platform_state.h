#pragma once
// Inside the engine: the app's side of platform.h (clock offsets, reachability, finished downloads).

#include <istream>
#include <string>

namespace eng::platformstate {

void configure(bool simulatedClock, double startUtc, bool reachable, const std::string& language,
               const std::string& profileDir);
void moveClock(double seconds);
void setReachable(bool reachable);
// Runs the callbacks of downloads that finished since the last frame, on the game thread.
void deliverDownloads();
// Waits for downloads still running (shutdown).
void finishDownloads();
bool quitRequested();
// Whether the kernel's route tables (the text of /proc/net/route and /proc/net/ipv6_route) hold a default
// route that is up on an interface other than loopback.
bool defaultRouteIn(std::istream& ipv4, std::istream& ipv6);

}  // namespace eng::platformstate
