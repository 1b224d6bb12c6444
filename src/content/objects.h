#pragma once
// The placed-object store of a path mover. Only the hero's mover fills it, and every runner's queries go
// to the hero's store: the placed lists by kind, the shared scratch snapshot, the four weight tables, the
// hero's street list and the kick and pick targets. It also classifies the hero against his street.

#include <array>
#include <vector>

#include "content/obj_info.h"
#include "engine/engine.h"

// One weight table row: [0] catalogue row (or static catalogue position), [1] base weight,
// [2] difficulty weight, [3] weight.
using KRX_WeightTable = std::vector<std::array<int, 4>>;

class KRX_Objects {
public:
    static constexpr int kObjMaxSize = 250;  // rows of a weight table, entries of the scratch snapshot

    std::vector<KRX_ObjInfo> staticObj_TotalDetails;  // the static catalogue, one record per static row
    std::vector<KRX_ObjInfo> staticObj_PlacedDetails;
    std::vector<KRX_ObjInfo> objFrDraw;  // obstacles, pattern cells, balls, bottles; shown by dynObjList
    std::vector<KRX_ObjInfo> movingObj;  // driving vehicles; stays empty
    std::vector<KRX_ObjInfo> pCoinDatas;
    std::vector<KRX_ObjInfo> missionObj_PlacedDetails;
    std::vector<KRX_ObjInfo> splPowersObj_PlacedDetails;
    std::vector<KRX_ObjInfo> patternBasedTrapItemsDetails;  // trap cells, emptied by placement step 7

    // Shared scratch: only the first nTotObjinCurPath entries belong to the last snapshot taken.
    std::vector<KRX_ObjInfo> obj = std::vector<KRX_ObjInfo>(kObjMaxSize);
    int nTotObjinCurPath = 0;

    // The hero's street as last photographed; the classification flags crossings on these copies only.
    std::vector<KRX_ObjInfo> ObjListInCurPathOfHero;

    std::vector<eng::Ref<eng::Object>> StaticGameObjectsArray;  // the site, or a pit's lid, per static record
    std::vector<int> nNoOfStaticObjInEachPath;

    KRX_WeightTable DynamicObjIndexBasedProbability = KRX_WeightTable(kObjMaxSize);
    KRX_WeightTable StaticObjIndexBasedProbability = KRX_WeightTable(kObjMaxSize);
    KRX_WeightTable CoinObjIndexBasedProbability = KRX_WeightTable(kObjMaxSize);
    KRX_WeightTable specialPowersIndexBasedProbability = KRX_WeightTable(kObjMaxSize);

    int nPathID = 0;  // the hero's street for the classification

    // Targets of the run rules' kick and pick, set with classification results 4 and 6: an index into
    // ObjListInCurPathOfHero, valid in the frame that set it, and the distance ahead of the hero.
    int kickObjId = -1;
    int PickObjId = -1;
    float fDistfrmPlyrTo_KickObj = 0;
    float fDistfrmPlyrTo_pickObj = 0;

    // Places in KRX_ObjPlacing::dynObjList of the ball being kicked and of the bottle held; -1 for none.
    // The held bottle's record is known by its position, zero when none is held.
    static inline int kickObj_InstanceID = -1;
    static inline eng::Vec3 ThrowObj_Placed_Pos{0};
    static inline int PickedObj_InstanceID = -1;

    // The hero against his street this frame: 2 he falls into a pit, 4 a ball is in kick reach, 6 a
    // bottle in pick reach, 11 nothing (Collision_Based_Anim_Type). Counts mission items as he passes.
    // Distances are along the street in his direction of travel; only playerPos.y is read.
    int CheckCollisions(float PlayerdistFrmStrtPnt, eng::Vec3 playerPos, float offset, bool TravRev,
                        float TotPathLength, float playerSpd);
    // Tutorial missions 0 to 2: the hint of the tutorial hand and the end gate closing on street 17.
    void CheckCollisions_Tutorial(float PlayerdistFrmStrtPnt, eng::Vec3 playerPos, float offset, bool TravRev,
                                  float TotPathLength, float playerSpd, int playerPathID, bool bPickdobj,
                                  int missionId);

private:
    // Side code towards an object: 2 move left, 3 move right, swapped on a reversed street.
    static int findTarOffset(float objOff, float heroOffset, bool travRev);
};

// A fresh picture of the street the hero is still on takes over what the old one knew: which records he
// has passed and which were already counted (matched by street, id, distance and offset).
void krxCarryPassedFlags(const std::vector<KRX_ObjInfo>& old, std::vector<KRX_ObjInfo>& fresh);
