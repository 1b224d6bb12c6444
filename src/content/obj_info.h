#pragma once
// One placed street object: a construction site or pit, an obstacle or pattern cell, a ball, a bottle, a
// coin, a mission item, a letter, the bring-back spot or a special power. Distances run along the street
// from its first waypoint; offsets are lane offsets in the street's own forward frame (lanes at -0.4, 0, +0.4).
// Mission progress stores lists of these as JSON objects whose keys are the field names in this order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

struct KRX_ObjInfo {
    int objPlaceType = 0;  // OBJECT_PLACING_TYPE; in a pattern's trap record the trap code (10 or 20)
    int nPathId = 0;
    float fDistFrmStrtPnt = 0;
    float fOffset = 0;  // in a trap record: the pattern lane 0, 1 or 2
    eng::Vec3 ObjPos{0};
    eng::Vec3 objRot{0};  // degrees; the display turns about y by objRot.z
    int objID = 0;
    int objType = 0;  // Collision_Based_Anim_Type, -1 for collectibles, letters and the bring-back spot
    std::string objName;
    float fLength = 0;   // across the street, lane-offset units
    float fWidth = 0;    // along the street
    float fHeight = 0;   // top: what a jump clears; for a pit, what the feet must stay above
    float fHeight1 = 0;  // lower edge: what a slide passes under
    bool bplyrCrsd = false;
    float fObjPlacedTime = 0;  // seconds since the scene was loaded
    float fLifeTime = 0;       // seconds
    float fMinDstBwObj = 0;
    // Driving vehicles; placed vehicles stand still, so these stay zero but are part of the stored form.
    float fVechicleSpeed = 0;
    bool bvehicleMoveEnabled = false;
    bool bvehicleReachd = false;
    bool bdataInit = false;
    bool bTravRev = false;
    int CurPointID = 0;
    int NextPointID = 0;
    int NoOfTarReached = 0;
    eng::Vec3 VehicleDestPos{0};
    eng::Vec3 VehicleAnimPoint{0};
    float VehicleReachTime = 0;
    int VehicleDestPathID = 0;
    int VehicleDestPathCurPointID = 0;
    int VehicleDestPathNextPntID = 0;
    bool bVehicleDestPathTravRev = false;
    bool bVehicleCrossedCurPath = false;  // counts as standing on VehicleDestPathID
    float fdistBtw2points = 0;
    bool bDisabled = false;  // a pit that no longer swallows; a challenge obstacle already counted

    KRX_ObjInfo() = default;
    // The full record every placement step makes.
    KRX_ObjInfo(int placeType, int pathId, float dist, float offset, eng::Vec3 pos, eng::Vec3 rot, int id, int type,
                std::string name, float length, float width, float height, float height1, bool crossed,
                float placedTime, float lifeTime, float minDist, bool disabled);
    // A driving vehicle's record (copied by the snapshots from the moving list, which stays empty).
    KRX_ObjInfo(float vehicleSpeed, int placeType, int pathId, float offset, eng::Vec3 pos, eng::Vec3 rot, int id,
                int type, std::string name, float length, float width, float height, float height1, bool moveEnabled,
                bool reached, bool dataInit, int curPoint, eng::Vec3 destPos, eng::Vec3 animPoint, int destPath,
                int nextPoint, bool travRev, int targetsReached, int destCurPoint, bool destTravRev,
                bool crossedIntoDest, int destNextPoint, float dist, float reachTime, float distBtw2Points,
                float minDist);
    // A pattern's trap cell: code, street, distance and lane.
    KRX_ObjInfo(int placeTypeOrTrap, int pathId, float dist, float offset);

    // The same object as another, with its 18 non-vehicle fields (how snapshots copy).
    static KRX_ObjInfo copyOf(const KRX_ObjInfo& r);
};

// The stored form: one JSON object per record, keys in field order, each followed by one zero byte.
nlohmann::ordered_json objInfoToJson(const KRX_ObjInfo& r);
// Nothing when a key is missing or has the wrong kind of value.
std::optional<KRX_ObjInfo> objInfoFromJson(const nlohmann::json& j);
std::string writeObjInfoList(const std::vector<KRX_ObjInfo>& list);
// Nothing when any piece is not a record, so a damaged store is laid out anew.
std::optional<std::vector<KRX_ObjInfo>> readObjInfoList(std::string_view bytes);
