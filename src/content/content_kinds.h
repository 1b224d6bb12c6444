#pragma once
// Small enumerations of course content: how a record was placed, the pattern file's header columns and
// trap cells, and the kinds of mission collectible (a collectible's object id is its kind).

enum OBJECT_PLACING_TYPE { OPT_Static = 0, OPT_Dynamic = 1 };

// Columns of a pattern's header line in "Info/Patterns".
enum PatternDetails {
    PD_NumOfRows = 0,
    PD_RecomendedDist = 1,
    PD_MinDist = 2,
    PD_MaxDist = 3,  // length along the street, first row to last
    PD_MinDistBtwPatterns = 4,
    PD_Count
};

// Two-digit pattern cells: spots kept for a mission collectible or a special power.
enum PatternTrapIDx { PTI_Collection = 10, PTI_Special = 20 };

enum CollectionItemTypes {
    Coins = 0,
    Diamonds = 1,
    Pendants = 2,
    Rings = 3,
    Hats = 4,
    Coolers = 5,
    Carcanets = 6,
    Torcs = 7,
    Necklaces = 8,
};
