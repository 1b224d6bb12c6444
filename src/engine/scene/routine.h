#pragma once
// Timed routines: C++20 coroutines that a behaviour starts and the engine resumes.
//
//   eng::Routine KRX_Hero::countDown() {
//       co_await eng::wait(1.0f);        // game seconds (stops while the time scale is 0)
//       co_await eng::nextFrame();       // the next per-frame pass
//       co_await eng::waitReal(0.5f);    // wall-clock seconds
//       co_await eng::until([&] { return done; });
//   }
//   startRoutine(countDown());
//
// Routines are resumed in the per-frame pass after the behaviours' steps, in the order they were started.
// A routine ends when its body returns, when it is stopped, or when its object is deactivated or destroyed.

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

// What a routine waits for before it is resumed.
struct WaitFor {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, FixedStep, EndOfFrame } kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitFor waiting;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool done() const { return !h_ || h_.done(); }
    // For the engine: runs the routine up to its next wait.
    void resume() {
        if (h_ && !h_.done()) h_.resume();
    }
    const WaitFor& waiting() const { return h_.promise().waiting; }

private:
    Handle h_;
};

struct WaitAwaiter {
    WaitFor what;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().waiting = what; }
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {WaitFor{WaitFor::Kind::NextFrame, 0, {}}};
}
inline WaitAwaiter nextFixedStep() {
    return {WaitFor{WaitFor::Kind::FixedStep, 0, {}}};
}
inline WaitAwaiter endOfFrame() {
    return {WaitFor{WaitFor::Kind::EndOfFrame, 0, {}}};
}
inline WaitAwaiter wait(double gameSeconds) {
    return {WaitFor{WaitFor::Kind::GameSeconds, gameSeconds, {}}};
}
inline WaitAwaiter waitReal(double seconds) {
    return {WaitFor{WaitFor::Kind::RealSeconds, seconds, {}}};
}
inline WaitAwaiter until(std::function<bool()> condition) {
    return {WaitFor{WaitFor::Kind::Until, 0, std::move(condition)}};
}

}  // namespace eng
