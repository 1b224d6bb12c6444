// The multi-collection table's storable form: the cells of the rows in use, row by row, each followed by "-".

#include <algorithm>
#include <charconv>
#include <string>

#include "missions/level_generator.h"
#include "missions/missions.h"

namespace {

constexpr char kCellEnd = '-';

int rowsInUse(const KRX_Missions& m) {
    return std::clamp(m.nNumOfMultipleCollection, 0, static_cast<int>(m.nMultipleCollectionDatas.size()));
}

}  // namespace

void KRX_LevelGenerator::ConvertArrayToString(KRX_Missions& m) {
    std::string text;
    for (int r = 0; r < rowsInUse(m); ++r) {
        for (int value : m.nMultipleCollectionDatas[r]) {
            text += std::to_string(value);
            text += kCellEnd;
        }
    }
    m.pMultipleCollectionDatasString = text;
}

// Every cell ends in "-", so a negative cell ("-1-") reads back whole instead of splitting at its sign. A text
// that runs out or holds something else leaves the remaining cells of the rows in use at 0.
void KRX_LevelGenerator::GetArrayFromString(KRX_Missions& m) {
    const std::string& text = m.pMultipleCollectionDatasString;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    bool readable = true;
    for (int r = 0; r < rowsInUse(m); ++r) {
        for (int& cell : m.nMultipleCollectionDatas[r]) {
            int value = 0;
            if (readable) {
                auto [next, error] = std::from_chars(at, end, value);
                readable = error == std::errc{} && next != end && *next == kCellEnd;
                if (readable) at = next + 1;
            }
            cell = readable ? value : 0;
        }
    }
}
