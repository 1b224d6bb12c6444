// The lane a line along the street swerves to past an object: the other side of the street for an object
// that covers the centre (ties to the right), the centre for one wholly off it. Lanes of a reversed street
// are the mirror image, since objects measure their offsets across the street's own direction.

#include "core/hero.h"
#include "streets/path_info.h"

float KRX_Hero::FindAImodeDestinationOffset(float /*curOff*/, float objOff, float objLen, bool TravRev) {
    const float lane = PlayerObj->fTotalOffsetDeviation;
    const float centre = centerOffset;
    float result;
    if (objOff == centre)
        result = lane;
    else if (objOff < centre)
        result = objOff + objLen >= centre ? lane : centre;
    else
        result = objOff - objLen <= centre ? -lane : centre;
    return TravRev ? -result : result;
}
