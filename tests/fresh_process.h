#pragma once
// Every test starts in the state a fresh process starts in: the test programs' main resets the game's and the
// engine's process-wide state before each test, as if the test had a process of its own.

namespace freshprocess {

// Notes the start value of every static the game keeps; called once, before the first test.
void keepStartState();
// Ends an engine left running, empties the scene and the caches and puts every kept static back to its start
// value.
void reset();

}  // namespace freshprocess
