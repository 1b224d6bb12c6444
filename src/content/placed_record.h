#pragma once
// The record of a catalogue row set down on a street: the row's own fields, not yet passed or disabled.
// Lifetime and spacing are the row's unless the placement gives its own.

#include "content/obj_catalogue.h"
#include "content/obj_info.h"

inline KRX_ObjInfo krxPlacedRecord(const KRX_CatalogueRow& row, int street, float dist, float offset, eng::Vec3 pos,
                                   eng::Vec3 rot, float placedTime, float lifeTime, float minDist) {
    return KRX_ObjInfo(row.placeType, street, dist, offset, pos, rot, row.objId, row.objType, row.name, row.length,
                       row.width, row.height, row.height1, false, placedTime, lifeTime, minDist, false);
}

inline KRX_ObjInfo krxPlacedRecord(const KRX_CatalogueRow& row, int street, float dist, float offset, eng::Vec3 pos,
                                   eng::Vec3 rot, float placedTime) {
    return krxPlacedRecord(row, street, dist, offset, pos, rot, placedTime, row.lifeTime, row.minDist);
}
