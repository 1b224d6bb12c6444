#pragma once
// The stores of generated mission levels and daily-challenge levels. They keep nothing: every lookup
// finds nothing and every insert is dropped, so each level is generated afresh when it is played.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KRX_LevelRecordStore {
public:
    // The kinds of entry a store keeps for one level.
    static constexpr int kPlacedItems = 0;    // the mission items as they were set down
    static constexpr int kMissionRecord = 1;  // the mission record

    explicit KRX_LevelRecordStore(std::string name) : dbName(std::move(name)) { DBSettings(dbName); }

    std::string dbName;

    void DBSettings(const std::string&) {}
    bool isAlreadyPresent(int /*levelId*/, int /*type*/) const { return false; }
    void insertTableInfo(int /*levelId*/, int /*type*/, const std::vector<uint8_t>& /*blob*/) {}
    void updateTableInfo(int /*levelId*/, int /*type*/, const std::vector<uint8_t>& /*blob*/) {}
    std::optional<std::vector<uint8_t>> getTableData(int /*levelId*/, int /*type*/) const { return std::nullopt; }
    int getTotalRowsCount() const { return 0; }
    void dropTable() {}
};

class KRX_saveLevelData : public KRX_LevelRecordStore {
public:
    KRX_saveLevelData() : KRX_LevelRecordStore("LevelInfo.db") {}
};

class KRX_SaveDailyChallengesDatas : public KRX_LevelRecordStore {
public:
    KRX_SaveDailyChallengesDatas() : KRX_LevelRecordStore("DCinfo.db") {}
};
