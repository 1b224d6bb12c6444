/*
 * Builds one record type in three forms: a placed object with a lifetime, a moving vehicle with
 * its route, and a bare position on a street. Members that a constructor does not list keep what
 * their declaration gives them, so which fields carry meaning depends on the form used.
 */
#include "content/obj_info.h"

// Many neighbouring parameters share a type, so swapped arguments still compile: the four sizes
// run length, width, height, height1, and the gap minDist follows lifeTime.
KRX_ObjInfo::KRX_ObjInfo(int placeType, int pathId, float dist, float offset, eng::Vec3 pos, eng::Vec3 rot, int id,
                         int type, std::string name, float length, float width, float height, float height1,
                         bool crossed, float placedTime, float lifeTime, float minDist, bool disabled)
    : objPlaceType(placeType),
      nPathId(pathId),
      fDistFrmStrtPnt(dist),
      fOffset(offset),
      ObjPos(pos),
      objRot(rot),
      objID(id),
      objType(type),
      objName(std::move(name)),
      fLength(length),
      fWidth(width),
      fHeight(height),
      fHeight1(height1),
      bplyrCrsd(crossed),
      fObjPlacedTime(placedTime),
      fLifeTime(lifeTime),
      fMinDstBwObj(minDist),
      bDisabled(disabled) {}

// The speed comes first here, and dist stands near the end, after the destination data. No placing
// time or lifetime is taken. The destination street has its own current point, next point and
// direction, separate from those of the street being driven.
KRX_ObjInfo::KRX_ObjInfo(float vehicleSpeed, int placeType, int pathId, float offset, eng::Vec3 pos, eng::Vec3 rot,
                         int id, int type, std::string name, float length, float width, float height, float height1,
                         bool moveEnabled, bool reached, bool dataInit, int curPoint, eng::Vec3 destPos,
                         eng::Vec3 animPoint, int destPath, int nextPoint, bool travRev, int targetsReached,
                         int destCurPoint, bool destTravRev, bool crossedIntoDest, int destNextPoint, float dist,
                         float reachTime, float distBtw2Points, float minDist)
    : objPlaceType(placeType),
      nPathId(pathId),
      fDistFrmStrtPnt(dist),
      fOffset(offset),
      ObjPos(pos),
      objRot(rot),
      objID(id),
      objType(type),
      objName(std::move(name)),
      fLength(length),
      fWidth(width),
      fHeight(height),
      fHeight1(height1),
      fMinDstBwObj(minDist),
      fVechicleSpeed(vehicleSpeed),
      bvehicleMoveEnabled(moveEnabled),
      bvehicleReachd(reached),
      bdataInit(dataInit),
      bTravRev(travRev),
      CurPointID(curPoint),
      NextPointID(nextPoint),
      NoOfTarReached(targetsReached),
      VehicleDestPos(destPos),
      VehicleAnimPoint(animPoint),
      VehicleReachTime(reachTime),
      VehicleDestPathID(destPath),
      VehicleDestPathCurPointID(destCurPoint),
      VehicleDestPathNextPntID(destNextPoint),
      bVehicleDestPathTravRev(destTravRev),
      bVehicleCrossedCurPath(crossedIntoDest),
      fdistBtw2points(distBtw2Points) {}

// The first argument lands in objPlaceType whichever of its two meanings the caller intends; type,
// sizes and world position are not set.
KRX_ObjInfo::KRX_ObjInfo(int placeTypeOrTrap, int pathId, float dist, float offset)
    : objPlaceType(placeTypeOrTrap), nPathId(pathId), fDistFrmStrtPnt(dist), fOffset(offset) {}

// Copies through the placed-object constructor, so speed, route and the other vehicle members are
// not carried over. A field added to that constructor must be passed here too.
KRX_ObjInfo KRX_ObjInfo::copyOf(const KRX_ObjInfo& r) {
    return KRX_ObjInfo(r.objPlaceType, r.nPathId, r.fDistFrmStrtPnt, r.fOffset, r.ObjPos, r.objRot, r.objID, r.objType,
                       r.objName, r.fLength, r.fWidth, r.fHeight, r.fHeight1, r.bplyrCrsd, r.fObjPlacedTime,
                       r.fLifeTime, r.fMinDstBwObj, r.bDisabled);
}
