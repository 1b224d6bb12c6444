#pragma once
// Basic types of the engine layer: vectors, rotations, colours, rectangles, logging and engine errors.
// The game's world is left-handed with y up (looking along +z, +x is on the right; positive yaw turns right).
// The maths here is the plain textbook maths; only the renderer, the model loader and the listener mirror.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // w, x, y, z
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Color fromHex(std::string_view hex);                  // "#RRGGBB" or "#RRGGBBAA"
    static Color lerp(const Color& a, const Color& b, float t);  // t clamped to 0..1
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle; for canvases y grows upwards, for the repaint pass downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

namespace math {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Rotation from Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
Quat euler(float pitchX, float yawY, float rollZ);
inline Quat euler(Vec3 degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}
// Euler angles in degrees, each in 0..360, of a rotation (inverse of euler()).
Vec3 eulerAngles(const Quat& q);
Quat angleAxis(float degrees, Vec3 axis);
// Rotation that looks along forward with up as near as possible to up; a zero forward gives identity.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped to 0..1
float angle(const Quat& a, const Quat& b);          // degrees
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Angle in degrees 0..180 between two vectors; 0 when either is (nearly) zero.
float angle(Vec3 a, Vec3 b);
// Unit vector, or the zero vector when the length is below 0.00001.
Vec3 normalized(Vec3 v);
float lerp(float a, float b, float t);  // t clamped to 0..1
Vec3 lerp(Vec3 a, Vec3 b, float t);     // t clamped to 0..1
float lerpAngle(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float repeat(float t, float length);
float deltaAngle(float current, float target);  // -180..180
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace math

// Logging goes to standard error with a level tag; the game's debug lines use info().
void logInfo(std::string_view line);
void logWarning(std::string_view line);

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    logInfo(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    logWarning(fmt::format(f, std::forward<A>(a)...));
}

// An engine error: a missing resource, a dead handle, a malformed file, a position that is not a number.
// It prints one line naming the cause (and file), and ends the program with a non-zero exit unless a
// handler was installed (tests install one that throws EngineError).
[[noreturn]] void fail(std::string_view cause);
template <class... A>
[[noreturn]] void failf(fmt::format_string<A...> f, A&&... a) {
    fail(fmt::format(f, std::forward<A>(a)...));
}

struct EngineError : std::exception {
    std::string message;
    explicit EngineError(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
};
using FailHandler = void (*)(std::string_view cause);
// Replaces what fail() does after printing; the handler must not return (throw or exit).
void setFailHandler(FailHandler handler);
// Installs a handler that throws EngineError, for tests.
void throwOnFail();

}  // namespace eng
