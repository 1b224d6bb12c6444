#pragma once
// How often one robber was chased and caught; stored for all robbers as one text of JSON records.

#include <string>

class KRX_CaughtDetails {
public:
    int nCaughtCount = 0;
    int nAttempts = 0;
    std::string Name;

    KRX_CaughtDetails() = default;
    KRX_CaughtDetails(std::string name, int caughtCount, int attempts)
        : nCaughtCount(caughtCount), nAttempts(attempts), Name(std::move(name)) {}
};
