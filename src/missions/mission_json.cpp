// The mission record's stored JSON form: one member per field, named as the field, in declaration order.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/text_numbers.h"
#include "missions/missions.h"

namespace {

using Json = nlohmann::ordered_json;

using Member =
    std::variant<int KRX_Missions::*, bool KRX_Missions::*, float KRX_Missions::*, std::string KRX_Missions::*>;

// Ties a member's JSON name to a pointer to the field. The pointer's type, held in the variant,
// selects the matching write and read overload, so one row in the table serves both directions.
// Changing a name cuts the field off from records already stored under the old one.
struct Field {
    const char* name;
    Member member;
};

// The multi-collection table is left out: it travels as pMultipleCollectionDatasString.
const Field kFields[] = {
    {"nMissionType", &KRX_Missions::nMissionType},
    {"nCollectionInnerItemType", &KRX_Missions::nCollectionInnerItemType},
    {"nTargetCount", &KRX_Missions::nTargetCount},
    {"nHeroIdx", &KRX_Missions::nHeroIdx},
    {"bIsAiPlayerNeed", &KRX_Missions::bIsAiPlayerNeed},
    {"nAIplayerIdx", &KRX_Missions::nAIplayerIdx},
    {"nStaticObjEnablingInPathVal", &KRX_Missions::nStaticObjEnablingInPathVal},
    {"StaticObjPlacingDifficulty", &KRX_Missions::StaticObjPlacingDifficulty},
    {"nDynamicObjPlacingProb", &KRX_Missions::nDynamicObjPlacingProb},
    {"fMinDistBtwCollectionObj", &KRX_Missions::fMinDistBtwCollectionObj},
    {"nCollectionItemPlacingProb", &KRX_Missions::nCollectionItemPlacingProb},
    {"fBringBackitem_AbsDistfrmStrt", &KRX_Missions::fBringBackitem_AbsDistfrmStrt},
    {"nCatchingInnerItemType", &KRX_Missions::nCatchingInnerItemType},
    {"nChallengesInnerItemType", &KRX_Missions::nChallengesInnerItemType},
    {"nChallengeItem_BaseProb", &KRX_Missions::nChallengeItem_BaseProb},
    {"nChallengeItem_DiffProb", &KRX_Missions::nChallengeItem_DiffProb},
    {"WordTobeFind", &KRX_Missions::WordTobeFind},
    {"nWF_OringinalCharPlacingProb", &KRX_Missions::nWF_OringinalCharPlacingProb},
    {"nWF_NoOfCharPer_20Meters", &KRX_Missions::nWF_NoOfCharPer_20Meters},
    {"nSurpriseplayerProb", &KRX_Missions::nSurpriseplayerProb},
    {"nSplPowersProb", &KRX_Missions::nSplPowersProb},
    {"nVehicleProb", &KRX_Missions::nVehicleProb},
    {"nKickThrowAdjVal", &KRX_Missions::nKickThrowAdjVal},
    {"nSpl_Pos_AdjVal", &KRX_Missions::nSpl_Pos_AdjVal},
    {"nSpl_Neg_AdjVal", &KRX_Missions::nSpl_Neg_AdjVal},
    {"nCoinPlacingProb", &KRX_Missions::nCoinPlacingProb},
    {"nZoneID", &KRX_Missions::nZoneID},
    {"nStartPathID", &KRX_Missions::nStartPathID},
    {"nStartPointID", &KRX_Missions::nStartPointID},
    {"bTravRev", &KRX_Missions::bTravRev},
    {"nNumOfMultipleCollection", &KRX_Missions::nNumOfMultipleCollection},
    {"pMultipleCollectionDatasString", &KRX_Missions::pMultipleCollectionDatasString},
    {"nRetryCount", &KRX_Missions::nRetryCount},
    {"nLevelStarCount", &KRX_Missions::nLevelStarCount},
    {"nLevelScore", &KRX_Missions::nLevelScore},
    {"fCollectionItem_MissingProb", &KRX_Missions::fCollectionItem_MissingProb},
    {"fChallengeCrossedProb", &KRX_Missions::fChallengeCrossedProb},
    {"spdFactor", &KRX_Missions::spdFactor},
    {"HeroStartEnergy", &KRX_Missions::HeroStartEnergy},
    {"EnemyStartEnergy", &KRX_Missions::EnemyStartEnergy},
    {"AIEndIdx", &KRX_Missions::AIEndIdx},
    {"incrementData", &KRX_Missions::incrementData},
    {"nBaseLevelIdx", &KRX_Missions::nBaseLevelIdx},
    {"nBringBackItemInnerType", &KRX_Missions::nBringBackItemInnerType},
};

// A float goes out in its shortest exact spelling (0.12, not 0.11999999731779099), so that stored slots stay
// readable; reading it back as a float gives the same bits either way.
double shortestSpelling(float value) {
    // Infinity and NaN pass through unchanged. The library dumps them as null, which the float
    // reader skips, so such a field comes back with its default.
    if (!std::isfinite(value)) return value;
    // The shortest form needs at most 15 characters (sign, nine digits, point, exponent such as
    // e-38), so 32 always suffice and the error code need not be checked.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double spelled = value;
    eng::readNumber(std::string_view(text, size_t(end - text)), spelled);
    return spelled;
}

void write(Json& out, const char* name, int value) {
    out[name] = value;
}
// Without this overload a bool would promote to int and be stored as 1 or 0, which the bool reader
// ignores.
void write(Json& out, const char* name, bool value) {
    out[name] = value;
}
void write(Json& out, const char* name, float value) {
    out[name] = shortestSpelling(value);
}
void write(Json& out, const char* name, const std::string& value) {
    out[name] = value;
}

// Each reader leaves the field alone unless the member holds a value of its kind.
void read(const Json& in, int& field) {
    // A number written with a fraction or exponent, even 3.0, does not count as an integer and
    // leaves the field as it was.
    if (!in.is_number_integer()) return;
    // The parser stores non-negative integers as unsigned. Capping them first keeps a huge one
    // from turning negative: 18446744073709551615 would otherwise become -1 and pass the range
    // check below.
    auto wide = in.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                              in.get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                        : in.get<long long>();
    // Out-of-range values are dropped, not cut down: 4294967297 would otherwise narrow to 1.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return;
    field = static_cast<int>(wide);
}
void read(const Json& in, bool& field) {
    if (in.is_boolean()) field = in.get<bool>();
}
void read(const Json& in, float& field) {
    // Whole numbers are accepted as well, so 3 and 3.0 both fill a float field.
    if (in.is_number()) field = static_cast<float>(in.get<double>());
}
void read(const Json& in, std::string& field) {
    if (in.is_string()) field = in.get<std::string>();
}

}  // namespace

