// The stored form of placed-object records: keys are the field names in declaration order.

#include "content/obj_info.h"

namespace {

using ordered = nlohmann::ordered_json;

// Every field once, in declaration order: the writer and the reader walk the same table.
template <class Visit>
void eachField(KRX_ObjInfo& r, Visit&& v) {
    // The visitor gets the key and a reference to the field itself, so one table can serve for
    // reading and writing. The field types differ, so the visitor must accept them all. A key is
    // part of the stored form: once one is renamed or added here, records written before are
    // refused by objInfoFromJson.
    v("objPlaceType", r.objPlaceType);
    v("nPathId", r.nPathId);
    v("fDistFrmStrtPnt", r.fDistFrmStrtPnt);
    v("fOffset", r.fOffset);
    v("ObjPos", r.ObjPos);
    v("objRot", r.objRot);
    v("objID", r.objID);
    v("objType", r.objType);
    v("objName", r.objName);
    v("fLength", r.fLength);
    v("fWidth", r.fWidth);
    v("fHeight", r.fHeight);
    v("fHeight1", r.fHeight1);
    v("bplyrCrsd", r.bplyrCrsd);
    v("fObjPlacedTime", r.fObjPlacedTime);
    v("fLifeTime", r.fLifeTime);
    v("fMinDstBwObj", r.fMinDstBwObj);
    v("fVechicleSpeed", r.fVechicleSpeed);
    v("bvehicleMoveEnabled", r.bvehicleMoveEnabled);
    v("bvehicleReachd", r.bvehicleReachd);
    v("bdataInit", r.bdataInit);
    v("bTravRev", r.bTravRev);
    v("CurPointID", r.CurPointID);
    v("NextPointID", r.NextPointID);
    v("NoOfTarReached", r.NoOfTarReached);
    v("VehicleDestPos", r.VehicleDestPos);
    v("VehicleAnimPoint", r.VehicleAnimPoint);
    v("VehicleReachTime", r.VehicleReachTime);
    v("VehicleDestPathID", r.VehicleDestPathID);
    v("VehicleDestPathCurPointID", r.VehicleDestPathCurPointID);
    v("VehicleDestPathNextPntID", r.VehicleDestPathNextPntID);
    v("bVehicleDestPathTravRev", r.bVehicleDestPathTravRev);
    v("bVehicleCrossedCurPath", r.bVehicleCrossedCurPath);
    v("fdistBtw2points", r.fdistBtw2points);
    v("bDisabled", r.bDisabled);
}

ordered toJson(const eng::Vec3& v) {
    ordered o;
    o["x"] = v.x;
    o["y"] = v.y;
    o["z"] = v.z;
    return o;
}
template <class T>
ordered toJson(const T& v) {
    return ordered(v);
}

// Strict about kind: 3 is accepted, while 3.0 and "3" are refused and leave out as it was.
bool fromJson(const nlohmann::json& j, int& out) {
    if (!j.is_number_integer()) return false;
    out = j.get<int>();
    return true;
}
// Whole numbers pass too, so a length stored as 3 reads as 3.0.
bool fromJson(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
bool fromJson(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
// A null counts as an empty string; other kinds that are not strings are refused.
bool fromJson(const nlohmann::json& j, std::string& out) {
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool fromJson(const nlohmann::json& j, eng::Vec3& out) {
    if (!j.is_object()) return false;
    // Components are written as they are found, so a failure at z leaves x and y already changed.
    // The caller must drop the whole record then, as objInfoFromJson does.
    for (auto [key, slot] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
        auto it = j.find(key);
        if (it == j.end() || !fromJson(*it, *slot)) return false;
    }
    return true;
}

}  // namespace

nlohmann::ordered_json objInfoToJson(const KRX_ObjInfo& r) {
    ordered o = ordered::object();
    // eachField takes a changeable record, so a const one is copied before the walk.
    KRX_ObjInfo copy = r;
    eachField(copy, [&](const char* key, const auto& value) { o[key] = toJson(value); });
    return o;
}

std::optional<KRX_ObjInfo> objInfoFromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    KRX_ObjInfo r;
    bool ok = true;
    eachField(r, [&](const char* key, auto& slot) {
        auto it = j.find(key);
        // After the first failure ok stays false and the remaining fields keep their defaults.
        // Keys that the table does not name are ignored.
        if (ok && (it == j.end() || !fromJson(*it, slot))) ok = false;
    });
    if (!ok) return std::nullopt;
    return r;
}

std::string writeObjInfoList(const std::vector<KRX_ObjInfo>& list) {
    std::string out;
    for (const auto& r : list) {
        // JSON escapes control characters inside strings, so a zero byte can only be the separator
        // added below.
        out += objInfoToJson(r).dump(-1, ' ', true);  // ASCII only
        out += '\0';
    }
    return out;
}

// Empty input gives an empty list, which is a valid result and differs from nothing.
std::optional<std::vector<KRX_ObjInfo>> readObjInfoList(std::string_view bytes) {
    std::vector<KRX_ObjInfo> list;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) end = bytes.size();
        auto piece = bytes.substr(start, end - start);
        // Without a closing zero byte the last piece runs to the end of the input, and this step
        // then ends the loop.
        start = end + 1;
        if (piece.empty()) continue;
        // The false turns exceptions off: broken text comes back as a discarded value.
        auto j = nlohmann::json::parse(piece, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        auto r = objInfoFromJson(j);
        if (!r) return std::nullopt;
        list.push_back(std::move(*r));
    }
    return list;
}
