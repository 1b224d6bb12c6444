// Filled by the content code: one step of the staged placement. Here only so that the hero's street
// motion links; remove this file when the placement pipeline lands.

#include "streets/path_info.h"

void KRX_PathInfo::objplaceInfo(int) {}
