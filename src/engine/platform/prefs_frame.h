#pragma once
// Inside the engine: the app hands what changed in a frame to the store at the frame's end.

namespace eng::prefsframe {

// Queues this frame's changes for one all-or-nothing commit on the store's worker thread.
void commitFrame();

}  // namespace eng::prefsframe
