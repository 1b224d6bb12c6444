#pragma once
// Which heroes speak in a raised voice. Their voice source is pitched up, and their body sounds (jumps,
// slides, hits) play on it, so the two always go together.

constexpr float kHighVoicePitch = 1.35f;
constexpr float kVoicePitch = 1.0f;

// By hero number.
inline bool hasHighVoice(int heroNumber) {
    return heroNumber == 1 || heroNumber == 3 || heroNumber == 4 || heroNumber == 6;
}
