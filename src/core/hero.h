#pragma once
// The game controller on the object tagged "Player": owns the current run, the hero's path mover and the
// objects every other part of the game reaches through KRX_GameView::pHero.
//
// This header is a table of contents. The fields come from small state structs, one per concern, each
// declared in the folder that owns it; the methods are declared below in one block per folder and defined
// in that folder, one topic a file.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero_audio_state.h"
#include "core/hero_owned_state.h"
#include "core/hero_progress_state.h"
#include "core/hero_scene_sprites.h"
#include "core/hero_tables_state.h"
#include "economy/economy_settings.h"
#include "engine/engine.h"
#include "robbers/hero_looks_state.h"
#include "run/hero_flyin_state.h"
#include "run/hero_powers_state.h"
#include "run/hero_quality_state.h"
#include "run/hero_run_flags.h"
#include "run/hero_run_state.h"
#include "streets/hero_motion_state.h"

struct KRX_ObjInfo;
namespace contact {
struct ContactGuard;
}

// State structs (fields with their initial values), by owning folder.
// core/     : owned objects, data tables, stored progress, audio, scene sprites
// streets/  : lane motion, path following, tilt
// run/      : current run, static run flags, powers, fly-ins, frame-rate quality
// robbers/  : models and looks
// (each folder adds its includes here and its struct to the base list)