std::string KRX_Missions::toJson() const {
    Json out = Json::object();
    for (const Field& f : kFields) {
        // The lambda is compiled once for each pointer type, and the type of this->*member picks
        // the write overload.
        std::visit([&](auto member) { write(out, f.name, this->*member); }, f.member);
    }
    // dump throws if a string is not valid UTF-8, so the record's text fields must hold UTF-8.
    return out.dump();
}

// Starts from a default record and overwrites what the text supplies: a missing member or one of
// the wrong kind keeps its default, and unknown members are ignored. The collection table itself
// is not filled here, only its string form.
std::optional<KRX_Missions> KRX_Missions::fromJson(std::string_view text) {
    // With exceptions turned off, broken or empty text gives a discarded value, which is not an
    // object; it ends in nullopt just as a valid array or number does.
    Json in = Json::parse(text, nullptr, false);
    if (!in.is_object()) return std::nullopt;

    KRX_Missions m;
    for (const Field& f : kFields) {
        auto it = in.find(f.name);
        if (it == in.end()) continue;
        std::visit([&](auto member) { read(*it, m.*member); }, f.member);
    }
    // The table has three rows; a count beyond them is damage, not a record the game wrote.
    if (m.nNumOfMultipleCollection < 0 || m.nNumOfMultipleCollection > kMultipleCollectionRows) {
        // The count goes to 0 rather than to the nearest limit, so 4 does not become 3 rows; the
        // other fields are kept.
        m.nNumOfMultipleCollection = 0;
    }
    return m;
}

// Rounds to the nearest whole number, halves away from zero, because a float often lies just under
// its decimal: 0.29 at scale 100 gives 28.999999, which a bare cast would cut to 28 and this makes
// 29.
int KRX_Missions::tableValue(float field, int scale) {
    return static_cast<int>(std::lround(static_cast<double>(field) * scale));
}
