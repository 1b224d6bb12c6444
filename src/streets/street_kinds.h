#pragma once
// The kinds a street carries in the fourth and fifth fields of its path name.

enum LOCATIONS_TYPE { LT_City = 0, LT_Forest = 1, LT_Market = 2, LT_Bridge = 3 };

enum Path_Shape { PS_Curved = 0, PS_Straight = 1, PS_Ramp = 2 };
