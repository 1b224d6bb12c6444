#pragma once
// A hero controller on a small street network, with the engine's simulated clock and no scene content:
// the motion methods are called directly, one frame of the given length at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/obj_catalogue.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "engine_session.h"
#include "robbers/ai_player.h"
#include "street_fixtures.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"

namespace fixtures {

class HeroOnStreets : public EngineSession {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        // The staged placement that runs as the hero moves reads the game's obstacle patterns and its
        // object catalogue.
        std::filesystem::create_directories(assets / "Info");
        for (const char* file : {"Patterns.txt", "objDetails.txt"})
            std::filesystem::copy_file(std::filesystem::path(ROOKRUN_TEST_ASSETS) / "Info" / file,
                                       assets / "Info" / file);
        EngineSession::SetUp();
        KRX_FileReading reader;
        KRX_ObjCatalogue::shared().load(KRX_FileReading::data, KRX_FileReading::kDataFile);
        // Inactive, so the start-up sequence never runs: the tests drive the motion themselves.
        eng::Object* player = eng::Object::create("Player");
        player->setActive(false);
        hero = player->add<KRX_Hero>();
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(finePlusJunction());
        KRX_Hero::nUserInput = 0;
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    }

    // Starts the hero at a waypoint reference of a street, as the level set-up does.
    void startOn(int street, int reference) {
        KRX_PathInfo& mover = *hero->PlayerObj;
        mover.PathInit(street, reference);
        const int entry = mover.bTraverseReverse ? reference - 1 : reference;
        hero->PlayerCurPos = hero->PlayerprevPos = hero->playerbeforePrevPos = mover.pointPos[street][entry];
        hero->nextExpectedPos = hero->animPointVec_Spline = hero->PlayerCurPos;
        hero->fDistBw2Points = hero->offset_Laneoffset = hero->fLaneTempOffset = 0;
        hero->fprevOffet = hero->fDestinationLaneOffset = hero->centerOffset = 0;
        hero->bLeftLaneShift = hero->bRightLaneShift = hero->bTurning = hero->bSplTurning = false;
        hero->bSelectDataFrMovingBWPath = mover.bMovingFinishdInPath = false;
        hero->bNxtPathAvail = hero->bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
    }

    // One frame of normal running as the run loop drives it.
    void runFrame(float offsetTime = 0.2f) {
        eng::App::stepFrame(kFrame);
        hero->OffsetFixing(offsetTime);
        hero->Movement();
        KRX_PathInfo& mover = *hero->PlayerObj;
        if (mover.fDistFrmStrtPnt >= mover.pathLength[mover.currentPathIndex] - 2 && !hero->bSplTurning)
            hero->bTurning = true;
    }
    // Runs until the hero is on another street (or the frame limit).
    void runUntilStreet(int street, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !(onStreet(street)); ++i) runFrame();
    }
    bool onStreet(int street) const {
        return hero->PlayerObj->currentPathIndex == street && !hero->PlayerObj->bMovingFinishdInPath;
    }
    // The plus junction without its left street (3).
    void useTJunction() {
        auto streets = finePlusJunction();
        streets[3] = farStreet(3);
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(streets);
    }
    // A robber on a street, so that the turn rules apply.
    void robberOn(int street) {
        hero->isAIplayerAvailable = true;
        KRX_AIPlayer::AI_PlayerObj = std::make_shared<KRX_PathInfo>(finePlusJunction());
        KRX_AIPlayer::AI_PlayerObj->PathInit(street, 0);
    }

    KRX_Hero* hero = nullptr;
};

}  // namespace fixtures
