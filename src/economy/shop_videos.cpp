// The shop's rewarded videos: a row asks the host for one, and the host's reply on this canvas credits
// the row's reward.

#include <array>
#include <initializer_list>

#include "economy/host_bridge.h"
#include "economy/purchase_credits.h"
#include "economy/shop_screen.h"

namespace {

using purchase::Goods;

// The host's video for row index; its reply comes back by the method's name.
template <size_t N>
void askForVideo(const std::array<const char*, N>& methods, const std::array<const char*, N>& logs, int index) {
    // An index outside the table is dropped without a log or a request. The cast of N keeps the
    // comparison signed, so a negative index is caught too.
    if (index < 0 || index >= int(N)) return;
    eng::info("{}", logs[index]);
    KRX_HostBridge::ShowAD(methods[index]);
}

// Credits are applied one after another in the order listed, so a combo is simply several single
// credits.
void reward(std::initializer_list<purchase::Credit> credits) {
    for (purchase::Credit c : credits) purchase::creditReward(c);
}

}  // namespace

// The index picks the same position in both tables, in the order coin, key, life, spin: index 1
// logs the key line and requests ShowVideo_StoreKey. A new row needs an entry in both.
void ShopScreenManager::OnStoreRewardVideo(int index) {
    static const std::array<const char*, 4> methods = {"ShowVideo_StoreCoin", "ShowVideo_StoreKey",
                                                       "ShowVideo_StoreLife", "ShowVideo_StoreSpin"};
    static const std::array<const char*, 4> logs = {"金币回调", "钥匙回调", "生命回调", "转盘回调"};
    askForVideo(methods, logs, index);
}

void ShopScreenManager::OnComboRewardVideo(int index) {
    static const std::array<const char*, 3> methods = {"ShowVideo_Combo1", "ShowVideo_Combo2", "ShowVideo_Combo3"};
    static const std::array<const char*, 3> logs = {"组合1回调", "组合2回调", "组合3回调"};
    askForVideo(methods, logs, index);
}

// The amounts of these callbacks are literals, not read from the shop's data rows, so a changed
// row text does not change the reward. Every call credits again.
void ShopScreenManager::StoreGetCoinsCallBack() {
    reward({{Goods::Coins, 125000}});
}
void ShopScreenManager::StoreGetKeysCallBack() {
    reward({{Goods::Keys, 120}});
}
void ShopScreenManager::StoreGetLifeCallBack() {
    reward({{Goods::Lives, 100}});
}
void ShopScreenManager::StoreGetSpinsCallBack() {
    reward({{Goods::Spins, 5}});
}
// The combo callbacks credit two kinds of goods from one reply.
void ShopScreenManager::ComboRewardCallBack1() {
    reward({{Goods::Keys, 25}, {Goods::Coins, 25000}});
}
void ShopScreenManager::ComboRewardCallBack2() {
    reward({{Goods::Coins, 50000}, {Goods::Lives, 30}});
}
void ShopScreenManager::ComboRewardCallBack3() {
    reward({{Goods::Keys, 100}, {Goods::Lives, 50}});
}
