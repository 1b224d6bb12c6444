// Daily challenges: once the map is far enough on, one more mission a day, each with a day number, a line of
// description and a reward claimed after it is finished. The list is plain text in the preference store;
// each challenge's mission record is kept beside it, so that playing or retrying a challenge plays the
// mission it was made with and makes no new challenge.

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "core/preference.h"
#include "core/translator.h"
#include "engine/engine.h"
#include "missions/daily_reward.h"
#include "missions/level_generator.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

using Json = nlohmann::ordered_json;

// Compared with "greater than": challenges open once level 11 is unlocked, or level 6 in the early
// case.
constexpr int kOpensAfterLevel = 10;
constexpr int kOpensEarlyAfterLevel = 5;  // with the chase's "new" badge up
constexpr int kPrefilledChallenges = 5;
constexpr float kSlowestDailyFactor = 0.9f;
// JSON leaves this character unescaped and the stored list is split on it, so a description must
// not contain it.
constexpr char kPieceEnd = '~';
constexpr const char* kFirstListMarker = "null";
// The mission record of challenge i, under this prefix followed by i.
constexpr const char* kChallengeRecordKey = "w4dcq8mrn2xk";

std::string challengeRecordKey(int index) {
    return kChallengeRecordKey + std::to_string(index);
}

// The search goes on behind the inserted text, so replacing "2" by "12" ends instead of finding
// the new 2 again. An empty word would match at every position and never finish, hence the early
// return.
void replaceAll(std::string& text, const std::string& word, const std::string& by) {
    if (word.empty()) return;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
}

std::string translated(const char* key) {
    return KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString(key) : std::string();
}

// The placeholder is a number written in the template itself. Every occurrence is replaced, so
// with placeholder "99" and a target of 12 each "99" becomes "12"; a text without it comes back
// unchanged.
std::string withTarget(std::string text, const char* placeholder, int target) {
    replaceAll(text, placeholder, std::to_string(target));
    return text;
}

// The names are translation keys indexed by the item's value, so their order has to follow the
// item constants, starting with Hat at 0. An item outside the range gives null, and the challenge
// then has no description.
const char* bringBackName(int item) {
    static const char* const kNames[] = {"Hat", "Cooler", "Ring", "Pendant", "Carcanet", "Torc", "Necklace"};
    return item >= Hat && item <= Necklace ? kNames[item] : nullptr;
}

// The challenge's line of description; nothing for a kind that has none.
std::optional<std::string> challengeDescription(const KRX_Missions& m) {
    using namespace KRX_Constants;
    switch (m.nMissionType) {
        case MT_Collection:
            return CollectObjects;
        case MT_Challenges:
            switch (m.nChallengesInnerItemType) {
                case CT_Kick:
                    return withTarget(KickBall, "2", m.nTargetCount);
                case CT_Throw:
                    return withTarget(ThrowBottle, "2", m.nTargetCount);
                case CT_Jump:
                    return withTarget(JumpHurdles, "99", m.nTargetCount);
                case CT_Slide:
                    return withTarget(SlideObstacles, "99", m.nTargetCount);
                default:
                    return std::nullopt;
            }
        case MT_Catching:
            switch (m.nCatchingInnerItemType) {
                case CT_Energy:
                    return CatchRobber;
                case CT_Dist:
                    return withTarget(translated("CatchRobInMts"), "999", m.nTargetCount);
                case CT_Time:
                    return withTarget(translated("CatchRobInSec"), "999", m.nTargetCount);
                default:
                    return std::nullopt;
            }
        case MT_WordFinding:
            return FindWord;
        case MT_BringBackHere:
            if (const char* name = bringBackName(m.nBringBackItemInnerType)) return translated(name);
            return std::nullopt;
        case MT_MultipleCollection:
            return CollectBelowObjects;
        default:
            return std::nullopt;
    }
}

// Parsing is told not to throw and marks bad text as discarded. A missing field or one of the
// wrong type does throw, from at() or get(), and is turned into the same empty result, so a
// half-read challenge never reaches the list.
std::optional<KRX_DailyChallengeDatas> challengeFromJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    KRX_DailyChallengeDatas d;
    try {
        d.nDay = j.at("nDay").get<int>();
        d.sDescription = j.at("sDescription").get<std::string>();
        d.nRewardCount = j.at("nRewardCount").get<int>();
        d.nRewardType = j.at("nRewardType").get<int>();
        d.bFinished = j.at("bFinished").get<bool>();
        d.bClaimed = j.at("bClaimed").get<bool>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return d;
}

// The field names must match those challengeFromJson reads, since a single missing one makes the
// whole stored list count as damaged.
std::string challengeToJson(const KRX_DailyChallengeDatas& d) {
    Json j;
    j["nDay"] = d.nDay;
    j["sDescription"] = d.sDescription;
    j["nRewardCount"] = d.nRewardCount;
    j["nRewardType"] = d.nRewardType;
    j["bFinished"] = d.bFinished;
    j["bClaimed"] = d.bClaimed;
    return j.dump();
}

}  // namespace

