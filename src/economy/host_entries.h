/*
 * An abstract base keeps the whole exchange with the host, and four small classes supply the names
 * used in it. The private-to-the-class overrides tell shown() what to send, and the public
 * lower-case set methods lead the host's answer back into reply(). The e-mail label alone also
 * changes what showing and an accepted reply do.
 */
#pragma once
// Buttons whose presence the host page decides: account cancellation, privacy policy, more games and the
// customer-service e-mail label. Each asks the host whenever it is shown; a reply of "-1" hides it until
// the game restarts.

#include <string>

#include "engine/engine.h"

class KRX_HostEntry : public eng::Behaviour {
public:
    // Goes to the host with each registration. The default equals the reply that hides an entry,
    // but here it is only sent, never compared.
    std::string TestValue = "-1";
    // Turns true once the step that adds the click listener has run, and stays false for an entry
    // with no click method.
    bool FirstEnable = false;

    void shown() override;

protected:
    // The registering method, the reply method and the click method sent to the host ("" for none).
    virtual const char* registerMethod() const = 0;
    // The host is told to answer by this name, so it must match a method the class describes.
    virtual const char* replyMethod() const = 0;
    virtual const char* clickMethod() const = 0;
    void reply(const std::string& value);
    // By default an accepted reply changes nothing and the entry simply stays as it is.
    virtual void acceptedReply(const std::string&) {}
    void click();
};

class ZhuxiaoManager : public KRX_HostEntry {
    ENG_BEHAVIOUR(ZhuxiaoManager)
public:
    static void describe(eng::Describer<ZhuxiaoManager>& d);
    // Registers whatever object and reply method the caller names, where shown() sends the entry's
    // own.
    void SetZhuxiao(const std::string& obj, const std::string& method, const std::string& test);
    void Zhuxiao();
    void setZhuxiao(const std::string& value) { reply(value); }

protected:
    const char* registerMethod() const override { return "SetZhuxiao"; }
    const char* replyMethod() const override { return "setZhuxiao"; }
    const char* clickMethod() const override { return "Zhuxiao"; }
};

class PolicyManager : public KRX_HostEntry {
    ENG_BEHAVIOUR(PolicyManager)
public:
    static void describe(eng::Describer<PolicyManager>& d);
    void SetPolicy(const std::string& obj, const std::string& method, const std::string& test);
    void Policy();
    void setPolicy(const std::string& value) { reply(value); }

protected:
    const char* registerMethod() const override { return "SetPolicy"; }
    const char* replyMethod() const override { return "setPolicy"; }
    const char* clickMethod() const override { return "Policy"; }
};

class MoreGameManager : public KRX_HostEntry {
    ENG_BEHAVIOUR(MoreGameManager)
public:
    static void describe(eng::Describer<MoreGameManager>& d);
    void SetMoreGame(const std::string& obj, const std::string& method, const std::string& test);
    void MoreGame();
    void setMoreGame(const std::string& value) { reply(value); }

protected:
    const char* registerMethod() const override { return "SetMoreGame"; }
    const char* replyMethod() const override { return "setMoreGame"; }
    const char* clickMethod() const override { return "MoreGame"; }
};

class EmailManager : public KRX_HostEntry {
    ENG_BEHAVIOUR(EmailManager)
public:
    static void describe(eng::Describer<EmailManager>& d);
    void SetEmail(const std::string& obj, const std::string& method, const std::string& test);
    void setEmail(const std::string& value) { reply(value); }
    void shown() override;

    // Filled on showing if still empty; while it is empty an accepted reply has no effect.
    eng::Ref<eng::Text> EmailNum;

protected:
    const char* registerMethod() const override { return "SetEmail"; }
    const char* replyMethod() const override { return "setEmail"; }
    // The empty name makes the base shown() return before it adds a listener.
    const char* clickMethod() const override { return ""; }
    void acceptedReply(const std::string& value) override;
};
