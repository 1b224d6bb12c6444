#pragma once
// The five tutorial missions, by mission number: the first five levels of the map, each teaching one thing.
// They are not generated; what each one shows and places is chosen by these numbers.

enum TutorialLevels {
    TL_LearnToChase = 0,
    TL_ThrowBottle = 1,
    TL_KickBall = 2,
    TL_CatchRobber = 3,
    TL_CollectCoins = 4,
    TL_Count
};
