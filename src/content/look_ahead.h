#pragma once
// The next object ahead of (or behind) a distance in the last snapshot taken with objDetInCurPath, as the
// mission-item and power walks read it: with nothing there, it stands at `noneAt` with no size.

#include "streets/path_info.h"

struct KRX_Ahead {
    float D = 0, Wd = 0, G = 0;
    int type = -1;
    float offset = 0;
    bool found = false;
};

inline KRX_Ahead krxObjectAt(KRX_PathInfo& mover, int index, float noneAt) {
    KRX_Ahead a;
    a.D = noneAt;
    if (index < 0) return a;
    const auto& r = mover.pObj->obj[index];
    return {r.fDistFrmStrtPnt, r.fWidth, r.fMinDstBwObj, r.objType, r.fOffset, true};
}

inline KRX_Ahead krxAhead(KRX_PathInfo& mover, float from, float noneAt) {
    return krxObjectAt(mover, mover.findNxtObjIdBasedDistinFrwdPath(from), noneAt);
}

inline KRX_Ahead krxBehind(KRX_PathInfo& mover, float from, float noneAt) {
    return krxObjectAt(mover, mover.findNxtObjIdBasedDistinRevPath(from), noneAt);
}
