/*
 * Works out one frame of the low-energy alarm from the values passed in, keeping no state itself.
 */
#include "run/energy_meter.h"

namespace energy {

LowEnergyOutcome lowEnergyAlarm(float energy, bool alarmOn, float alarmStartTime, float now) {
    LowEnergyOutcome out;
    out.alarmOn = alarmOn;
    if (energy < kLowEnergy) {
        out.wantHeartbeat = true;
        out.outOfEnergy = energy <= 0;
        if (!alarmOn) {
            out.alarmOn = true;
            out.alarmStarted = true;
        }
    } else if (alarmOn && energy > kLowEnergy && now - alarmStartTime > kAlarmMinSeconds) {
        // At exactly 0.05 neither branch runs, so the alarm stays as it was.
        out.alarmOn = false;
    }
    return out;
}

}  // namespace energy
