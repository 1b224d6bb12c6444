#pragma once
// A hero controller that never steps (its start-up would load the whole game) and a robber model with the
// bones its set-up looks for, on the small plus-shaped street network. Frames run on the simulated clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../streets/engine_session.h"
#include "../streets/street_fixtures.h"
#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"

namespace fixtures {

class RobberOnStreets : public EngineSession {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        EngineSession::SetUp();
        writeRobberController();
        eng::Object* player = eng::Object::create("Player");
        player->setActive(false);
        hero = player->add<KRX_Hero>();
        hero->setEnabled(false);
        player->tag = KRX_Constants::Tag_Player;
        player->setActive(true);
        hero->player = eng::Object::create("HeroBody");
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(finePlusJunction());
        hero->pMissionData = std::make_shared<KRX_Missions>();
        hero->nTutorialLevelCount = 5;
        hero->nAIPlayerIndex = 0;
        KRX_FileReading::nAIPlayerCount = 10;  // as the robber section of the data file has them
        for (int i = 0; i < 10; ++i) {
            KRX_AIPlayerData row;
            row.Name = "Robber" + std::to_string(i);
            hero->pAIPlayerData.push_back(row);
        }
        KRX_Constants::Wanted_Throw_Count = {2, 3, 4, 5, 6, 7, 9, 10, 15, 12};
        KRX_Constants::Wanted_Kick_Count = {3, 4, 5, 7, 9, 10, 12, 14, 16, 20};
        model = makeRobberModel(0);
        robber = model->add<KRX_AIPlayer>();
        KRX_AIPlayer::init_AiplayerComponents();
        KRX_AIPlayer::AI_PlayerObj = std::make_shared<KRX_PathInfo>(finePlusJunction());
    }

    // The robber's controller with no clips: its states only keep time.
    void writeRobberController() {
        std::filesystem::create_directories(assets / "Controller");
        std::ofstream(assets / "Controller" / "AIPlayerCtrlr.ctrl.json")
            << R"({"parameters":{"AnimState":{"int":0}},"layers":[{"name":"Base","weight":1,"default":"Idle",)"
               R"("states":{"Idle":{"length":1},"Running":{"length":1},"Attacked":{"length":1}}}]})";
    }

    // A model tagged as robber `number`, named after its record, with the hand and head bones.
    static eng::Object* makeRobberModel(int number) {
        eng::Object* m = eng::Object::create("Robber" + std::to_string(number));
        m->tag = KRX_Constants::AIPlayerString + std::to_string(number);
        boneChain(m, KRX_Constants::Path_AIPlayerWrist_Left);
        boneChain(m, KRX_Constants::Path_AIPlayer_HeadforShadow);
        return m;
    }
    static eng::Object* boneChain(eng::Object* root, const std::string& path) {
        std::istringstream in(path);
        std::string name;
        eng::Object* at = root;
        while (std::getline(in, name, '/')) {
            eng::Transform* child = at->transform().find(name);
            if (!child) {
                eng::Object* o = eng::Object::create(name);
                o->transform().setParent(&at->transform(), false);
                child = &o->transform();
            }
            at = &child->object();
        }
        return at;
    }

    // Puts the hero on a street at a waypoint reference, his model on its waypoint.
    void heroOn(int street, int reference) {
        KRX_PathInfo& m = *hero->PlayerObj;
        m.PathInit(street, reference);
        const int entry = m.bTraverseReverse ? reference - 1 : reference;
        hero->player->transform().setPosition(m.pointPos[street][entry]);
    }
    // The robber set up on a street at a waypoint reference, its model on its start point.
    void robberOn(int street, int reference) {
        KRX_AIPlayer::setDatas(street, reference);
        model->transform().setPosition(KRX_AIPlayer::AI_PlayerCurPos);
    }
    // Opens the robber's gate: a run under way, not paused, the robbery over.
    static void runUnderWay() {
        KRX_Hero::bStrtButton = KRX_Hero::bAIplayerStart = KRX_Hero::bMissionIntro = true;
        KRX_Hero::bRobbingSceneFinished = true;
        KRX_Hero::bPauseButton = KRX_Hero::bGameOver = KRX_Hero::bLevelUp = false;
    }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(dt);
    }
    static int robberState() { return KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState; }
    static KRX_PathInfo& mover() { return *KRX_AIPlayer::AI_PlayerObj; }

    KRX_Hero* hero = nullptr;
    eng::Object* model = nullptr;
    KRX_AIPlayer* robber = nullptr;
};

}  // namespace fixtures
