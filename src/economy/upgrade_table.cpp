/*
 * Holds the fixed data of the boost upgrades and turns a stored level into an effect column.
 * Everything is looked up by row number, so the rows of table(), the entries of levelKeys() and
 * the Index enum must keep one order. Both arrays are built on first use and shared by reference
 * from then on.
 */
#include "economy/upgrade_table.h"

#include "core/constants.h"

namespace upgrades {

namespace C = KRX_Constants;

const std::array<Upgrade, kCount>& table() {
    // Title and description are pointers to the strings in KRX_Constants, not copies, so text
    // assigned there later shows up here without rebuilding the table. In each row the first list
    // holds prices and the second the shown values, both starting at level 1: the Bottle row asks
    // 20 keys for level 1 and 500 for level 5. payNextLevel takes only paidIn from here and the
    // amount from the hero's data, so a price changed in one place doesn't change the other.
    static const std::array<Upgrade, kCount> rows = {{
        {&C::BottleAvailability,
         &C::IncreasesByPercent,
         "Images/UI/Bottle",
         "Images/UI/Key",
         Currency::Keys,
         {"20", "75", "150", "300", "500"},
         {"20", "50", "90", "300", "500"}},
        {&C::BallAvailability,
         &C::IncreasesByPercent,
         "Images/UI/Ball",
         "Images/UI/Coin",
         Currency::Coins,
         {"50000", "150000", "500000", "1000000", "2000000"},
         {"20", "50", "90", "300", "500"}},
        {&C::HealthBooster,
         &C::HealthIncreases,
         "Images/UI/MedPlus",
         "Images/UI/Life",
         Currency::Lives,
         {"40", "150", "300", "500", "750"},
         {"7", "9", "11", "14", "18"}},
        {&C::MegaHealthBooster,
         &C::HealthIncreases,
         "Images/UI/MedKit",
         "Images/UI/Life",
         Currency::Lives,
         {"30", "100", "200", "300", "500"},
         {"13", "15", "18", "20", "25"}},
        {&C::ScoreMultiplier,
         &C::ScoreMultiply,
         "Images/UI/ScoreMultiplier",
         "Images/UI/Coin",
         Currency::Coins,
         {"75000", "250000", "1000000", "2000000", "5000000"},
         {"2", "3", "4", "5", "6"}},
        {&C::Coin2XDuration,
         &C::Coins2X_Duration,
         "Images/UI/coin_2x_Store",
         "Images/UI/Coin",
         Currency::Coins,
         {"40000", "100000", "500000", "1000000", "2000000"},
         {"50", "100", "300", "450", "600"}},
        {&C::Coin3XDuration,
         &C::Coins3X_Duration,
         "Images/UI/coin_3x_Store",
         "Images/UI/Coin",
         Currency::Coins,
         {"25000", "75000", "250000", "500000", "1000000"},
         {"50", "100", "300", "450", "600"}},
        {&C::MagnetDuration,
         &C::MagnetDurationIncreases,
         "Images/UI/magnet",
         "Images/UI/Coin",
         Currency::Coins,
         {"30000", "100000", "300000", "1000000", "2000000"},
         {"100", "300", "450", "600", "900"}},
        {&C::ShieldDuration,
         &C::ShieldDurationIncreases,
         "Images/UI/invisible",
         "Images/UI/Key",
         Currency::Keys,
         {"10", "25", "50", "100", "200"},
         {"50", "100", "250", "300", "400"}},
    }};
    return rows;
}

const std::array<const char*, kCount>& levelKeys() {
    // A changed key no longer finds the level saved under the old one. An entry left out would
    // still compile and leave a null pointer at the end, so a new row needs its key added here at
    // the same position.
    static const std::array<const char*, kCount> keys = {
        "sdfewerfwh4ghnvfkhty23r2eghradh",     "h25ythahewerfwh4ghnawedhgegartgj5dh",
        "l67aerhgmgsaertheat76kjfugtjn",       "ihgphtm8836543lknu4t498t2bua",
        "gkjiwuhg3562350mfbzhgwueytgsmiuhgn",  "kmiie9tu4t32nnwdsufuwtbgf4t354tsf",
        "nvnt90eig9q65nbnvmngknknhc6745rh5rh", "cvasngarthgo88t2467mnmnxclrklajukg",
        "qzr7shieldpk0ylevw3ux5ntd8bmhcaj",  // the shield's own key
    };
    return keys;
}

int effectColumn(int level) {
    // Gives 0 to 5, so an effect list indexed by it needs six entries, with the one for no upgrade
    // first. Levels 3 and 5 stay as they are, while -1 and 6 both become 0.
    return level >= 1 && level <= kLevels ? level : 0;
}

}  // namespace upgrades
