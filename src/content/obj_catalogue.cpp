/*
 * Turns the text rows of the object section into typed rows, where a row's index decides its block
 * and so its field layout. Loading checks the number of rows first, then the place, field count
 * and values of each row, and reports a fault with the source and row text. The shared catalogue
 * starts empty, so load must run on it before rows are read.
 */
#include "content/obj_catalogue.h"

#include <charconv>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/text_numbers.h"

namespace {

// Empty fields are kept, so a~~b gives three fields, and an empty row gives one empty field. The
// views point into the row's text, which must outlive them.
std::vector<std::string_view> splitFields(std::string_view row) {
    std::vector<std::string_view> f;
    size_t start = 0;
    while (true) {
        size_t end = row.find('~', start);
        f.push_back(row.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return f;
        start = end + 1;
    }
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool toInt(std::string_view s, int& out) {
    s = trimmed(s);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole trimmed field: 12 passes, while 12x, an empty field or a
    // value too large for an int fails.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool toFloat(std::string_view s, float& out) {
    return eng::readNumber(s, out);
}

// Field layouts: static rows keep the street, distance and lane of their site; all others have a
// lifetime, weights and location flags.
enum StaticField { SF_Path = 9, SF_Dist, SF_Offset, SF_Base, SF_Diff, SF_Life, SF_Count };
// The count entries serve as the least number of fields: 15 for a static row, 13 for a dynamic
// one. Index 8 is the minimum gap in both layouts.
enum DynamicField { DF_Life = 9, DF_Base, DF_Diff, DF_Locations, DF_Count };
constexpr int kVehicleFields = 8;  // vehicles are read up to the lower height

}  // namespace

void KRX_ObjCatalogue::load(const std::vector<std::string>& sectionRows, std::string_view source) {
    rows.clear();
    nStaticRows = 0;
    if (static_cast<int>(sectionRows.size()) != kRows)
        eng::failf("{}: the object section has {} rows, it must have exactly {}", source, sectionRows.size(), kRows);
    for (int i = 0; i < kRows; ++i) {
        const std::string& text = sectionRows[i];
        auto fault = [&](std::string_view what) { eng::failf("{}: object row {} ({}): {}", source, i, text, what); };
        bool isStatic = text.starts_with("0");
        // Static rows must run unbroken from row 0: after three of them only row 3 may be static.
        // This makes nStaticRows the index of the first dynamic row as well.
        if (isStatic && i != nStaticRows) fault("a static row after the static block");
        if (isStatic) ++nStaticRows;
        bool isVehicle = i >= kFirstVehicleRow && i < kFirstPowerRow;
        auto f = splitFields(text);
        int need = isStatic ? SF_Count : (isVehicle ? kVehicleFields : DF_Count);
        // Checked before any field is indexed below; extra fields are accepted and ignored.
        if (static_cast<int>(f.size()) < need) fault(fmt::format("{} fields, it needs {}", f.size(), need));

        KRX_CatalogueRow r;
        r.text = text;
        r.name = std::string(trimmed(f[3]));
        bool ok = toInt(f[0], r.placeType) && toInt(f[1], r.objId) && toInt(f[2], r.objType) &&
                  toFloat(f[4], r.length) && toFloat(f[5], r.width) && toFloat(f[6], r.height) &&
                  toFloat(f[7], r.height1);
        if (isStatic) {
            ok = ok && toFloat(f[8], r.minDist) && toInt(f[SF_Path], r.path) && toFloat(f[SF_Dist], r.dist) &&
                 toFloat(f[SF_Offset], r.offset) && toInt(f[SF_Base], r.baseWeight) &&
                 toInt(f[SF_Diff], r.diffWeight) && toFloat(f[SF_Life], r.lifeTime);
        } else if (!isVehicle) {
            // Power rows come through here too, so they also need location flags. Vehicle rows
            // skip both branches and keep zero gap, lifetime and weights.
            ok = ok && toFloat(f[8], r.minDist) && toFloat(f[DF_Life], r.lifeTime) && toInt(f[DF_Base], r.baseWeight) &&
                 toInt(f[DF_Diff], r.diffWeight);
            auto loc = trimmed(f[DF_Locations]);
            if (loc.size() != r.locations.size()) fault("the location flags must be four digits 0 or 1");
            for (size_t k = 0; k < loc.size(); ++k) {
                if (loc[k] != '0' && loc[k] != '1') fault("the location flags must be four digits 0 or 1");
                // Flags of 1010 allow the first and third locations, LT_City and LT_Market.
                r.locations[k] = loc[k] == '1';
            }
        }
        if (!ok) fault("a field is not a number");
        rows.push_back(std::move(r));
    }
    // A count of 61 means rows 0 to 60 are all static, leaving none to draw as dynamic obstacles.
    if (nStaticRows >= kFirstEnergyRow) eng::failf("{}: the object section has no dynamic block", source);
}

KRX_ObjCatalogue& KRX_ObjCatalogue::shared() {
    static KRX_ObjCatalogue catalogue;
    return catalogue;
}
