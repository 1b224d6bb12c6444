#pragma once
// The procedural mission generator, made once by the hero controller's start-up.

class KRX_Missions;

class KRX_LevelGenerator {
public:
    KRX_LevelGenerator() = default;

    // The multi-collection table's storable form: the first nNumOfMultipleCollection rows, every cell followed
    // by "-". Writing replaces pMultipleCollectionDatasString; reading refills those rows and leaves the rest.
    void ConvertArrayToString(KRX_Missions& m);
    void GetArrayFromString(KRX_Missions& m);
};
