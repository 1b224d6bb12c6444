#pragma once
// Inside the engine: the app advances a pending asynchronous scene load once a frame.

#include <nlohmann/json.hpp>

namespace eng {

class SceneLoading {
public:
    static void advance();
    static void replaceAtNextFrame(int index, nlohmann::json scene);
};

}  // namespace eng
