#pragma once
// The running check value of stored values and of the player id's halves: two sums modulo 65521, the second
// summing the first's running totals, joined as second x 65536 + first.

#include <cstdint>

class KRX_Checksum {
public:
    void add(uint32_t unit) {
        a_ = (a_ + unit) % kMod;
        b_ = (b_ + a_) % kMod;
    }
    int64_t value() const { return int64_t(b_) * 65536 + a_; }

private:
    static constexpr uint32_t kMod = 65521;
    uint32_t a_ = 1, b_ = 0;
};
