// Filled by the content code: the street-object templates and pools, and the placement catalogue. Here
// only so that the hero controller's start-up links; remove this file when the pools land.

#include "content/obj_placing.h"
#include "streets/path_info.h"

void KRX_ObjPlacing::objInstantiating() {}
void KRX_MovingObjPlacing::MovingObjInstantiating() {}
void KRX_PathInfo::SelectStaticObjectsDetailsFromFile() {}
