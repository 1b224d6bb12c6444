// The driver's commands that act as a player's fingers and keys, let time pass, check the state and
// take screenshots.

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "drive/driver.h"
#include "engine/text_numbers.h"

namespace drive {

namespace {

using Words = std::vector<std::string>;

// The words from index first on, joined by single spaces: a widget's path may hold a space, as a scroll
// view's "Scroll View" does.
std::string restOfLine(const Words& w, size_t first) {
    // The word at first must exist. The commands make sure of it by calling words() with a least
    // above first before they come here.
    std::string joined = w[first];
    for (size_t i = first + 1; i < w.size(); ++i) joined += " " + w[i];
    return joined;
}

}  // namespace

double number(const std::string& text) {
    double v = 0;
    // "inf" would wait for ever and "nan" not at all.
    if (!eng::readNumber(text, v) || !std::isfinite(v)) throw CommandFailed{"not a number: " + text};
    return v;
}

// number() has already turned away text that is no finite number, so only the sign is left to
// check. Zero passes.
double seconds(const std::string& text) {
    const double s = number(text);
    // Time runs one way: a negative wait would pass at once and a negative background move the clock back.
    if (s < 0) throw CommandFailed{"not a length of time: " + text};
    return s;
}

// Stricter than number(): from_chars itself would take "-3", so the first character must be a
// digit. The end check turns away "3x", and a value too big for an int comes back as an error and
// not as a wrapped number.
int count(const std::string& text) {
    int n = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc() ||
        end != text.data() + text.size())
        throw CommandFailed{"not a count: " + text};
    return n;
}

// Both bounds are inclusive and count the command's own name, so "wait S" asks for 2 and 2.
// Handlers call this first, which is what makes their later w[1], w[2] and so on valid.
void words(const Words& w, size_t least, size_t most, const std::string& usage) {
    if (w.size() < least || w.size() > most) throw CommandFailed{"usage: " + usage};
}

// How a value is read depends on the field's type in the state: an array matches when one item
// does, an object is asked about its entries, and the rest are compared directly. A numeric field
// asked about with a word that is no number throws CommandFailed instead of giving false.
bool fieldMatches(const nlohmann::json& state, const std::string& field, const std::string& value) {
    // "!V" asks for the field not to have, or not to hold, V.
    if (value.size() > 1 && value[0] == '!') return !fieldMatches(state, field, value.substr(1));
    // A field that is missing matches nothing, so "!V" holds for it.
    if (!state.contains(field)) return false;
    const nlohmann::json& f = state[field];
    auto same = [](const nlohmann::json& v, const std::string& want) {
        // "<0.5" and ">0.5" compare a number.
        if (v.is_number() && want.size() > 1 && (want[0] == '<' || want[0] == '>')) {
            const double bound = number(want.substr(1));
            return want[0] == '<' ? v.get<double>() < bound : v.get<double>() > bound;
        }
        if (v.is_string()) return v.get<std::string>() == want;
        if (v.is_boolean()) return (v.get<bool>() ? "true" : "false") == want;
        // A number is compared with a whole number word: "150x" is no 150.
        if (v.is_number()) return std::fabs(v.get<double>() - number(want)) < 1e-6;
        // What is left, such as null, is compared with its JSON text: the word "null" matches a
        // field that is listed but unknown.
        return v.dump() == want;
    };
    if (f.is_array()) {
        for (auto& item : f)
            if (same(item, value)) return true;
        return false;
    }
    if (f.is_object()) {
        // "PATH=TEXT" asks for that entry to hold that text (or number); a bare key only for the entry to
        // be there; "KEY<V" and "KEY>V" compare a number entry.
        if (f.contains(value)) return true;
        // The key ends at the first of the three signs. The bare key was tried above, so an entry
        // whose own name holds a sign is still found whole.
        const size_t op = value.find_first_of("=<>");
        if (op == std::string::npos) return false;
        const auto entry = f.find(value.substr(0, op));
        if (entry == f.end()) return false;
        // The sign stays in the text handed on: "KEY<5" looks up KEY and passes "<5", which same()
        // reads as a bound. For "=" the sign is dropped, so "KEY=5" passes "5".
        if (value[op] != '=') return entry->is_number() && same(*entry, value.substr(op));
        return (entry->is_string() || entry->is_number()) && same(*entry, value.substr(op + 1));
    }
    return same(f, value);
}

