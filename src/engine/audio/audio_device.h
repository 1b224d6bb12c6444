#pragma once
// Inside the sound system: the one OpenAL device and context (a real one, a loopback one for tests, or
// none at all), and the buffers that clips are uploaded into. Without a context every call here is a no-op.

#include <cstdint>

namespace eng {
class AudioClip;
}

namespace eng::audio {

bool hasContext();
// Opens the default output device; false (silent) when there is none.
bool openDefault();
// Replaces whatever is open with a loopback device that renders only when asked.
bool openLoopback(int rate);
bool isLoopback();
int loopbackRate();
// Mixes the next frames of the loopback device into interleaved stereo floats.
void renderInto(float* stereo, int frames);
void close();
// Counts device changes, so sources made on an older context know to make themselves again.
uint32_t generation();
// The OpenAL buffer holding the clip's samples on the current context (made on first use); 0 without one.
unsigned bufferFor(const AudioClip& clip);

}  // namespace eng::audio
