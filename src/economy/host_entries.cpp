/*
 * Carries an entry through registration, reply and click. shown() sends the entry's names to the
 * host, and the described reply method leads the answer into reply(), which hides the object or
 * passes the value to acceptedReply. Clicks go out through click(), under the name the derived
 * class supplies.
 */
#include "economy/host_entries.h"

#include "core/constants.h"
#include "economy/economy_settings.h"
#include "economy/host_bridge.h"
#include "economy/shop_texts.h"

ENG_REGISTER(ZhuxiaoManager)
ENG_REGISTER(PolicyManager)
ENG_REGISTER(MoreGameManager)
ENG_REGISTER(EmailManager)

namespace {

constexpr const char* kHideReply = "-1";

template <class T>
void describeEntry(eng::Describer<T>& d) {
    d.template field<std::string>("TestValue", &T::TestValue);
}

}  // namespace

void KRX_HostEntry::shown() {
    // Registration is repeated on each showing, while the listener below is added at most once.
    KRX_HostBridge::ShowAD(registerMethod(), object().name, replyMethod(), TestValue);
    if (FirstEnable || !*clickMethod()) return;
    // Without this mark each showing would add another listener, and one click would reach the
    // host several times. It is set even when the object has no button.
    FirstEnable = true;
    if (auto* button = object().get<eng::Button>()) {
        eng::Ref<eng::Behaviour> self(this);
        button->addListener([self] {
            // If the Ref yields null, so does the cast, and the click does nothing.
            if (auto* entry = dynamic_cast<KRX_HostEntry*>(self.get())) entry->click();
        });
    }
}

void KRX_HostEntry::reply(const std::string& value) {
    if (value == kHideReply) {
        eng::info("host entry hidden: {}", object().name);
        object().setActive(false);
        return;
    }
    // Any value other than exactly "-1" counts as accepted, the empty text included.
    acceptedReply(value);
}

void KRX_HostEntry::click() {
    KRX_HostBridge::ShowAD(clickMethod());
}

void ZhuxiaoManager::describe(eng::Describer<ZhuxiaoManager>& d) {
    describeEntry(d);
    // "setZhuxiao" has to stay equal to what replyMethod returns, as that is the name the host is
    // given for its answer.
    d.method("Zhuxiao", &ZhuxiaoManager::Zhuxiao).method("setZhuxiao", &ZhuxiaoManager::setZhuxiao);
}
void ZhuxiaoManager::SetZhuxiao(const std::string& obj, const std::string& method, const std::string& test) {
    KRX_HostBridge::ShowAD("SetZhuxiao", obj, method, test);
}
void ZhuxiaoManager::Zhuxiao() {
    click();
}

void PolicyManager::describe(eng::Describer<PolicyManager>& d) {
    describeEntry(d);
    d.method("Policy", &PolicyManager::Policy).method("setPolicy", &PolicyManager::setPolicy);
}
void PolicyManager::SetPolicy(const std::string& obj, const std::string& method, const std::string& test) {
    KRX_HostBridge::ShowAD("SetPolicy", obj, method, test);
}
void PolicyManager::Policy() {
    click();
}

void MoreGameManager::describe(eng::Describer<MoreGameManager>& d) {
    describeEntry(d);
    d.method("MoreGame", &MoreGameManager::MoreGame).method("setMoreGame", &MoreGameManager::setMoreGame);
}
void MoreGameManager::SetMoreGame(const std::string& obj, const std::string& method, const std::string& test) {
    KRX_HostBridge::ShowAD("SetMoreGame", obj, method, test);
}
void MoreGameManager::MoreGame() {
    click();
}

void EmailManager::describe(eng::Describer<EmailManager>& d) {
    describeEntry(d);
    d.method("setEmail", &EmailManager::setEmail);
}
void EmailManager::SetEmail(const std::string& obj, const std::string& method, const std::string& test) {
    KRX_HostBridge::ShowAD("SetEmail", obj, method, test);
}
void EmailManager::shown() {
    // Looked up before the base class registers, so a reply arriving during that call already
    // finds its label.
    if (!EmailNum) EmailNum = eng::Ref<eng::Text>(object().getInChildren<eng::Text>(true));
    KRX_HostEntry::shown();
    // A label, never a button.
    if (auto* button = object().get<eng::Button>()) button->interactable = false;
}
void EmailManager::acceptedReply(const std::string& value) {
    // The text is rebuilt whole, so a repeated reply replaces the earlier address instead of
    // adding to it.
    if (EmailNum) EmailNum->text = shoptext::tr("CustomerServiceMail") + value + economy_settings::kMailSuffix;
}
