// Loading stored progress at start-up, with the first-time value of every key that is not stored yet;
// the per-robber catch records; and the one-time move of the daily-challenge list to its current key.

#include <nlohmann/json.hpp>

#include "core/constants.h"
#include "core/data_row.h"
#include "core/data_tables.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/tutorial_levels.h"
#include "missions/map_api.h"
#include "ui/game_view.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<int, TL_Count> kTutorialStartPath = {25, 25, 25, 29, 15};
constexpr std::array<int, TL_Count> kTutorialRobber = {0, 1, 2, 0, 0};
// Players who have not reached this map level play the first daily challenges from the predefined table.
constexpr int kPrefilledDailyChallengeBelowLevel = 21;

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

// The stored value when the key is present; otherwise the default, which is written as the first value.
template <class T>
T loadOrCreate(const char* key, T fallback) {
    if (prefs()._isKey_AlreadyPresent(key)) return prefs()._Get(key, fallback);
    prefs()._Set(key, fallback);
    return fallback;
}

std::string caughtRecordJson(const KRX_CaughtDetails& c) {
    Json j;
    j["nCaughtCount"] = c.nCaughtCount;
    j["nAttempts"] = c.nAttempts;
    j["Name"] = c.Name;
    return j.dump();
}

bool parseCaughtRecord(const std::string& text, KRX_CaughtDetails& out) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.value("Name", Json()).is_string()) return false;
    if (!j.value("nCaughtCount", Json()).is_number_integer() || !j.value("nAttempts", Json()).is_number_integer())
        return false;
    out = KRX_CaughtDetails(j["Name"].get<std::string>(), j["nCaughtCount"].get<int>(), j["nAttempts"].get<int>());
    return true;
}

bool parseDailyChallenge(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    for (const char* intField : {"nDay", "nRewardCount", "nRewardType"})
        if (!j.value(intField, Json()).is_number_integer()) return false;
    return j.value("sDescription", Json()).is_string() && j.value("bFinished", Json()).is_boolean() &&
           j.value("bClaimed", Json()).is_boolean();
}

// Scores, balances, settings, the tutorial and the counters of kicks and throws.
void loadScoresAndSettings(KRX_Hero& h) {
    using namespace KRX_Constants;
    h.nHigh_Score_Chase = loadOrCreate(playerPref_HighScore_Chase, 0);
    h.nHigh_Score_Mission = loadOrCreate(playerPref_HighScore_Mission, 0);
    h.nTotScore_Chase = loadOrCreate(playerPref_TotScore_Chase, 0);
    h.nTotScore_Mission = loadOrCreate(playerPref_TotScore_Mission, 0);
    nTotNoOfCoins = loadOrCreate(playerPref_TotCoins, nTotNoOfCoins);
    h.nMusic = loadOrCreate<int>(playerPref_Music, kSettingOn);
    h.nSound = loadOrCreate<int>(playerPref_Sound, kSettingOn);
    h.nGameNotification = loadOrCreate<int>(playerPref_Notification, kSettingOn);
    nTotKeysCount = loadOrCreate(playerPref_TotKeyCount, nTotKeysCount);
    h.nTutorial = loadOrCreate(playerPref_Tutorial, 0);
    h.nChaseNewBadge = loadOrCreate(playerPref_chaseNewBadge, 1);
    h.nDealComboOffer_1 = loadOrCreate(playerPref_Combo1, 1);
    h.nDealComboOffer_2 = loadOrCreate(playerPref_Combo2, 1);
    h.nTot_KickCount = loadOrCreate(playerPref_KickCount, 0);
    h.nTot_ThrowCount = loadOrCreate(playerPref_ThrowCount, 0);
}

// Whether adverts were bought off, and the records that start on the first install: the start of its
// advert-free time and the three-star count.
void loadFirstInstallRecords(KRX_Hero& h) {
    using namespace KRX_Constants;
    h.bRemoveAds = loadOrCreate(playerPref_RemoveAds, 0) != 0;
    if (!prefs()._isKey_AlreadyPresent(playerPref_AdsIgonreFirstInstall)) {
        prefs()._Set(playerPref_AdsIgonreFirstInstall, 0);
        prefs()._Set(playerPref_AdsIgonreFirstInstall_StrtTime, float(KRX_GameView::currentTimeSecs()));
    }
    if (!prefs()._isKey_AlreadyPresent(playerPref_Tot3StarCount)) prefs()._Set(playerPref_Tot3StarCount, 0);
}

