#pragma once
// The object section of "Info/objDetails", parsed once: 77 '~'-separated rows in five blocks (static sites
// and pits, dynamic obstacles, two energy rows, four vehicles, ten powers). Placement draws row numbers from
// the weight tables and reads the parsed fields here, never the text. A malformed row stops the start-up
// with one line naming it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct KRX_CatalogueRow {
    std::string text;  // the row as written
    int placeType = 0;
    int objId = 0;
    int objType = 0;  // Collision_Based_Anim_Type
    std::string name;
    float length = 0;  // across the street
    float width = 0;   // along the street
    float height = 0;
    float height1 = 0;
    float minDist = 0;
    float lifeTime = 0;
    int baseWeight = 0;
    int diffWeight = 0;
    // Static rows only: where the site stands.
    int path = 0;
    float dist = 0;
    float offset = 0;
    // Dynamic and energy rows: allowed at LT_City, LT_Forest, LT_Market, LT_Bridge.
    std::array<bool, 4> locations{};
};

class KRX_ObjCatalogue {
public:
    static constexpr int kRows = 77;
    static constexpr int kEnergyRows = 2;
    static constexpr int kVehicleRows = 4;
    static constexpr int kPowerRows = 10;
    static constexpr int kFirstEnergyRow = kRows - kPowerRows - kVehicleRows - kEnergyRows;  // 61
    static constexpr int kCoinRow = kFirstEnergyRow + 1;                                     // 62
    static constexpr int kFirstVehicleRow = kRows - kPowerRows - kVehicleRows;               // 63
    static constexpr int kFirstPowerRow = kRows - kPowerRows;                                // 67

    std::vector<KRX_CatalogueRow> rows;
    int nStaticRows = 0;  // S: rows 0..S-1 are static, S..60 dynamic

    // Parses the section's rows (comments and empty lines already dropped). `source` names the file.
    void load(const std::vector<std::string>& sectionRows, std::string_view source = "Info/objDetails");
    bool loaded() const { return !rows.empty(); }
    const KRX_CatalogueRow& row(int r) const { return rows.at(r); }

    // The game's catalogue, shared by every mover.
    static KRX_ObjCatalogue& shared();
};