namespace {

// The names here and the usage text of the `key` command have to be kept in step.
eng::Key keyByName(const std::string& name) {
    static const std::map<std::string, eng::Key> keys = {
        {"back", eng::Key::Back}, {"left", eng::Key::Left}, {"right", eng::Key::Right},
        {"up", eng::Key::Up},     {"down", eng::Key::Down}, {"space", eng::Key::Space},
    };
    auto it = keys.find(name);
    if (it == keys.end()) throw CommandFailed{"unknown key: " + name};
    return it->second;
}

}  // namespace

// Presses by touching the screen at the widget's centre, as a finger would. The checks all come
// before the first touch, so a press that fails leaves no finger down.
void pressWidget(Driver& d, const std::string& path) {
    eng::Object* widget = findWidget(path);
    if (!widget) throw CommandFailed{"no such widget shown: " + path};
    // A widget without a RectTransform has its centre given as -1, -1 and so ends in the
    // off-screen failure below.
    eng::Vec2 centre = widgetCentre(*widget);
    if (centre.x < 0 || centre.y < 0 || centre.x >= float(eng::Screen::width()) ||
        centre.y >= float(eng::Screen::height()))
        throw CommandFailed{"widget is off screen: " + path};
    // The topmost object hit may be a child of the widget, such as its label, so the walk goes up
    // the parents. Meeting the widget on the way means that the touch lands on it or inside it.
    eng::Object* top = eng::EventSystem::hit(centre);
    bool reachable = false;
    for (eng::Object* o = top; o; o = o->parent())
        if (o == widget) reachable = true;
    if (!reachable)
        throw CommandFailed{"widget is covered" + (top ? " by " + top->name : std::string(" or takes no touch")) +
                            ": " + path};
    // Began and Ended get a frame each, so the game runs one frame with the finger down.
    eng::Input::pushTouch(eng::TouchPhase::Began, centre);
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Ended, centre);
    d.frame();
}

// Unlike pressWidget, this looks at nothing first: the touch goes to the given point whatever is
// there.
void tapAt(Driver& d, eng::Vec2 design) {
    eng::Vec2 p = d.toPixels(design);
    eng::Input::pushTouch(eng::TouchPhase::Began, p);
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Ended, p);
    d.frame();
}

void dragBetween(Driver& d, eng::Vec2 fromDesign, eng::Vec2 toDesign, double seconds) {
    // With frames of 1/60 s, 0.3 s makes 18 moves. At least 2 are made, so even a drag of 0 s
    // passes through a midpoint.
    long frames = std::max(2L, long(std::llround(seconds / d.frameSeconds())));
    eng::Input::pushTouch(eng::TouchPhase::Began, d.toPixels(fromDesign));
    d.frame();
    // Starts at 1 because Began already stands at the start point. The last step has t = 1, so the
    // finger reaches the target before it is lifted there.
    for (long i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        eng::Input::pushTouch(eng::TouchPhase::Moved, d.toPixels(fromDesign + (toDesign - fromDesign) * t));
        d.frame();
    }
    eng::Input::pushTouch(eng::TouchPhase::Ended, d.toPixels(toDesign));
    d.frame();
}

// The whole distance is covered in a single move, so the stroke takes three frames whatever their
// length, where dragBetween spreads it over a time.
void quickStroke(Driver& d, eng::Vec2 byDesign) {
    const eng::Vec2 from{160, 300};
    eng::Input::pushTouch(eng::TouchPhase::Began, d.toPixels(from));
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Moved, d.toPixels(from + byDesign));
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Ended, d.toPixels(from + byDesign));
    d.frame();
}

