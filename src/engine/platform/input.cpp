// Input events are queued as they arrive and applied at the start of a frame. Each finger and each key
// changes between up and down at most once a frame, so a press and a release that arrive together are
// seen over two frames and never lost.

#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <variant>

#include "engine/platform/input_feed.h"

namespace eng {

namespace {
struct TouchEvent {
    TouchPhase phase;
    Vec2 position;
    int finger;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct WheelEvent {
    Vec2 delta;
};
using Event = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

struct Finger {
    Touch touch;
    Vec2 previous{0};
};

struct InputState {
    std::deque<Event> queue;
    std::map<int, Finger> fingers;
    std::set<Key> held, pressed, released;
    std::string text;
    Vec2 wheel{0};
    Vec2 mouse{0};
    Vec3 acceleration{0, 0, -1};
};

InputState& input() {
    static InputState s;
    return s;
}

void ageFingers(float dt) {
    auto& f = input().fingers;
    for (auto it = f.begin(); it != f.end();) {
        TouchPhase p = it->second.touch.phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            it = f.erase(it);
            continue;
        }
        it->second.touch.phase = TouchPhase::Stationary;
        it->second.previous = it->second.touch.position;
        it->second.touch.deltaPosition = Vec2(0);
        it->second.touch.deltaTime = dt;
        ++it;
    }
}

// Applies one touch event; false when it must wait for the next frame: a finger goes down or up once a frame,
// it moves only from the frame after it went down, and it goes up only in a frame after its last move. So a
// quick stroke that a slow frame gathers whole still shows where it began, where it went and where it ended,
// each on a frame of its own, and a swipe is never taken for a tap or lost.
bool applyTouch(const TouchEvent& e, std::set<int>& changed, std::set<int>& moved) {
    auto& fingers = input().fingers;
    if (e.finger == 0) input().mouse = e.position;
    auto it = fingers.find(e.finger);
    bool present = it != fingers.end();
    switch (e.phase) {
        case TouchPhase::Began: {
            if (changed.count(e.finger)) return false;
            if (present && it->second.touch.phase != TouchPhase::Ended) return true;  // already down
            Finger f;
            f.touch.fingerId = e.finger;
            f.touch.position = e.position;
            f.previous = e.position;
            f.touch.phase = TouchPhase::Began;
            fingers[e.finger] = f;
            changed.insert(e.finger);
            return true;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            if (!present) return true;  // a mouse moving without a button
            Touch& t = it->second.touch;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
            if (t.phase == TouchPhase::Began && changed.count(e.finger)) return false;
            if (e.position != t.position) moved.insert(e.finger);
            t.position = e.position;
            t.deltaPosition = t.position - it->second.previous;
            if (t.phase != TouchPhase::Began && t.deltaPosition != Vec2(0)) t.phase = TouchPhase::Moved;
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (!present) return true;
            if (changed.count(e.finger) || moved.count(e.finger)) return false;
            Touch& t = it->second.touch;
            t.position = e.position;
            t.deltaPosition = t.position - it->second.previous;
            t.phase = e.phase;
            changed.insert(e.finger);
            return true;
        }
    }
    return true;
}

bool applyKey(const KeyEvent& e, std::set<Key>& changed) {
    auto& s = input();
    if (changed.count(e.key)) return false;
    bool isHeld = s.held.count(e.key) > 0;
    if (e.down == isHeld) return true;  // repeats and stray releases change nothing
    if (e.down) {
        s.held.insert(e.key);
        s.pressed.insert(e.key);
    } else {
        s.held.erase(e.key);
        s.released.insert(e.key);
    }
    changed.insert(e.key);
    return true;
}
}  // namespace

namespace inputfeed {

void beginFrame(float frameSeconds) {
    auto& s = input();
    s.pressed.clear();
    s.released.clear();
    s.text.clear();
    s.wheel = Vec2(0);
    ageFingers(frameSeconds);

    std::set<int> fingersChanged;
    std::set<int> fingersMoved;
    std::set<Key> keysChanged;
    std::set<int> fingersWaiting;
    std::set<Key> keysWaiting;
    std::deque<Event> later;
    // Once one event of a finger or key waits, the ones after it wait too, keeping their order.
    for (auto& e : s.queue) {
        if (auto* t = std::get_if<TouchEvent>(&e)) {
            if (fingersWaiting.count(t->finger) || !applyTouch(*t, fingersChanged, fingersMoved)) {
                fingersWaiting.insert(t->finger);
                later.push_back(e);
            }
        } else if (auto* k = std::get_if<KeyEvent>(&e)) {
            if (keysWaiting.count(k->key) || !applyKey(*k, keysChanged)) {
                keysWaiting.insert(k->key);
                later.push_back(e);
            }
        } else if (auto* x = std::get_if<TextEvent>(&e)) {
            s.text += x->text;
        } else if (auto* w = std::get_if<WheelEvent>(&e)) {
            s.wheel += w->delta;
        }
    }
    s.queue = std::move(later);
}

void reset() {
    input() = InputState{};
}

}  // namespace inputfeed

int Input::touchCount() {
    return int(input().fingers.size());
}

Touch Input::touch(int index) {
    auto& f = input().fingers;
    if (index < 0 || index >= int(f.size())) failf("there is no touch number {} ({} touching)", index, f.size());
    auto it = f.begin();
    std::advance(it, index);
    return it->second.touch;
}

bool Input::keyDown(Key k) {
    return input().pressed.count(k) > 0;
}

void Input::consumeKey(Key k) {
    input().pressed.erase(k);
    input().released.erase(k);
}

bool Input::keyUp(Key k) {
    return input().released.count(k) > 0;
}

bool Input::key(Key k) {
    return input().held.count(k) > 0;
}

namespace {
const Touch* mouseTouch(int button) {
    if (button != 0) return nullptr;
    auto& f = input().fingers;
    auto it = f.find(0);
    return it == f.end() ? nullptr : &it->second.touch;
}
}  // namespace

bool Input::mouseButton(int button) {
    const Touch* t = mouseTouch(button);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::mouseButtonDown(int button) {
    const Touch* t = mouseTouch(button);
    return t && t->phase == TouchPhase::Began;
}

bool Input::mouseButtonUp(int button) {
    const Touch* t = mouseTouch(button);
    return t && t->phase == TouchPhase::Ended;
}

Vec2 Input::mousePosition() {
    return input().mouse;
}

Vec2 Input::mouseWheel() {
    return input().wheel;
}

std::string Input::typedText() {
    return input().text;
}

Vec3 Input::acceleration() {
    return input().acceleration;
}

void Input::pushTouch(TouchPhase phase, Vec2 pixelsBottomLeft, int fingerId) {
    input().queue.push_back(TouchEvent{phase, pixelsBottomLeft, fingerId});
}

void Input::pushKey(Key k, bool down) {
    input().queue.push_back(KeyEvent{k, down});
}

void Input::pushText(const std::string& utf8) {
    input().queue.push_back(TextEvent{utf8});
}

void Input::pushWheel(Vec2 delta) {
    input().queue.push_back(WheelEvent{delta});
}

void Input::setAcceleration(Vec3 g) {
    input().acceleration = g;
}

bool Input::hasQueuedInput() {
    return !input().queue.empty();
}

// --- The game's screen ---------------------------------------------------------------------------------

namespace {
ScreenArea& area() {
    static ScreenArea a;
    return a;
}
float gDpi = 160;
}  // namespace

const ScreenArea& screenArea() {
    return area();
}

void setGameAspect(int width, int height) {
    if (width > 0 && height > 0) area().aspect = float(width) / float(height);
    setWindowSize(width, height);
}

void setWindowSize(int width, int height) {
    auto& a = area();
    a.windowWidth = std::max(1, width);
    a.windowHeight = std::max(1, height);
    // The largest area of the game's aspect that fits, centred.
    int w = a.windowWidth, h = int(float(w) / a.aspect + 0.5f);
    if (h > a.windowHeight) {
        h = a.windowHeight;
        w = int(float(h) * a.aspect + 0.5f);
    }
    a.width = std::max(1, w);
    a.height = std::max(1, h);
    a.x = (a.windowWidth - a.width) / 2;
    a.y = (a.windowHeight - a.height) / 2;
}

void setScreenDpi(float dpi) {
    if (dpi > 0) gDpi = dpi;
}

Vec2 windowToGame(float x, float y) {
    auto& a = area();
    return {x - float(a.x), float(a.windowHeight) - y - float(a.y)};
}

int Screen::width() {
    return area().width;
}

int Screen::height() {
    return area().height;
}

float Screen::dpi() {
    return gDpi;
}

}  // namespace eng
