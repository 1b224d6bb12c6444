/*
 * Turns the path asset into two parallel lists, points and yaws, after refusing any line count but
 * 804 (201 points of four lines).
 */
#include "missions/map_path.h"

#include <cmath>
#include <string>

#include "core/file_reading.h"
#include "engine/text_numbers.h"

MapPath MapPath::read(std::string_view asset) {
    const std::vector<std::string> lines = KRX_File().readFile(std::string(asset));
    if (lines.size() != static_cast<size_t>(kPoints) * 4)
        eng::failf("{}: {} lines where {} points of four lines are needed", asset, lines.size(), kPoints);
    // Infinity and NaN are refused like plain text; the message counts lines from 1 while i counts
    // from 0.
    auto number = [&](size_t i) {
        float v = 0;
        if (!eng::readNumber(lines[i], v) || !std::isfinite(v))
            eng::failf("{} line {}: \"{}\" is not a number", asset, i + 1, lines[i]);
        return v;
    };
    MapPath path;
    for (size_t i = 0; i + 3 < lines.size(); i += 4) {
        path.points.push_back({number(i), number(i + 1), number(i + 2)});
        path.yaws.push_back(number(i + 3));
    }
    return path;
}