void addRawCommands(Driver& d) {
    d.addCommand("wait", [](Driver& d, const Words& w) {
        words(w, 2, 2, "wait S");
        d.waitSeconds(seconds(w[1]));
    });
    d.addCommand("until", [](Driver& d, const Words& w) {
        words(w, 3, 4, "until FIELD VALUE [S]");
        // The limit is in game seconds, added up frame by frame, and is 30 when not given.
        double limit = w.size() > 3 ? seconds(w[3]) : 30;
        // The state is looked at before a frame runs, so a condition that already holds costs no
        // time, and a limit of 0 still gets one look.
        for (double t = 0; t <= limit; t += d.frameSeconds()) {
            if (fieldMatches(gameState(), w[1], w[2])) return;
            d.frame();
        }
        throw CommandFailed{"timed out waiting for " + w[1] + " " + w[2]};
    });
    d.addCommand("expect", [](Driver&, const Words& w) {
        // Looks once and runs no frame. The value may hold spaces, which `until` can't allow
        // because its fourth word is the limit.
        words(w, 3, kToTheEnd, "expect FIELD VALUE");
        if (!fieldMatches(gameState(), w[1], restOfLine(w, 2)))
            throw CommandFailed{"expected " + w[1] + " " + restOfLine(w, 2)};
    });
    d.addCommand("press", [](Driver& d, const Words& w) {
        words(w, 2, kToTheEnd, "press Canvas/child/path");
        pressWidget(d, restOfLine(w, 1));
    });
    d.addCommand("tap", [](Driver& d, const Words& w) {
        words(w, 3, 3, "tap X Y");
        tapAt(d, {float(number(w[1])), float(number(w[2]))});
    });
    d.addCommand("drag", [](Driver& d, const Words& w) {
        words(w, 5, 6, "drag X Y X Y [S]");
        dragBetween(d, {float(number(w[1])), float(number(w[2]))}, {float(number(w[3])), float(number(w[4]))},
                    w.size() > 5 ? seconds(w[5]) : 0.3);
    });
    d.addCommand("swipe", [](Driver& d, const Words& w) {
        words(w, 2, 2, "swipe left|right|up|down");
        // A quick stroke of 80 design units through the middle of the screen.
        eng::Vec2 from{160, 300}, by{0, 0};
        if (w[1] == "left")
            by = {-80, 0};
        else if (w[1] == "right")
            by = {80, 0};
        else if (w[1] == "up")
            by = {0, -80};
        else if (w[1] == "down")
            by = {0, 80};
        else
            throw CommandFailed{"unknown direction: " + w[1]};
        // Design y grows downwards, which is why up is negative. "left" runs from 160, 300 to 80,
        // 300.
        dragBetween(d, from, from + by, 0.1);
    });
    d.addCommand("key", [](Driver& d, const Words& w) {
        words(w, 2, 2, "key back|left|right|up|down|space");
        eng::Key k = keyByName(w[1]);
        eng::Input::pushKey(k, true);
        d.frame();
        eng::Input::pushKey(k, false);
        d.frame();
    });
    d.addCommand("type", [](Driver& d, const Words& w) {
        words(w, 2, kToTheEnd, "type TEXT");
        eng::Input::pushText(restOfLine(w, 1));
        d.frame();
    });
    d.addCommand("background", [](Driver& d, const Words& w) {
        words(w, 2, 2, "background S");
        // Read before anything is changed, so a bad word can't leave the game in the background.
        const double away = seconds(w[1]);
        eng::App::setBackground(true);
        // The clock moves while the game is in the background, and a frame runs on each side of
        // the return, so the game meets the time away as a pause and not as a jump during play.
        eng::App::moveClock(away);
        d.frame();
        eng::App::setBackground(false);
        d.frame();
    });
    d.addCommand("clock", [](Driver&, const Words& w) {
        words(w, 2, 2, "clock S");
        // Takes number() and not seconds(), so a negative value is accepted here.
        eng::App::moveClock(number(w[1]));
    });
    d.addCommand("online", [](Driver&, const Words& w) {
        words(w, 2, 2, "online on|off");
        // Without this check a misspelt word would count as "off", since only "on" is compared
        // below.
        if (w[1] != "on" && w[1] != "off") throw CommandFailed{"online wants on or off"};
        eng::App::setReachable(w[1] == "on");
    });
    d.addCommand("draw", [](Driver& d, const Words& w) {
        words(w, 2, 2, "draw on|off");
        if (w[1] != "on" && w[1] != "off") throw CommandFailed{"draw wants on or off"};
        d.setDrawing(w[1] == "on");
    });
    d.addCommand("shot", [](Driver& d, const Words& w) {
        words(w, 2, 2, "shot FILE.png");
        d.frame(true);
        if (!eng::App::savePng(w[1])) throw CommandFailed{"could not write " + w[1]};
    });
    d.addCommand("state", [](Driver&, const Words& w) {
        words(w, 1, 1, "state");
        std::printf("%s\n", gameState().dump().c_str());
        // Flushed at once, so that a script reading through a pipe gets the line without waiting
        // for the buffer to fill.
        std::fflush(stdout);
    });
    d.addCommand("stats", [](Driver& d, const Words& w) {
        words(w, 1, 1, "stats");
        nlohmann::json report = d.stats().report();
        // A negative time stands for one not known and is reported as null.
        auto known = [](double ms) { return ms < 0 ? nlohmann::json() : nlohmann::json(ms); };
        report["launchToFirstFrameMs"] = known(d.launchToFirstFrameMs());
        report["launchToGameSceneMs"] = known(d.launchToGameSceneMs());
        std::printf("%s\n", report.dump().c_str());
        std::fflush(stdout);
        // Starts a new window, so the next `stats` covers only what follows. The two launch times
        // are asked of the driver itself and don't depend on the window.
        d.stats() = StatsWindow{};
    });
}

}  // namespace drive