class KRX_Hero : public eng::Behaviour,
                 public HeroOwnedObjects,
                 public HeroDataTables,
                 public HeroStoredProgress,
                 public HeroAudioState,
                 public HeroSceneSprites,
                 public HeroMotionState,
                 public HeroRunState,
                 public HeroRunFlags,
                 public HeroPowersState,
                 public HeroFlyinState,
                 public HeroQualityState,
                 public HeroLooksState {
    ENG_BEHAVIOUR(KRX_Hero)
public:
    static void describe(eng::Describer<KRX_Hero>& d);

    // ---- core/: creation, start-up sequence, stored progress, pause and sound ----
    void created() override;    // the creation step: 60 frames per second
    void firstStep() override;  // runs the start-up sequence
    void startUpSequence();
    // Its steps, in order: later steps read what earlier ones made.
    void makeOwnedObjects();
    void loadStreetsAndLanguage();
    void buildSceneObjects();
    void restoreProgressAndShop();
    void setRunStartValues();
    void startMusicAndPauseFlags();
    static int swipeThresholdPixels(int width, int height);

    // Data tables.
    void loadPredefinedMissionLevelInfo();
    void HeroDataSelection();
    void AIPlayerDataSelfrmFile();
    void Load_ZoneDatas();

    // Stored progress.
    void getSavedDatas();
    void save_CaugthDetails();
    void retrive_CaughtDetails();
    void Copy_v111_DailyChallengeDatas();
    void freshCaughtDetails();  // one zero record per robber, saved

    // Application pause and the life cost of a run.
    void onAppPause(bool paused) override;
    void canDecrease_Life();
    void decrease_LifeCount(int count);
    bool isConnectedInternet();
    bool isCountedRun() const;   // the run costs lives
    bool isRunUnderWay() const;  // running, paused, offered a save-me, out of energy or in the tutorial
    void goToBackground();
    void returnFromBackground();

    // Language.
    void MultiLanguageDataSel();
    static int chosenLanguageIndex();  // stored choice, else the device language, else English

    // Sound and music. The music steps run as repeating calls by name (see describe()).
    void playSound(int idx, float _volumeScale, bool bIsCoinSound = false);
    void loadAudios();
    void createMusicAndVoiceSources();
    void MusicAudioSelector();
    void PlayMusic();
    void StopMusic();
    void Change_BGM();
    void PlayMusicWithFade();
    void PlayMusicWithFadeAfterDelay();
    void StopMusicWithFade();
    void StopMusicWithFadeAndPlayAnother();
    void StopMusicWithFadeAndPlayAfterDelay();
    void ResumeMusicWithFade();
    void PauseMusicWithFade();
    void playEnvironmentSound(int SoundID, int action, eng::Vec3 pos, float volume, bool is3dSound, bool isloop,
                              float mindistanceVal, float maxdistanceVal);
    void isPausedSounds(bool flag);
    // Track choice: the next chase track after current (draw picks among the candidates), and the track
    // of a mission kind and of a tutorial level; -1 keeps the current track.
    static int nextChaseTrack(int current, int draw);
    static int missionTrack(int missionType);
    static int tutorialTrack(int level);
    int currentTrack() const;  // BGM on the music source, or -1
    struct MusicConflict {
        const char* step;
        bool musicOff = false;
    };
    void cancelFirstConflict(std::initializer_list<MusicConflict> list);
    void fadeInTick(const char* self);
    bool fadeOutTick();

    // Saved level records: one text as its ASCII bytes followed by a zero byte.
    static std::vector<uint8_t> levelRecordTextBytes(const std::string& text);

    // Hooks of services this game does not have; each does nothing.
    void post_Analytics_Screen_Button_Datas(const std::string& screen, const std::string& button, bool hasParams);
    void post_Analytics_Popup(const std::string& popup);
    void post_Analytics_PopupWithDetails(const std::string& name1, const std::string& value1, const std::string& name2,
                                         const std::string& value2);
    void post_Analytics_RateIt(const std::string& window);
    void post_Analytics_CharacterPurchase(int heroIndex);
    void post_Analytics_Purchase(int screen, const std::string& item, int status);
    void post_Analytics_EndlessRun(int robberIndex);
    void post_Analytics_Missions(int levelId, const std::string& missionName, int attempts);
    void post_Analytics_Performance(int frameRate, int mode);
    void post_Analytics_Upgrades(int index, int state);
    void post_Analytics_FpsGameOpen(int frameRate);
    void post_Analytics_FpsGameAvg(float frameRate);
    void post_Analytics_DailyChallenge(int day, const std::string& difficulty);
    void Game_Notification();
    void schedule_LocalNotificationFor_IOS();
    void set_LifeNotification_IOS(int64_t interval);
    void FontSizeDeclaration();
    void OnApplicationQuit();

    // ---- streets/: input, lane changes, path following, junctions ----
    // Lane shifts eased over OffsetSwitchingTime seconds (lane_shift.cpp).
    void OffsetFixing(float OffsetSwitchingTime);
    float FindNxtLaneOffset(float curOffset);
    // One motion step along the street or the junction curve (street_motion.cpp, junction_curve.cpp).
    void Movement();
    void PlayerMovement();
    bool MovingInPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    bool MovingInBetweenPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    // Shared with the robbers' movers; they keep no state of the hero (curve_speed.cpp).
    static eng::Vec3 VelocityOptimization(float speed, eng::Vec3 prevHeroPos, eng::Vec3 calcHeroPos, float frameTime,
                                          float& selectedDist, eng::Vec3 prevPos, eng::Vec3 curPos, eng::Vec3 nextPos,
                                          eng::Vec3 endPos);
    static eng::Vec3 MovingInBtwPathsUsingEqualDist(eng::Vec3 prev, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 end,
                                                    float dist);
    void PartialObjPlacementTechnique();
    // Junctions, turns and dead ends (junction_rules.cpp).
    bool bCanTurnDisable();
    int selectpathNearToAI();
    void pathSelctionUptoReachAnotherPathEnd();
    bool HeroMovingInDeadEnds();
    void NxtPathSelectionWhileUsing_UseKey();
    // Lane to swerve to past an object (dodge_lane.cpp).
    float FindAImodeDestinationOffset(float curOff, float objOff, float objLen, bool TravRev);

    // ---- content/: placement and collision hooks called from the run ----

    // ---- run/: run loop, failure and resume, energy, speed, scores, catch, powers, kick and throw ----
    // The run loop: the per-frame step, its phases and the tail every screen runs (run_loop.cpp); the
    // play steps (play_steps.cpp, input_code.cpp, collision_result.cpp, carried_bottle.cpp); the robbery
    // intro (robbery_intro.cpp); the end of a run (run_ending.cpp); the back key (back_key_pause.cpp).
    void step() override;
    void AndroidMobileButtonEvents();
    void ScaleDownObjectHeight();
    void gameoverHideItems();
    void robberyIntro();
    void playSteps();
    void carryOutInput();
    void actOnCollision();
    bool isProtected() const;  // the key grace runs or the shield is on
    void carryBottle();
    void showTutorialThrowArrow();
    void endSequence();
    void failureEnding();
    void showRunResult();
    void frameTail();
    // The steps of the run loop and of the contact handler, one named step each.
    void checkForCatch(bool speedPower);
    void takeInputCode();
    void moveAlongStreet();
    void dropStaleKickAndPick();
    void guideTutorialCollisions();
    void applyRunRules(bool speedPower);
    void holdBagInHeroineHand();
    void snatchBag();
    void joinChase();
    void shrinkIntoPit();
    void countFailedTry();  // a retry of a level not yet won, saved
    void offerSaveMe();
    void settleLostRun(bool chase);
    void touchCoin(eng::Object& coin);
    void touchThrownBottle(eng::Object& bottle, const contact::ContactGuard& guard);
    void touchObstacle(eng::Object& obstacle, const contact::ContactGuard& guard);
    void touchEndGate(const contact::ContactGuard& guard);
    void touchBringBackItem();
    void touchCollectionItem(eng::Object& item);
    void touchLetter(eng::Object& letter);
    void touchSpecialPower(eng::Object& power, const contact::ContactGuard& guard);
    void touchGlow(eng::Object& glow);
    void takeHealthBooster(bool mega, eng::Vec3 start);
    void setOffBomb(eng::Vec3 at);
    void springTrap();
    void startPickedTimedPower(int id, eng::Vec3 start, float now);
    void dropHeldBottle();  // a bottle held and not yet thrown shrinks away and leaves the hand
    // Failure stop, lost missions, the end gate, the count-down's end (failure_stop.cpp, count_down_end.cpp).
    void GameOver_AnimationSelection(int nAnimType);
    void setMissionFailedInCatchMode();
    void createEndingWall();
    void countDownChange();
    // Energy, speed and chase score (hero_energy.cpp, hero_speed.cpp, chase_scoring.cpp).
    void EnergyMeterCalcHero();
    void SpeedCalc();
    void AnimationSpeedCalc();
    void ScoreCalculation();
    void GlobalSpdMultiplierCalc();
    void HighScore_calc();
    // Mission end (mission_ending.cpp).
    void MissionCompletionChecking();
    void manualMissionEnding();
    void setData_MissionCompleted();
    void ScoreCalc_Missions();
    void missionStarAcheivemetnsCalc(int prevStarVal, int CurStarVal);
    void bringBackCheck();
    void missionSuccessEnding();  // the run loop's frames after a won mission
    void finishMissionSuccess();
    // Catching the robber and the level-up (catching.cpp).
    void Checking_LevelUp();
    void DemoLevels_LevelUp_Checking();
    bool CanPlayLevelUpSeq();
    void levelUpRunOn();  // the run loop's frames after a catch
    void countCatch();
    void offsetSel_HeroMovingTowardsAI();
    float findOffsetforPurseandAIinLevelup();
    void Game_LevelUp();
    // The bag hand-over and the next robber (hand_over.cpp).
    void NextAIplayerDataSelectionAftrLevelUp();
    void NextAIPlayerSAelection(int strtPathID, int strtPointID, eng::Vec3 Pos);
    void ChasingMode_AIPlayerInfoSel(int index, int path, int point);
    void StaticObjEnableDisableValueSelection(int AIPlayerIdx);
    void EnergyPickingProbForAIPlayer(int AIPlayerIndex);
    void SurpriseAIPlayerDataSelection();
    void surprisePlayerActionInit();
    void pickPurseStep();  // the run loop's frames while the next robber takes up the bag
    void throwBagToNextRobber();
    void BagMovementinCurveShape();
    void showRobberFace();
    // Run HUD, direction indicators, frame-rate quality (run_hud.cpp, frame_rate.cpp).
    void HandlingCanvasManager();
    void fillChaseWidgets();
    void fillWordWidgets();
    void DisplayDirectionOfEnemy();
    void display_BringBackHereMap();
    void disableAllCanvas();
    void calcFPS();
    void CountDownAnimation();  // the shadow follow and the first quality decision
    void FpsBased3dModelUsage_Calc();
    void FpsBased3dModelUsage(int framerate);
    // What the run rules put back at every level set-up; the level set-up calls it (run_reset.cpp).
    void resetRunRulesForLevel();
    // Special powers and fly-ins (special_powers.cpp, coin_flights.cpp).
    void splPowers_Instantiation();
    void splPowersFunctionalities();
    void update_SplPowerDisplayPos();
    void removeSplPowerDisplay(int id);
    void splPower_Hide();
    void CoinAnimation();
    // The pickup and contact handler of the hero's body boxes (pickup_handler.cpp, power_pickup.cpp).
    void onTriggerEnter(eng::Collider& other) override;
    void takePower(int id, eng::Vec3 at);
    eng::Sprite* powerIcon(int id) const;
    void flyToNewestPowerIcon(eng::Vec3 start, eng::Sprite* icon);
    void flyMultipleCollection(int slot, eng::Vec3 start);
    // Kick, pick and throw (kick_and_throw.cpp).
    void kickObjects();
    void pickingThrowObjects();
    void Throw_pickedObjects();
    eng::Vec3 FindTarPosForKick_ThrowObjects(float fTravelTime, float& dist);

    // ---- robbers/: character models and selection, shadows and see-through drawing ----
    void Surprise_CharInstantiation();
    void HeroCharInstantiation();
    void HeroParametersSel();
    static int charDisplayMapping(int i);  // model and material asset number of hero number i
    void changeCharacter(int idx);
    void HeroComponentsSel();
    static void setLayerToAllChildrens(eng::Object& go, const std::string& layername);
    // The robber's (false) or the hero's (true) shadow projectors.
    void shadowprojectorCreation(bool bheroforshadow);
    // The see-through look of the key grace and the shield; bShowOriginal brings the normal look back at once.
    void ReducingPlayerAlphaWhileUsingUseKey(bool bShowOriginal);

    // ---- missions/: level set-up and mission kinds ----
    // What a run leaves behind that no placed-object list owns (run_clean_up.cpp).
    void removeCoinAnimationDatas();
    static void DestroyAllObjectsUsingTAG(const std::string& tagName);
    void destroyUnwantedGameobjects();
    void destroy_SurprisePlayer();
    int getMissionModeInfo(int index);
    // Level set-up: every run start puts the run state back and prepares the level (level_set_up.cpp).
    void setLevelData(int missionNum);
    void ReStartGame();
    void resetRunState();
    void missionBranch(int missionNum);
    void chaseBranch();
    void fillChaseHud();
    void commonTail();
    void aimRunCamera();
    // The record of a level, its start street and speed factor (record_choice.cpp).
    void chooseMissionRecord();
    KRX_ZoneData selectStartPathInfo(int index_zone);
    int startPointFor(int missionType, int street, bool reverse) const;
    float Mission_Spd_Adjustments(int curMissionID);
    static float Mission_Spd_Adjustments_DecOnRetry(int retryCount, float curFactor);
    // The mission kind's start: texts, speed, energies, robber, letters, bring-back item (mission_kinds.cpp).
    void applyMissionKind();
    void placeMissionRobber();

private:
    // The steps of one kind's start (mission_kinds.cpp) and of putting the run state back (level_set_up.cpp).
    void setUpCollection();
    void setUpChallenge();
    void showChallengeTarget();
    void placeChallengeRobber();
    void setUpCatching();
    void setUpWordFinding();
    void layOutWordSlots(const std::string& word);
    void setUpBringBack();
    eng::Vec3 placeBringBackDemo();
    eng::Vec3 placeBringBackItemSpot();
    void recordBringBackSpot(int street, float distance, eng::Vec3 spot);
    void fillBringBackHud(int item);
    void setUpMultipleCollection();
    void fillMultipleCollectionHud();
    void clearBagHandOver();
    void clearRunEvents();
    void resetStreetMotion();
    void resetReviveClocks();
    void resetScore();
    void resetHeroLook();
    void resetKickAndThrow();
    void resetSpeeds();
    void restartAnimators();
    void resetMissionCounters();
    void removeUnneededRobbers();
    void idleAfterRobbery();
    void standHeroAtStart();
    void prepareStreetFill();
    void faceHeroUpStartStreet();
    void fillStartStreet(bool mission, bool bringBack);

public:
    // The bring-back item, its spot and the companion at the start (bring_back_item.cpp).
    void BringBackItem_instantiation(int id, eng::Vec3 pos);
    eng::Vec3 bringBackSpot(float distance);
    void placeBringBackCompanion();
    // Tutorial levels and the robbery scene (tutorial_records.cpp, tutorial_hud.cpp, tutorial_content.cpp).
    void tutorialRecord(int level);
    void showTutorialHud(int level);
    void tutorial_DataSel();
    void Chase_RobbScene_DataSel();
    void heroine_DataSel(eng::Vec3 pos, eng::Quat rot);
    void EndlessBag_Creation(eng::Object* trans);
    // Robber spawn and tuning (robber_spawn.cpp, robber_tuning_copy.cpp, robber_removal.cpp).
    void AIPlayerSelection(int index, int path, int point);
    bool robberStands() const;  // the current robber's object is in the scene
    void placeTutorialRobber(int level);
    void Endless_Mode_DataSel();
    void DestroyAllAIPlayersUsingTags();
    // Level records and placed-item lists for the level store (level_records.cpp).
    void Save_LevelData(int level, int kind, KRX_Missions& record);
    std::shared_ptr<KRX_Missions> retrive_Saved_LevelData(int level, int kind);
    void Save_MissionObjPlacedInfo(int level, int kind, const std::vector<KRX_ObjInfo>& items);
    std::optional<std::vector<KRX_ObjInfo>> retrive_Saved_MissionObjPlacedInfos(int level, int kind);
    static std::vector<uint8_t> levelRecordBytes(const KRX_Missions& record);
    static std::vector<uint8_t> placedItemBytes(const std::vector<KRX_ObjInfo>& items);
    // Daily challenges (daily_challenges.cpp, daily_challenge_clock.cpp).
    bool bCan_DC_Play();
    bool bCanPlayDailyChallenges();
    void retrive_DailyChallenge_Details();
    void canAdd_DailyChallenge();
    void select_DailyChallengeData(int index, int days);
    KRX_Missions makeDailyChallengeLevel(int index);
    std::shared_ptr<KRX_Missions> dailyChallengeRecord(int index);
    int DailyChallenge_ModeSelection();
    void save_DailyChallenge_Details();
    std::string getRemainingTimeFor_DailyChallenge();
    static std::string remainingTimeText(double elapsed);
    void Save_DailyChallenge_LevelData(int _levelID, int _Type, KRX_Missions& pMission);
    void Save_DailyChallenge_ObjPlacedInfo(int _levelID, int _Type, const std::vector<KRX_ObjInfo>& pObjInfo);
    int unlockedMapLevel() const;

    // ---- economy/ and social/: what the shop and the offers call ----
    // The shop's rows and the upgrade levels with their effects (shop_catalogue.cpp).
    void PurchaseItemsDataSelectionFromFile();
    void update_UpgradeInfo();
    // Purchases: the bridge, starting one by product id, the bridge's reports (purchase_credits.cpp).
    void INAPP_Init();
    void StartPurchase(const std::string& productID);
    void PurchaseStarted(const std::string& productID);
    void PurchaseSuccess(const std::string& productID);
    void PurchaseFailed(const std::string& productID, const std::string& purchaseFailureReason);
    int getCurPurchaseScreenName();
    void setActivitySpinner(bool bStart);
    std::string puplicKey = economy_settings::kStorePublicKey;  // the store's key for the purchase bridge
    // Lucky-wheel spins (spins.cpp).
    void add_LuckyWheel_SpinCount(int n);
    void decrease_LuckyWheel_SpinCount(int n);
    void bCanAdd_Spin();
    std::string getRemainingTimeFr_Spin_Adding();
};
