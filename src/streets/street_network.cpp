// Building a runner's copy of the street network from the scene's paths: names, lengths, waypoint
// positions and the neighbour table at both ends of every street.

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/constants.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

// Index of the fields in a path's name.
enum PathNameField { Field_Prefix = 0, Field_Index = 1, Field_Width = 2, Field_Location = 3, Field_Shape = 4 };
// One more than the highest field index. It is a minimum: a name with further fields still passes
// the check in buildNetwork.
constexpr int kPathNameFields = 5;
constexpr int kMinWaypoints = 3;  // the camera walk reads the third waypoint of a street it starts on

// Strict on purpose: the number must fill the whole field, so "07" reads as 7, while "7a", " 7"
// and an empty field all fail with the street's name in the message.
template <class T>
T parseField(const StreetPath& street, int field) {
    const std::string text = KRX_PathInfo::getCurPathIdx_Width(street.name, field);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        eng::failf("street path \"{}\": field {} (\"{}\") is not a number", street.name, field, text);
    return value;
}

int countFields(const std::string& name) {
    return static_cast<int>(std::count(name.begin(), name.end(), '_')) + 1;
}

}  // namespace

KRX_PathInfo::KRX_PathInfo(const std::vector<StreetPath>& streets) {
    buildNetwork(streets);
}

// The limits on streets and waypoints are checked before anything is stored, because pointPos and
// the other per-street tables written in the loop are not resized here.
void KRX_PathInfo::buildNetwork(const std::vector<StreetPath>& streets) {
    using namespace krx_streets;
    if (static_cast<int>(streets.size()) > kMaxPaths)
        eng::failf("the scene has {} street paths; at most {} fit the network", streets.size(), kMaxPaths);
    prevPathIndex = -1;
    fMinAngle = 9999;
    const int count = static_cast<int>(streets.size());
    pathNames.resize(count);
    registryPaths.resize(count);
    registryWaypoints.resize(count);
    // -1 means no neighbour on that side. assign also overwrites rows left from an earlier build,
    // which resize would keep.
    nAdjPaths_Frwd.assign(count, {-1, -1, -1});
    nAdjPaths_Rev.assign(count, {-1, -1, -1});
    pStreets.resize(count);
    pStreetJoints.resize(count);
    for (int i = 0; i < count; ++i) {
        const StreetPath& street = streets[i];
        if (countFields(street.name) < kPathNameFields)
            eng::failf("street path \"{}\": its name needs five '_'-separated fields", street.name);
        // Street numbers serve directly as indices into every table, so the number in the name
        // must equal the position: "07" is accepted only at position 7.
        if (parseField<int>(street, Field_Index) != i)
            eng::failf("street path \"{}\" stands at registry position {} but names another index", street.name, i);
        const int points = static_cast<int>(street.points.size());
        if (points > kMaxWaypoints)
            eng::failf("street path \"{}\" has {} waypoints; at most {} fit the network", street.name, points,
                       kMaxWaypoints);
        if (points < kMinWaypoints)
            eng::failf("street path \"{}\" has {} waypoints; a street needs at least {}", street.name, points,
                       kMinWaypoints);
        pathNames[i] = street.name;
        pathWidth[i] = parseField<float>(street, Field_Width);
        pathLocation[i] = parseField<int>(street, Field_Location);
        path_Shape_Type[i] = parseField<int>(street, Field_Shape);
        pointCount[i] = points;
        // Length of the straight lines between waypoints, not of the curve the runner follows.
        pathLength[i] = TotPathDistance(street.points, points);
        for (int j = 0; j < points; ++j) pointPos[i][j] = street.points[j];
    }
    // Runs after the loop because a neighbour may have a higher index than the street itself, and
    // its waypoints must be stored by then.
    store_AdjPaths_Det();
}

// Fields count from 0: for "a_07_4_1_2" and retIdx 1, start is 2 and end is 4, giving "07". A
// field past the last one gives an empty string, which parseField reports as an error.
std::string KRX_PathInfo::getCurPathIdx_Width(const std::string& str, int retIdx) {
    int field = 0;
    size_t start = 0;
    while (true) {
        const size_t end = str.find('_', start);
        if (field == retIdx) return str.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) return {};
        start = end + 1;
        ++field;
    }
}

float KRX_PathInfo::TotPathDistance(const std::vector<eng::Vec3>& waypoints, int waypntLen) {
    float sum = 0;
    // Points (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; fewer than two points give 0.
    for (int k = 0; k + 1 < waypntLen; ++k) sum += street_math::distance(waypoints[k], waypoints[k + 1]);
    return sum;
}

void KRX_PathInfo::store_AdjPaths_Det() {
    for (int p = 0; p < pathCount(); ++p)
        for (int s = Side_Straight; s <= Side_Right; ++s) {
            // Forward travel leaves at the last waypoint (false), reverse travel at waypoint 0
            // (true). Only the street is kept here, not the entry waypoint in [1].
            nAdjPaths_Frwd[p][s] = findPathBasedInput(p, false, s)[0];
            nAdjPaths_Rev[p][s] = findPathBasedInput(p, true, s)[0];
        }
}

int KRX_PathInfo::getAdjPathID(int pathIdx, bool travRev, int side) {
    // Callers pass the player's raw input as the side, so values outside the table get the same -1
    // as a side without a street.
    if (pathIdx < 0 || pathIdx >= pathCount() || side < Side_Straight || side > Side_Right) return -1;
    return travRev ? nAdjPaths_Rev[pathIdx][side] : nAdjPaths_Frwd[pathIdx][side];
}