// The chase attempts, the lucky wheel's spins, and the hints and badges shown once.
void loadWheelAndHints(KRX_Hero& h) {
    using namespace KRX_Constants;
    h.nChaseTotAttemps = loadOrCreate(playerPref_chaseTotAttempts, 0);
    h.nLuckyWheel_SpinCount = loadOrCreate(playerPref_SpinCount, 0);
    h.fLuckyWheel_Spin_AddedTime = loadOrCreate(playerPref_SpinTime, 0.0);
    h.nLuckyWheelHandAnim = loadOrCreate(playerPref_LW_HandAnim, 0);
    h.nChaseUnlockAlert = loadOrCreate(playerPref_ChaseUnlockAlert, 1);
    h.nCoinWatchVideoHandAnim = loadOrCreate(playerPref_CoinWatchvideo_HandAnim, 0);
    h.nMissionNewBadge = loadOrCreate(playerPref_Mission_NewBadge, 0);
}

// The daily challenges start empty; whether the first ones come from the predefined table is settled
// once, by the map level reached when it is first asked.
void loadDailyChallengeStart(KRX_Hero& h) {
    using namespace KRX_Constants;
    h.pKRX_DailyChallenge.clear();
    h.nDailyChalleng_HandAnim = loadOrCreate(playerPref_DailyChallenge_HandAnim, 0);
    if (prefs()._isKey_AlreadyPresent(playerPref_DailyChallenge_PreFilledLev)) {
        h.nDailyChallenge_PrefillLevSel = prefs()._Get(playerPref_DailyChallenge_PreFilledLev, 0);
        return;
    }
    int unlocked = KRX_GameView::pMapObj ? KRX_GameView::pMapObj->getUnlockedLevel() : 0;
    h.nDailyChallenge_PrefillLevSel = unlocked < kPrefilledDailyChallengeBelowLevel ? 1 : 0;
    prefs()._Set(playerPref_DailyChallenge_PreFilledLev, h.nDailyChallenge_PrefillLevSel);
}

}  // namespace

void KRX_Hero::getSavedDatas() {
    loadScoresAndSettings(*this);

    pKRX_CaughtDet.clear();
    if (prefs()._isKey_AlreadyPresent(KRX_Constants::playerPref_CaugthDatas))
        retrive_CaughtDetails();
    else
        freshCaughtDetails();

    loadFirstInstallRecords(*this);
    loadWheelAndHints(*this);
    loadDailyChallengeStart(*this);

    Copy_v111_DailyChallengeDatas();
    prefs()._SaveAll();

    nTutorialLevelCount = TL_Count;
    nTutorialStartPath = kTutorialStartPath;
    nTutorialAIindex = kTutorialRobber;
}

void KRX_Hero::freshCaughtDetails() {
    pKRX_CaughtDet.clear();
    for (const KRX_AIPlayerData& robber : pAIPlayerData) pKRX_CaughtDet.emplace_back(robber.Name, 0, 0);
    save_CaugthDetails();
}

void KRX_Hero::save_CaugthDetails() {
    std::string text;
    for (const KRX_CaughtDetails& c : pKRX_CaughtDet) text += caughtRecordJson(c) + "~";
    prefs()._Set(KRX_Constants::playerPref_CaugthDatas, text);
    prefs()._SaveAll();
}

void KRX_Hero::retrive_CaughtDetails() {
    std::string text = prefs()._Get(KRX_Constants::playerPref_CaugthDatas, "null");
    if (text == "null") {
        freshCaughtDetails();
        return;
    }
    // One record per robber; a text that does not hold them all is replaced by fresh records.
    std::vector<std::string> parts = KRX_DataRow::split(text, '~');
    std::vector<KRX_CaughtDetails> records;
    for (int i = 0; i < KRX_DataTables::kRobberCount && i < int(parts.size()); ++i) {
        KRX_CaughtDetails c;
        if (!parseCaughtRecord(parts[i], c)) break;
        records.push_back(c);
    }
    if (int(records.size()) != KRX_DataTables::kRobberCount) {
        eng::warn("stored catch records are damaged; they start again from zero");
        freshCaughtDetails();
        return;
    }
    pKRX_CaughtDet = records;
}

void KRX_Hero::Copy_v111_DailyChallengeDatas() {
    using namespace KRX_Constants;
    if (prefs()._isKey_AlreadyPresent(playerPref_DailyChallengeDatas_v111)) return;
    if (!prefs()._isKey_AlreadyPresent(playerPref_DailyChallengeDatas)) return;
    prefs()._Set(playerPref_DailyChallengeDatas_v111, 1);
    eng::Prefs::setString(playerPref_DailyChallengeDatas_New, prefs()._Get(playerPref_DailyChallengeDatas, ""));

    std::vector<std::string> parts = KRX_DataRow::split(eng::Prefs::getString(playerPref_DailyChallengeDatas_New), '~');
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!parseDailyChallenge(parts[i])) {
            eng::Prefs::deleteKey(playerPref_DailyChallengeDatas_New);
            eng::Prefs::deleteKey(playerPref_DailyChallenge_LastAddedTime);
            return;
        }
    }
}
