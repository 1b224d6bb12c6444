// Pictures of the objects placed on one street, taken from the hero's store: static sites first, then
// obstacles, driving vehicles, mission items and powers, each in list order. Coins and trap cells are
// never part of one. Copies only, so flags set on them never reach the store.

#include "streets/path_info.h"

namespace {

bool standsOn(const KRX_ObjInfo& r, int pid, bool moving) {
    if (moving && r.bVehicleCrossedCurPath) return r.VehicleDestPathID == pid;
    return r.nPathId == pid;
}

// Calls take(copy) for every record of street pid in snapshot order.
template <class Take>
void eachOnStreet(KRX_Objects& store, int pid, Take&& take) {
    const std::vector<KRX_ObjInfo>* sources[] = {&store.staticObj_PlacedDetails, &store.objFrDraw, &store.movingObj,
                                                 &store.missionObj_PlacedDetails, &store.splPowersObj_PlacedDetails};
    for (const auto* list : sources) {
        bool moving = list == &store.movingObj;
        for (const auto& r : *list)
            if (standsOn(r, pid, moving)) take(moving ? KRX_ObjInfo(r) : KRX_ObjInfo::copyOf(r));
    }
}

}  // namespace

std::vector<KRX_ObjInfo> KRX_PathInfo::objDetInGivenPath(int pid) {
    std::vector<KRX_ObjInfo> list;
    eachOnStreet(*pObj, pid, [&](KRX_ObjInfo&& r) { list.push_back(std::move(r)); });
    return list;
}

void KRX_PathInfo::objDetInCurPath(int pid) {
    auto& store = *pObj;
    int n = 0;
    // The scratch array is fixed; a street never holds nearly this many, and the rest would be cut.
    eachOnStreet(store, pid, [&](KRX_ObjInfo&& r) {
        if (n < static_cast<int>(store.obj.size())) store.obj[n++] = std::move(r);
    });
    store.nTotObjinCurPath = n;
}

int KRX_PathInfo::findNxtObjIdBasedDistinFrwdPath(float givenDist) {
    const auto& store = *pObj;
    int best = -1;
    for (int i = 0; i < store.nTotObjinCurPath; ++i) {
        float d = store.obj[i].fDistFrmStrtPnt;
        if (d > givenDist && (best < 0 || d < store.obj[best].fDistFrmStrtPnt)) best = i;
    }
    return best;
}

int KRX_PathInfo::findNxtObjIdBasedDistinRevPath(float givenDist) {
    const auto& store = *pObj;
    int best = -1;
    for (int i = 0; i < store.nTotObjinCurPath; ++i) {
        float d = store.obj[i].fDistFrmStrtPnt;
        if (d < givenDist && (best < 0 || d > store.obj[best].fDistFrmStrtPnt)) best = i;
    }
    return best;
}

void krxCarryPassedFlags(const std::vector<KRX_ObjInfo>& old, std::vector<KRX_ObjInfo>& fresh) {
    for (auto& r : fresh)
        for (const auto& o : old)
            if (o.nPathId == r.nPathId && o.objID == r.objID && o.fDistFrmStrtPnt == r.fDistFrmStrtPnt &&
                o.fOffset == r.fOffset) {
                r.bplyrCrsd = r.bplyrCrsd || o.bplyrCrsd;
                r.bDisabled = r.bDisabled || o.bDisabled;
                break;
            }
}