// r picks the kind and c the size, independently of each other. For example, r = 55 lies in the
// spins range and c = 90 in the largest size, which gives 3 spins; r = 10 and c = 35 gives 1000
// coins.
DailyReward dailyReward(int r, int c) {
    constexpr int kSmall = 35;
    constexpr int kLarge = 85;
    constexpr int kCoinsBelow = 40, kSpinsBelow = 70;  // r: coins, then spins, then lives
    const int size = c < kSmall ? 0 : (c < kLarge ? 1 : 2);
    if (r < kCoinsBelow) return {Reward_Coins, std::array{500, 1000, 2000}[size]};
    if (r < kSpinsBelow) return {Reward_Spins, std::array{1, 2, 3}[size]};
    return {Reward_Lives, std::array{2, 3, 5}[size]};
}

int KRX_Hero::unlockedMapLevel() const {
    if (KRX_GameView::pMapObj) return KRX_GameView::pMapObj->getUnlockedLevel();
    // Before the game view has made its map, the stored progress tells the same.
    return KRX_Preference::getInstance()->_Get<int>(MapAPI::kUNLOCKLEVELPOINT, 1);
}

bool KRX_Hero::bCan_DC_Play() {
    const int unlocked = unlockedMapLevel();
    return unlocked > kOpensAfterLevel || (unlocked > kOpensEarlyAfterLevel && nChaseNewBadge == 1);
}

// The order matters: the list is emptied first because loading may use its size as the index of a
// new challenge, and it is loaded before the due check, which takes the next index and day from
// it.
bool KRX_Hero::bCanPlayDailyChallenges() {
    if (!bCan_DC_Play()) return false;
    pKRX_DailyChallenge.clear();
    retrive_DailyChallenge_Details();
    canAdd_DailyChallenge();
    return true;
}

void KRX_Hero::retrive_DailyChallenge_Details() {
    const std::string text = eng::Prefs::getString(KRX_Constants::playerPref_DailyChallengeDatas_New, "");
    if (text == kFirstListMarker) {
        // On the path from bCanPlayDailyChallenges the list is empty here, so this makes challenge
        // 0 for day 1. Saving it replaces the marker with a real list.
        select_DailyChallengeData(static_cast<int>(pKRX_DailyChallenge.size()), 1);
    } else {
        std::vector<KRX_DailyChallengeDatas> list;
        bool damaged = false;
        std::stringstream in(text);
        std::string piece;
        std::vector<std::string> pieces;
        while (std::getline(in, piece, kPieceEnd)) pieces.push_back(piece);
        // The text after the last "~" is no challenge: a whole list ends with one.
        if (!text.empty() && text.back() != kPieceEnd) pieces.pop_back();
        // One unreadable piece gives up the whole list, not just that entry, because a challenge's
        // position is also the index of its mission record.
        for (const auto& p : pieces) {
            auto d = challengeFromJson(p);
            if (!d) {
                damaged = true;
                break;
            }
            list.push_back(*d);
        }
        if (damaged || list.empty()) {
            // A list that cannot be read, or none at all, starts over: without list and time stamp the due
            // check makes a first challenge at once.
            eng::Prefs::deleteKey(KRX_Constants::playerPref_DailyChallengeDatas_New);
            KRX_Preference::getInstance()->_Delete_GivenKey(KRX_Constants::playerPref_DailyChallenge_LastAddedTime);
            // The due check uses this field as the default when the stored stamp is missing, so
            // deleting the key alone would leave the old time in force. The mission records stay
            // stored and are overwritten as their indexes are used again.
            fDaily_Challenge_AddedTime = 0;
            list.clear();
        }
        pKRX_DailyChallenge = std::move(list);
    }
    KRX_GameView::nDailyChallengeCount = static_cast<int>(pKRX_DailyChallenge.size()) + 1;
}

void KRX_Hero::canAdd_DailyChallenge() {
    fDaily_Challenge_AddedTime = KRX_Preference::getInstance()->_Get(
        KRX_Constants::playerPref_DailyChallenge_LastAddedTime, fDaily_Challenge_AddedTime);
    const double elapsed = static_cast<double>(KRX_GameView::currentTimeSecs()) - fDaily_Challenge_AddedTime;
    // Exactly one interval is not enough, and a clock set back gives a negative elapsed time,
    // which adds nothing.
    if (!(elapsed > static_cast<double>(dailyChallenge_Interval))) return;
    const int index = static_cast<int>(pKRX_DailyChallenge.size());
    // However many days were missed, one challenge is added and its day number jumps ahead. If the
    // last one was day 4 and two and a half intervals have passed, the new one is day 6.
    const int day = pKRX_DailyChallenge.empty()
                        ? 1
                        : pKRX_DailyChallenge.back().nDay + static_cast<int>(elapsed) / dailyChallenge_Interval;
    select_DailyChallengeData(index, day);
}

int KRX_Hero::DailyChallenge_ModeSelection() {
    return KRX_LevelGenerator::weightedLevelCode();
}

