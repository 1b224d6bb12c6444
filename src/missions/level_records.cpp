// A level's mission record and its placed mission items in the bytes the level stores take: the record as
// one JSON text (UTF-8), the items as one JSON text each (ASCII, each followed by a zero byte), scrambled.
// The stores of this game keep nothing, so the reads find nothing; they would read back what was written.

#include "content/obj_info.h"
#include "core/encode_decode.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "missions/level_generator.h"
#include "missions/missions.h"

namespace {

void storeBytes(KRX_LevelRecordStore& store, int level, int kind, std::vector<uint8_t> bytes) {
    const bool present = store.isAlreadyPresent(level, kind);
    KRX_EncodeDecode::encrypt(bytes);
    if (present)
        store.updateTableInfo(level, kind, bytes);
    else
        store.insertTableInfo(level, kind, bytes);
}

std::optional<std::string> storedText(const KRX_LevelRecordStore& store, int level, int kind) {
    auto bytes = store.getTableData(level, kind);
    if (!bytes) return std::nullopt;
    KRX_EncodeDecode::decrypt(*bytes);
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::vector<uint8_t> KRX_Hero::levelRecordBytes(const KRX_Missions& record) {
    const std::string text = record.toJson();
    return {text.begin(), text.end()};
}

std::vector<uint8_t> KRX_Hero::placedItemBytes(const std::vector<KRX_ObjInfo>& items) {
    const std::string text = writeObjInfoList(items);
    return {text.begin(), text.end()};
}

void KRX_Hero::Save_LevelData(int level, int kind, KRX_Missions& record) {
    if (record.nMissionType == MT_MultipleCollection) pKRX_LevGenerator->ConvertArrayToString(record);
    storeBytes(*pKrxSavelevelData, level, kind, levelRecordBytes(record));
}

std::shared_ptr<KRX_Missions> KRX_Hero::retrive_Saved_LevelData(int level, int kind) {
    const auto text = storedText(*pKrxSavelevelData, level, kind);
    if (!text) return nullptr;
    auto record = KRX_Missions::fromJson(*text);
    if (!record) return nullptr;
    if (record->nMissionType == MT_MultipleCollection) pKRX_LevGenerator->GetArrayFromString(*record);
    return std::make_shared<KRX_Missions>(*record);
}

void KRX_Hero::Save_MissionObjPlacedInfo(int level, int kind, const std::vector<KRX_ObjInfo>& items) {
    storeBytes(*pKrxSavelevelData, level, kind, placedItemBytes(items));
}

std::optional<std::vector<KRX_ObjInfo>> KRX_Hero::retrive_Saved_MissionObjPlacedInfos(int level, int kind) {
    const auto text = storedText(*pKrxSavelevelData, level, kind);
    if (!text) return std::nullopt;
    return readObjInfoList(*text);
}

void KRX_Hero::Save_DailyChallenge_LevelData(int _levelID, int _Type, KRX_Missions& pMission) {
    if (pMission.nMissionType == MT_MultipleCollection) pKRX_LevGenerator->ConvertArrayToString(pMission);
    storeBytes(*pSaveDC_Datas, _levelID, _Type, levelRecordBytes(pMission));
}

void KRX_Hero::Save_DailyChallenge_ObjPlacedInfo(int _levelID, int _Type, const std::vector<KRX_ObjInfo>& pObjInfo) {
    storeBytes(*pSaveDC_Datas, _levelID, _Type, placedItemBytes(pObjInfo));
}
