/*
 * Builds the share reward text and holds two fixed lists of display names, the longer one composed
 * once during static initialisation from two small tables.
 */
#include "core/constants.h"

#include <fmt/format.h>

namespace KRX_Constants {

std::string shareRewardText(int lives) {
    return fmt::format("Get {} Lives", lives);
}

const std::array<std::string, 20> CHASE_GLOBAL_VIRTUAL_NAMES = {
    "Ace", "Blaze", "Comet", "Dash", "Echo", "Flint", "Gale",  "Hawk", "Iris", "Jet",
    "Kit", "Lark",  "Milo",  "Nova", "Orla", "Pike",  "Quinn", "Rook", "Sky",  "Tess"};

// First names paired with a street of the city, so that the filler rows read like players.
static std::array<std::string, 100> makeMissionNames() {
    static const char* firsts[20] = {"Ada", "Ben",  "Cleo", "Dev", "Ela",  "Finn", "Gus",  "Hana", "Ivo",  "Jade",
                                     "Kai", "Lena", "Max",  "Nia", "Omar", "Pia",  "Rafa", "Sara", "Theo", "Uma"};
    static const char* streets[5] = {"Run", "Dash", "Fox", "Bolt", "Swift"};
    std::array<std::string, 100> names;
    // The remainder picks the first name and the quotient the ending, so no pair repeats: i = 23
    // gives firsts[3] and streets[1], "DevDash". The array size must stay 20 x 5.
    for (int i = 0; i < 100; ++i) names[i] = fmt::format("{}{}", firsts[i % 20], streets[i / 20]);
    return names;
}
const std::array<std::string, 100> MISSION_GLOBAL_VIRTUAL_NAMES = makeMissionNames();

}  // namespace KRX_Constants
