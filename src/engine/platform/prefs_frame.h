#pragma once
// Inside the engine: the app hands what changed in a frame to the store at the frame's end.

namespace eng::prefsframe {

// Queues this frame's changes for one all-or-nothing commit on the store's worker thread.
void commitFrame();

// For a way out that runs no exit hooks (an engine error): writes the frames already committed, not the
// one under way, and lets the profile go. Does nothing on the writer's own thread or in a forked child.
void finishCommitted();

// Lives while the app runs a frame: a Prefs::save() from game code then hands what changed to the worker
// and returns, as the frame's own commit does, instead of waiting for the disk.
struct InFrame {
    InFrame();
    ~InFrame();
    InFrame(const InFrame&) = delete;
    InFrame& operator=(const InFrame&) = delete;
};

}  // namespace eng::prefsframe
