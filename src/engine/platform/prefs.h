#pragma once
// The persistent key-value store (integers, floats, strings) in the profile folder.
// What changed in a frame is committed together at the frame's end, so a kill at any instant leaves the
// last committed state. A damaged file is set aside (never overwritten) and the store starts fresh, saying
// so once; a full or read-only disk keeps the old progress, says so once, and play goes on. A second copy
// of the game on the same profile is refused with a clear message (open() fails).

#include <optional>
#include <string>

namespace eng {

class Prefs {
public:
    enum class Kind { None, Int, Float, String };

    // Opens the store in that folder; false (with a message) when another copy holds it.
    static bool open(const std::string& profileDir);
    static void close();

    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = "");
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static Kind kindOf(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // Commits now; frames commit by themselves. Outside a frame (going to the background, shutting down) it
    // returns once the changes are on disk; inside one it hands them to the writer and returns at once, so
    // that no frame waits for the disk (a kill then keeps the last commit the writer finished, as always).
    static void save();
    // Messages the store wants shown to the player ("progress could not be saved", ...), each once.
    static std::optional<std::string> takeNotice();
};

}  // namespace eng
