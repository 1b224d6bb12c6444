/*
 * Keeps the driver's help as a fixed table of usages and descriptions, and lays that table out as
 * two columns of text. The text is built anew from the table on each call, in table order, so a
 * new entry shows up in the help without further work. Nothing here runs a command:
 * Driver::execute looks a line's first word up in its own map, filled through addCommand, and does
 * not read this table.
 */
#include "drive/command_list.h"

#include <algorithm>
#include <cstring>

namespace drive {

const std::vector<CommandHelp>& commandList() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Values in the descriptions are copied by hand and must follow the code: the 0.4
    // of `hints` is kDefaultReaction in hints.cpp, and 900 to 909 are the bounds grant.cpp checks.
    static const std::vector<CommandHelp> list = {
        {"wait S", "lets S game seconds pass"},
        {"until FIELD VALUE [S]",
         "waits until that field of `state` has (or as a list holds) VALUE; fails after S (30)"},
        {"expect FIELD VALUE", "the same, now"},
        {"press Canvas/child/path", "touches the middle of that widget; fails if it is hidden, off screen or covered"},
        {"tap X Y", "a touch at that point (design units, 320 x 480 from the top left)"},
        {"drag X Y X Y [S]", "a finger from the first point to the second over S seconds (0.3)"},
        {"swipe left|right|up|down", "a quick stroke of 80 design units through the middle of the screen"},
        {"key back|left|right|up|down|space", "presses and releases that key"},
        {"type TEXT", "types the text into the focused field"},
        {"home", "gets to a bare home screen from boot or any screen, closing notices and offers"},
        {"level N", "from home, starts map level N (from 1) and returns when the hero runs"},
        {"chase", "from home, starts a chase and returns when the hero runs"},
        {"autopilot S [revive] [seek IDS] [until FIELD VALUE] [--react R]",
         "plays the run until a result screen shows or S seconds pass; revive takes save-me offers, seek runs into "
         "those placed objects, until returns once that field has VALUE"},
        {"autopilot S --react R",
         "the same, seeing only what the screen shows, acting R seconds after a thing came into view"},
        {"hints S [R [D]]",
         "in a tutorial, does only what the tutorial hand shows, R seconds (0.4) after it appears; D: swipes as drags "
         "of D seconds"},
        {"levels A B [T] [--react R]",
         "from home, plays map levels A to B by the autopilot, up to T tries each (5); a JSON line each"},
        {"daily [T]",
         "from home, plays today's daily challenge by the autopilot, up to T tries (5), and claims its reward"},
        {"monkey S", "random presses of visible buttons, taps, swipes, back keys and backgrounding for S seconds"},
        {"background S", "sends the game to the background for S seconds of wall-clock time"},
        {"clock S", "moves the wall clock by S seconds (may be negative)"},
        {"online on|off", "sets reachability"},
        {"grant coins|keys|lives|spins|level N", "a fixture: sets that balance, or unlocks the map up to level N"},
        {"grant power ID", "lays the pickup of power ID (900 to 909) a few steps ahead of the running hero"},
        {"briefing N", "from home or the map, taps map level N's sign and returns once its briefing shows"},
        {"sign N", "the same, returning once the sign is tapped"},
        {"draw on|off", "from here on draws every frame, as --draw does, or only the frames that need it"},
        {"layout [NAME]", "draws a frame and prints where every visible text, image and button lies, as a JSON line"},
        {"shot FILE.png", "saves the current frame"},
        {"state", "prints the game's state as a JSON line"},
        {"stats", "prints frame timings, memory and objects since the last stats as a JSON line"},
    };
    return list;
}

std::string commandListText() {
    size_t width = 0;
    for (const CommandHelp& c : commandList()) width = std::max(width, std::strlen(c.usage));
    // The full autopilot usage is longer than 38 characters, so with this table the cap decides
    // the width. std::min has its type spelled out because width and 38 differ in type.
    width = std::min<size_t>(width, 38);  // the longest usages take a line of their own
    std::string text = "COMMANDS (from SCRIPT or standard input, one a line; docs/driver.md tells more):\n";
    for (const CommandHelp& c : commandList()) {
        const std::string usage = c.usage;
        text += "  " + usage;
        // Both branches end at the same column: `wait S` has 6 characters and gets 32 spaces,
        // while an overlong usage gets a new line indented by 2 + 38. The test also keeps the
        // unsigned subtraction below from wrapping; a usage of exactly 38 stays on its line with
        // no padding.
        if (usage.size() > width)
            text += "\n  " + std::string(width, ' ');
        else
            text += std::string(width - usage.size(), ' ');
        text += "  " + std::string(c.does) + "\n";
    }
    return text;
}

}  // namespace drive
