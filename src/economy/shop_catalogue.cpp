// The shop's rows: store products, combo deals and free rewards from the game data file, the nine boost
// upgrades built in, and the step that turns the stored upgrade levels into their effects on the run.

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/data_row.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "economy/shop_texts.h"
#include "economy/upgrade_table.h"
#include "social/achievements.h"

namespace {

namespace C = KRX_Constants;

// Gives an empty string without a translator, so the translator has to exist before the rows are
// loaded.
std::string translated(const std::string& key) {
    return KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString(key) : std::string();
}

// One data row: eight '~' columns; a short row or a type that is not a number stops the start-up with the
// file's line named.
std::vector<KRX_PurchaseItemsData> productList(KRX_FileReading::Section section, const std::vector<std::string>& lines,
                                               bool translatePrice) {
    std::vector<KRX_PurchaseItemsData> rows;
    // Rows keep the order of the file, and that order is what ties a product to its credits.
    for (size_t i = 0; i < lines.size(); ++i) {
        KRX_DataRow c(lines[i], '~', KRX_FileReading::kDataFile, KRX_FileReading::lineOf(section, i), 8);
        // Columns 2 and 3 are translation keys. Column 4 is one only for the free rewards; the
        // store and the deals keep it as written. The last two columns must be whole numbers.
        rows.emplace_back(c.text(0), c.text(1), translated(c.text(2)), translated(c.text(3)),
                          translatePrice ? translated(c.text(4)) : c.text(4), c.text(5), c.integer(6), c.integer(7));
    }
    return rows;
}

KRX_PurchaseItemsData boostRow(const upgrades::Upgrade& u) {
    std::vector<KRX_UpgradeData> steps;
    // One step per level, each with its own price. The "99" in the template is a placeholder: with
    // a shown value of 20 the player reads 20 in its place.
    for (int level = 0; level < upgrades::kLevels; ++level)
        steps.emplace_back(shoptext::replaced(*u.template_, "99", u.shownValues[level]), u.prices[level]);
    return KRX_PurchaseItemsData(*u.title, u.image, u.priceIcon, 0, std::move(steps));
}

// Level 0 and 1..5 of the effect table.
constexpr float kPlacement[] = {1, 1.2f, 1.5f, 1.9f, 3, 5};
constexpr int kMedPlusBonus[] = {0, 2, 4, 6, 9, 13};  // hundredths of a life bar
constexpr int kMedKitBonus[] = {0, 3, 5, 8, 10, 15};
constexpr float kPowerSeconds[] = {10, 15, 20, 30, 45, 60};
constexpr float kMagnetSeconds[] = {10, 20, 30, 45, 60, 90};
constexpr float kShieldSeconds[] = {10, 15, 20, 25, 30, 40};

// The upgrade achievements, requested at exactly these levels.
struct LevelAchievement {
    int upgrade, level;
};
constexpr LevelAchievement kLevelAchievements[] = {
    {upgrades::Bottle, 3}, {upgrades::HealthBooster, 5}, {upgrades::ScoreMultiplier, 2}, {upgrades::Magnet, 1}};

}  // namespace

// The order matters: the boost rows must exist before levels are copied into them, and the levels
// must be loaded before update_UpgradeInfo turns them into effects.
void KRX_Hero::PurchaseItemsDataSelectionFromFile() {
    pPurchaseItemsData_Store =
        productList(KRX_FileReading::Sec_Store, KRX_FileReading::purchaseItemsDatas_store, false);
    pPurchaseItemsData_Deals =
        productList(KRX_FileReading::Sec_Deals, KRX_FileReading::purchaseItemsDatas_Deals, false);
    pPurchaseItemsData_Free = productList(KRX_FileReading::Sec_Free, KRX_FileReading::purchaseItemsDatas_Free, true);

    C::playerPref_Upgrade_CurStateKey.assign(upgrades::levelKeys().begin(), upgrades::levelKeys().end());
    // Every level starts at 0, which is also what gets stored below for an upgrade that has no
    // saved key yet.
    C::nUpgrade_CurState.assign(upgrades::kCount, 0);
    pPurchaseItemsData_Boost.clear();
    for (const upgrades::Upgrade& u : upgrades::table()) pPurchaseItemsData_Boost.push_back(boostRow(u));

    KRX_Preference& prefs = *KRX_Preference::getInstance();
    for (int i = 0; i < upgrades::kCount; ++i) {
        const std::string& key = C::playerPref_Upgrade_CurStateKey[i];
        if (prefs._isKey_AlreadyPresent(key))
            C::nUpgrade_CurState[i] = prefs._Get(key, 0);
        else
            prefs._Set(key, C::nUpgrade_CurState[i]);
    }
    for (int i = 0; i < upgrades::kCount; ++i) pPurchaseItemsData_Boost[i].nCurUpgradeState = C::nUpgrade_CurState[i];
    update_UpgradeInfo();
}

void KRX_Hero::update_UpgradeInfo() {
    float g = 0;
    // An index outside the hero list leaves the gain at 0, so the two health values then consist
    // of the upgrade bonus alone.
    if (nHeroIndex >= 0 && size_t(nHeroIndex) < pHeroData.size()) g = pHeroData[nHeroIndex].EnergyIncreasingMaxVal;
    // A negative index turns into a huge size_t and fails the same test as one past the end; both
    // count as level 0.
    auto level = [](int i) { return size_t(i) < C::nUpgrade_CurState.size() ? C::nUpgrade_CurState[i] : 0; };
    // The effect tables have six entries, so effectColumn has to stay within 0 to 5.
    auto column = [&](int i) { return upgrades::effectColumn(level(i)); };

    C::Multiplier_Bottle = kPlacement[column(upgrades::Bottle)];
    C::Multiplier_Ball = kPlacement[column(upgrades::Ball)];
    // The bonus is in hundredths: a gain of 1 with column 3 gives (100 + 6) / 100 = 1.06. The next
    // line counts the gain twice, so column 5 gives (200 + 15) / 100 = 2.15.
    C::Multiplier_MedPlus = (100 * g + kMedPlusBonus[column(upgrades::HealthBooster)]) / 100;
    C::Multiplier_MedKit = (200 * g + kMedKitBonus[column(upgrades::MegaHealthBooster)]) / 100;
    // Uses the level itself and not a table column: level 0 scores times 1, level 2 times 3.
    C::Multiplier_Score = level(upgrades::ScoreMultiplier) + 1;
    C::fCoin_2x_TotTime = kPowerSeconds[column(upgrades::Coin2x)];
    C::fCoin_3x_TotTime = kPowerSeconds[column(upgrades::Coin3x)];
    C::fMagnetPowerTotTime = kMagnetSeconds[column(upgrades::Magnet)];
    C::fInvisbleMode_TotTime = kShieldSeconds[column(upgrades::Shield)];

    // Compared for equality, so a level above the listed one requests nothing. This runs at
    // start-up and after a combo's upgrade too, so the same achievement can be requested
    // repeatedly while the level stays there.
    for (const LevelAchievement& a : kLevelAchievements)
        if (level(a.upgrade) == a.level) KRX_Achivements::completeAchivements(AchiveBoosters, a.level, -1);
}
