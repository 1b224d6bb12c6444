#include "engine/core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <glm/gtc/matrix_access.hpp>

#include "engine/platform/prefs_frame.h"

namespace eng {

namespace {
FailHandler gFailHandler = nullptr;

constexpr float kTinyLength = 0.00001f;
// Beyond this the pitch is taken as straight up or down and roll folds into yaw.
constexpr float kGimbalLimit = 0.99999f;

float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) failf("not a colour: \"#{}\"", hex);
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) failf("not a colour: \"#{}\"", hex);
        channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = math::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

namespace {
Quat turns(float pitchX, float yawY, float rollZ) {
    // Most turns are about one axis only (a spinning coin's about y). A turn of exactly +0 is the identity,
    // bit for bit what its sine and cosine would give, so they are skipped; -0 is not (its sine is -0).
    auto turn = [](float degrees, Vec3 axis) {
        return std::bit_cast<uint32_t>(degrees) == 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * kDegToRad, axis);
    };
    Quat qy = turn(yawY, Vec3(0, 1, 0));
    // A turn about y alone. Worked through the products below, the identities leave its w and y as they
    // are and make x and z +0 whatever the signs of the zeros, as long as w and y are finite and not zero.
    if (std::bit_cast<uint32_t>(pitchX) == 0 && std::bit_cast<uint32_t>(rollZ) == 0 && std::isfinite(qy.w) &&
        std::isfinite(qy.y) && qy.w != 0 && qy.y != 0) {
        qy.x = 0;
        qy.z = 0;
        return qy;
    }
    Quat qx = turn(pitchX, Vec3(1, 0, 0));
    Quat qz = turn(rollZ, Vec3(0, 0, 1));
    return qy * qx * qz;  // roll first, then pitch, then yaw
}
}  // namespace

Quat euler(float pitchX, float yawY, float rollZ) {
    // The same few turns are asked for many times in a frame (the coins spin at a handful of speeds, each
    // by its step of the frame): the last ones are kept, told apart by all the bits of their angles, so
    // that a -0 or a NaN is never taken for another.
    struct Kept {
        bool known = false;
        uint32_t x = 0, y = 0, z = 0;
        Quat q{1, 0, 0, 0};
    };
    thread_local std::array<Kept, 64> kept;
    const uint32_t x = std::bit_cast<uint32_t>(pitchX), y = std::bit_cast<uint32_t>(yawY),
                   z = std::bit_cast<uint32_t>(rollZ);
    Kept& k = kept[((x * 0x9E3779B1u) ^ (y * 0x85EBCA77u) ^ (z * 0xC2B2AE3Du)) >> 26];
    if (k.known && k.x == x && k.y == y && k.z == z) return k.q;
    k = {true, x, y, z, turns(pitchX, yawY, rollZ)};
    return k.q;
}

Vec3 eulerAngles(const Quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    float sinPitch = -at(1, 2);
    float pitch, yaw, roll;
    if (std::fabs(sinPitch) >= kGimbalLimit) {
        pitch = std::copysign(90.0f, sinPitch);
        roll = 0;
        yaw = std::atan2(-at(2, 0), at(0, 0)) * kRadToDeg;
    } else {
        pitch = std::asin(sinPitch) * kRadToDeg;
        yaw = std::atan2(at(0, 2), at(2, 2)) * kRadToDeg;
        roll = std::atan2(at(1, 0), at(1, 1)) * kRadToDeg;
    }
    return {wrap360(pitch), wrap360(yaw), wrap360(roll)};
}

Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 n = normalized(axis);
    if (n == Vec3(0)) return Quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDegToRad, n);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = normalized(forward);
    if (f == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 r = normalized(glm::cross(up, f));
    if (r == Vec3(0)) {
        // Looking along up: any right will do; keep the one a turn about x would give.
        r = normalized(glm::cross(Vec3(0, 0, 1), f));
        if (r == Vec3(0)) r = Vec3(1, 0, 0);
    }
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns
    return glm::normalize(glm::quat_cast(m));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float angle(const Quat& a, const Quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (d > 1) d = 1;
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / total));
}

float angle(Vec3 a, Vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < kTinyLength || lb < kTinyLength) return 0;
    float c = glm::dot(a, b) / (la * lb);
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return std::acos(c) * kRadToDeg;
}

Vec3 normalized(Vec3 v) {
    float l = glm::length(v);
    if (l < kTinyLength) return Vec3(0);
    return v / l;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

float repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float l = glm::length(d);
    if (l <= maxDelta || l == 0) return target;
    return current + d / l * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Critically damped spring, the usual closed-form approximation.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

}  // namespace math

void logInfo(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void logWarning(std::string_view line) {
    std::fprintf(stderr, "warning: %.*s\n", int(line.size()), line.data());
}

void fail(std::string_view cause) {
    std::fprintf(stderr, "rookrun: error: %.*s\n", int(cause.size()), cause.data());
    std::fflush(stderr);
    if (gFailHandler) gFailHandler(cause);
    // The frames already committed are written (the writer only finishes what it was handed, so this does
    // not hang); no other exit handlers run, as the state they would tear down may be what failed.
    prefsframe::finishCommitted();
    std::fflush(stdout);
    std::_Exit(1);
}

void setFailHandler(FailHandler handler) {
    gFailHandler = handler;
}

void throwOnFail() {
    setFailHandler([](std::string_view cause) { throw EngineError(std::string(cause)); });
}

}  // namespace eng
