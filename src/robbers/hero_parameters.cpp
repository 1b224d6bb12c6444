// The selected hero's tuning row applied to his path mover.

#include "core/hero.h"
#include "streets/path_info.h"

// With no mover, or an index outside the hero table, this returns early and the mover keeps its
// former values.
void KRX_Hero::HeroParametersSel() {
    if (!PlayerObj || nHeroIndex < 0 || nHeroIndex >= int(pHeroData.size())) return;
    const KRX_HeroData& h = pHeroData[nHeroIndex];
    KRX_PathInfo& m = *PlayerObj;
    // The remembered speeds are overwritten along with the current one, so none keeps a value from
    // a hero applied earlier.
    m.speed = m.PrevSpeed = m.BaseSpeed = m.prevBaseSpeed = h.BaseSpeed;
    m.MinSpeed = h.MinSpeed;
    m.MaxSpeed = m.PrevMaxSpeed = h.MaxSpeed;
    m.SpeedAccelerationFactor = h.SpdAccelerationFactor;
    m.EnergyDeAcceleratorFactorPerSecond = h.EnergyDeAccelerationFactorPerSecond;
    m.EnergyDecMinVal = h.EnergyIncreasingMinValue;
    m.EnergyDecMaxVal = h.EnergyIncreasingMaxVal;
    m.prevSpeedProportion = h.prevSpdProPortion;
}
