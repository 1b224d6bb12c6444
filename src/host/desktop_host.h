#pragma once
// The page the game runs in on the desktop, standing where the phone's activity would. It serves every
// rewarded video with a short card of its own (the canvas HostVideoCard) and then rewards it, answers the
// host-controlled entries, and takes the page notices without a reply.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

class KRX_DesktopHost : public eng::HostActivity {
public:
    static constexpr float kVideoSeconds = 3;

    void call(const std::string& method, const std::vector<std::string>& args) override;
    void step() override;
    bool showsPage() const override { return video_.has_value(); }

    // The object and method that reward a video request, or nothing for another method.
    struct Reply {
        std::string object, method, argument;
    };
    static std::optional<Reply> videoReply(const std::string& method);

    // Installs one host for the life of the program.
    static KRX_DesktopHost& installed();

private:
    void openCard();
    void closeCard();
    static void deliver(const Reply& r);

    std::optional<Reply> requested_;  // asked for in a call; the card opens at the next step
    std::optional<Reply> video_;      // the card is up
    float left_ = 0;                  // seconds of the card still to run, real time
    std::vector<Reply> due_;          // replies for the next step, never inside a call
    eng::Ref<eng::Object> card_;
    eng::Ref<eng::Text> countdown_;
};
