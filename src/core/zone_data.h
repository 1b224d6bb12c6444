#pragma once
// A start street of a generated mission: the street and the direction it is run in.

class KRX_ZoneData {
public:
    int nPathID = 0;
    bool bIsReverse = false;  // run from its end to its start

    KRX_ZoneData() = default;
    KRX_ZoneData(int path, bool reverse) : nPathID(path), bIsReverse(reverse) {}
};
