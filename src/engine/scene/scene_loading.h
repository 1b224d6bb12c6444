#pragma once
// Inside the engine: the app advances a pending asynchronous scene load once a frame.

namespace eng {

class SceneLoading {
public:
    static void advance();
};

}  // namespace eng
