#pragma once
// The picture a map button wears for the kind of mission its level holds; any other number wears the plain
// one.

enum MapLook {
    ML_None = -1,
    ML_Collection = 0,
    ML_BringBack = 2,
    ML_WordHunt = 3,
    ML_Chase = 4,
    ML_Ball = 5,
    ML_Bottle = 6,
    ML_JumpOrSlide = 7,
};
