#pragma once
// Inside the engine: the app's side of platform.h (clock offsets, reachability, finished downloads).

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

}  // namespace eng::platformstate