// Makes and stores the mission for one list position, replacing any record already under that
// index. It also changes pKrxZoneData, but leaves the challenge list and the time stamp alone.
KRX_Missions KRX_Hero::makeDailyChallengeLevel(int index) {
    int mode = 0;
    int base = 0;
    // The first five positions take mode and base from the fixed table while the prefill switch is
    // 1; later ones are drawn.
    if (index < kPrefilledChallenges && nDailyChallenge_PrefillLevSel == 1) {
        mode = nPreDefinedLevelInfo_DailyChallenge[index][0];
        base = nPreDefinedLevelInfo_DailyChallenge[index][1];
    } else {
        const int code = DailyChallenge_ModeSelection();
        // The code packs both numbers: the remainder by kGeneratorBases is the base and the
        // quotient the mode, wrapped into the range of modes. If there were 10 bases, code 23
        // would mean mode 2 and base 3.
        mode = (code / kGeneratorBases) % kGeneratorModes;
        base = code % kGeneratorBases;
    }
    const int unlocked = unlockedMapLevel();
    KRX_Missions record = pKRX_LevGenerator->LevelGenerationDatas_DailyChallenge(index, mode, base, unlocked);
    // The start can only be chosen after generation, because the street depends on the record's
    // zone and the start point on its mission type, street and direction.
    pKrxZoneData = selectStartPathInfo(record.nZoneID);
    record.nStartPathID = pKrxZoneData.nPathID;
    record.bTravRev = pKrxZoneData.bIsReverse;
    record.nStartPointID = startPointFor(record.nMissionType, pKrxZoneData.nPathID, pKrxZoneData.bIsReverse);
    record.nRetryCount = 0;
    record.nLevelStarCount = -1;
    record.spdFactor = std::max(Mission_Spd_Adjustments(unlocked), kSlowestDailyFactor);
    // The arrays are put into string form before the record is written; dailyChallengeRecord turns
    // them back after reading.
    if (record.nMissionType == MT_MultipleCollection) pKRX_LevGenerator->ConvertArrayToString(record);
    KRX_Preference::getInstance()->_Set(challengeRecordKey(index), record.toJson());
    return record;
}

// Adds one challenge in full: mission, description, reward, list entry and time stamp. The new
// mission also becomes the current pMissionData.
void KRX_Hero::select_DailyChallengeData(int index, int days) {
    KRX_Missions record = makeDailyChallengeLevel(index);
    pMissionData = std::make_shared<KRX_Missions>(record);
    Save_DailyChallenge_LevelData(index, KRX_LevelRecordStore::kMissionRecord, *pMissionData);
    if (auto text = challengeDescription(*pMissionData)) KRX_GameView::MissionInfo = *text;

    // The reward is drawn once and kept in the list entry, so loading the list again cannot change
    // it.
    const int r = eng::Random::range(0, 100);
    const int c = eng::Random::range(0, 100);
    const DailyReward reward = dailyReward(r, c);
    // The entry has to be in the list before saving, since the save writes the list as a whole.
    pKRX_DailyChallenge.emplace_back(days, KRX_GameView::MissionInfo, reward.type, reward.count);
    save_DailyChallenge_Details();
    // The next wait counts from this moment, not from when the challenge fell due, so time beyond
    // the interval is not carried over.
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_DailyChallenge_LastAddedTime,
                                        static_cast<double>(KRX_GameView::currentTimeSecs()));
    KRX_GameView::nDailyChallengeCount = static_cast<int>(pKRX_DailyChallenge.size()) + 1;
}

// A record made anew here is stored under the same key, so the next retry plays that mission
// again. The caller gets its own copy, and changes to it do not reach the store.
std::shared_ptr<KRX_Missions> KRX_Hero::dailyChallengeRecord(int index) {
    KRX_Preference& pref = *KRX_Preference::getInstance();
    const std::string key = challengeRecordKey(index);
    std::optional<KRX_Missions> stored;
    if (pref._isKey_AlreadyPresent(key)) stored = KRX_Missions::fromJson(pref._Get(key, std::string("Null")));
    // A challenge whose record was lost gets a new one, but no new entry in the list.
    KRX_Missions record = stored ? *stored : makeDailyChallengeLevel(index);
    // Needed for a stored record and a new one alike, as both hold the collection in string form
    // at this point.
    if (record.nMissionType == MT_MultipleCollection) pKRX_LevGenerator->GetArrayFromString(record);
    return std::make_shared<KRX_Missions>(record);
}

void KRX_Hero::save_DailyChallenge_Details() {
    std::string text;
    // Each entry, the last included, is closed with the separator; the reader drops a final piece
    // without one as cut off. An empty list is written as empty text, which the reader treats as
    // no list.
    for (const auto& d : pKRX_DailyChallenge) text += challengeToJson(d) + kPieceEnd;
    eng::Prefs::setString(KRX_Constants::playerPref_DailyChallengeDatas_New, text);
    eng::Prefs::save();
}
