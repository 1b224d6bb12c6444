/*
 * Every change to either balance ends in setCoins or setKeys, which clamp the value, update the
 * shared count and then write it to the preferences.
 */
#include "economy/balances.h"

#include <algorithm>
#include <climits>

#include "core/constants.h"
#include "core/preference.h"

namespace balances {

// Adding in 64 bits lets the clamp see the true sum: 3 with -10 gives 0, and INT_MAX with 5 stays
// INT_MAX.
int addClamped(int balance, int64_t amount) {
    return int(std::clamp<int64_t>(int64_t(balance) + amount, 0, INT_MAX));
}

void setCoins(int64_t value) {
    KRX_Constants::nTotNoOfCoins = addClamped(0, value);
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
}

void setKeys(int64_t value) {
    KRX_Constants::nTotKeysCount = addClamped(0, value);
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotKeyCount, KRX_Constants::nTotKeysCount);
}

void addCoins(int64_t amount) {
    setCoins(int64_t(KRX_Constants::nTotNoOfCoins) + amount);
}

void addKeys(int64_t amount) {
    setKeys(int64_t(KRX_Constants::nTotKeysCount) + amount);
}

bool payCoins(int price) {
    // A negative price is refused because subtracting it would add coins; a price of 0 succeeds
    // even with no coins.
    if (price < 0 || KRX_Constants::nTotNoOfCoins < price) return false;
    setCoins(int64_t(KRX_Constants::nTotNoOfCoins) - price);
    return true;
}

bool payKeys(int price) {
    if (price < 0 || KRX_Constants::nTotKeysCount < price) return false;
    setKeys(int64_t(KRX_Constants::nTotKeysCount) - price);
    return true;
}

}  // namespace balances
