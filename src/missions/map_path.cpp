#include "missions/map_path.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/file_reading.h"

MapPath MapPath::read(std::string_view asset) {
    const std::vector<std::string> lines = KRX_File().readFile(std::string(asset));
    if (lines.size() != static_cast<size_t>(kPoints) * 4)
        eng::failf("{}: {} lines where {} points of four lines are needed", asset, lines.size(), kPoints);
    auto number = [&](size_t i) {
        const char* s = lines[i].c_str();
        char* end = nullptr;
        errno = 0;
        float v = std::strtof(s, &end);
        while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
        if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(v))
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
