#pragma once
// The hero's energy meter, 0 to 1: it drains while he runs, twice as fast when he has lost the robber, and
// an eased change (a potion, a bottle hit) replaces the drain for two seconds. Written over a path mover's
// energy fields, so the same rule serves KRX_PathInfo and the small records of the tests.

namespace energy {

constexpr float kLowEnergy = 0.05f;
constexpr float kEaseRatePerSecond = 0.5f;  // an eased change lasts 2 s
constexpr float kReviveEnergy = 0.2f;
constexpr float kLostRobberDistance = 25.0f;
constexpr float kAlarmMinSeconds = 2.0f;

// One frame of the meter. drainPerSecond already carries the mission's difficulty factor.
// lostRobber: a robber takes part, is on another street and more than 25 away (drains at any catch state).
// noCatchUnderWay: the catch state is ActionState_None.
template <class Mover>
void stepHeroEnergy(Mover& m, float drainPerSecond, float frameTime, bool lostRobber, bool noCatchUnderWay) {
    if (m.bEnergyMeterChangesinBezier) {
        const float t = m.fTimeForEnergyMeterChanges;
        m.nEnergyMeter = (1 - t) * m.nEnergyMeterPrev + t * m.nEnergyMeterNext;
        m.fTimeForEnergyMeterChanges += kEaseRatePerSecond * frameTime;
        if (m.fTimeForEnergyMeterChanges > 1) {
            m.fTimeForEnergyMeterChanges = 1;
            m.bEnergyMeterChangesinBezier = false;
        }
    } else {
        if (lostRobber) {
            m.nEnergyMeter -= 2 * drainPerSecond * frameTime;
        } else if (noCatchUnderWay) {
            m.nEnergyMeter -= drainPerSecond * frameTime;
        }
        m.nEnergyMeterPrev = m.nEnergyMeter;
    }
    if (m.nEnergyMeter < 0) m.nEnergyMeter = 0;
    if (m.nEnergyMeter > 1) m.nEnergyMeter = 1;
}

// Starts an eased change from the current energy to target (potions, bottle hits).
template <class Mover>
void easeEnergyTo(Mover& m, float target) {
    m.nEnergyMeterPrev = m.nEnergyMeter;
    m.nEnergyMeterNext = target;
    m.fTimeForEnergyMeterChanges = 0;
    m.bEnergyMeterChangesinBezier = true;
}

// A revive on an empty meter gives 0.2 and ends any eased change still under way: the bottle hit that
// emptied the meter would otherwise overwrite the 0.2 in the first frame after the count-down.
template <class Mover>
void giveReviveEnergy(Mover& m) {
    if (m.nEnergyMeter > 0) return;
    m.nEnergyMeter = kReviveEnergy;
    m.nEnergyMeterPrev = kReviveEnergy;
    m.nEnergyMeterNext = kReviveEnergy;
    m.bEnergyMeterChangesinBezier = false;
    m.fTimeForEnergyMeterChanges = 0;
}

// What the low-energy alarm does this frame.
struct LowEnergyOutcome {
    bool wantHeartbeat = false;  // below 0.05: the heartbeat loop should play (when sound is on)
    bool outOfEnergy = false;    // empty: the run stops as out of energy
    bool alarmOn = false;        // the alarm state after this frame
    bool alarmStarted = false;   // switched on this frame: stamp its start time
};

LowEnergyOutcome lowEnergyAlarm(float energy, bool alarmOn, float alarmStartTime, float now);

// Flashes the HUD's energy bar from now: the alarm switched on by a pickup that changes the energy.
void switchLowEnergyAlarmOn();

}  // namespace energy
