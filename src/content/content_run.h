#pragma once
// What course content reads of the current run: the hero controller's run state and its mission record.
// Without a hero controller (tools, tests) it reads the stand-ins below, an empty chase by default.
// A chase keeps the last mission's record, so every mission rule asks missionType() (-1 in a chase).

#include "core/game_mode.h"
#include "missions/missions.h"
#include "run/hero_run_state.h"

struct KRX_ContentRun {
    static inline HeroRunState standInRun;
    static inline KRX_Missions standInMission;
    static inline bool standInDailyChallenge = false;

    static HeroRunState& run();
    static const KRX_Missions& mission();
    static bool dailyChallenge();
    static bool inMission() { return run().nGameMode == GMT_Missions; }
    // The mission record's kind in a mission or daily challenge, -1 in a chase.
    static int missionType() { return inMission() ? mission().nMissionType : -1; }
};
