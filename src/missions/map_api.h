#pragma once
// The mission map: a path of 201 points through the city with a level button at each of points 1 to 200,
// walked in passes of 200 levels. It keeps the player's unlock progress, shows a window of buttons around
// the map camera, dresses each for its level and kind, turns a tap on a button into a level number, and
// animates the next level's button after a won mission. One instance lives in KRX_GameView::pMapObj.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

class MapAPI {
public:
    static constexpr const char* kUNLOCKLEVELPOINT = "unlocklevelpointkey";
    static constexpr const char* kCurrentCameraPosIndex = "kcurrentcameraposindex";
    static constexpr const char* kMapPointsAsset = "Info/MapPoint";
    static constexpr int kButtonsPerPass = 200;  // levels in one pass of the path
    static constexpr double kPassLength = 284.76171875;

    MapAPI();
    ~MapAPI();
    MapAPI(const MapAPI&) = delete;
    MapAPI& operator=(const MapAPI&) = delete;

    // ---- unlock progress ----
    int getUnlockedLevel();
    int getCurrentClickedBtnPosIdx();
    void setClickedPoint(int n);
    void levUnlockPoints(int n);
    void insertLevelStarData(int n, int stars);
    void deleteMapData();
    void getStartAchivements();

    // ---- the button pool and its window ----
    void placeLevelObjects1();
    void destroyMapBtnObjs();
    void processPlaceObjectsDetails();
    void btnObjectActived(int k, int p);
    void btnObjectDeActived(int k);
    void placeLevelNum(int index, int level);
    static std::string mapPointGen(int n);
    static std::string sepName(const std::string& name);
    static eng::Vec3 crossVector(eng::Vec3 cur, eng::Vec3 prev);

    // ---- touches ----
    // One touch of the map screen: a released unlocked button gives its level (1-based) to callback.
    void mapButtonEventChecking(eng::Vec2 position, eng::TouchPhase phase, const std::function<void(int)>& callback);

    // ---- the next level's button (i is the 0-based level index) ----
    void setObject(int i);
    void animMapButton1(int i);
    void setGlowAnim(int i);
    void animMapButtonScale(int i);

    // The segment index whose end the remainder r of a pass first reaches (0 when none).
    int segmentReaching(double r) const;
    // The button object k, or nullptr when the pool has none.
    eng::Object* button(int k) const;
    int buttonCount() const { return static_cast<int>(buttons_.size()); }

    std::vector<eng::Vec3> listVectorPos;
    std::vector<float> rotationAngleForPoints;
    eng::Vec3 prevPosVect{0};
    double fCameraTravesTotalDistance = kPassLength;
    double fCameraTravesDistance = 0;
    float direction = 1;
    int nBtnUnlockedCnt = 1;
    int nClickedBtnId = 0;
    int nCurrentClickedBtnPosIdx = 0;
    bool bButtonClick = false;
    eng::Ref<eng::Object> clickedGameObj;
    std::vector<eng::Material*> mats, tmpMats;
    eng::Vec3 localScaleVect{1};
    eng::Vec3 tmpVectPosObj{0};
    float fScaleFact = 1;
    int nCnt = 0;
    bool bCheckAnim = false;
    bool bStartAnim = false;
    int ntmp = 0;
    float charFrontSpace[10];
    float charSize[10];

    eng::Material* BtnMaterial = nullptr;
    eng::Material* currBtnMaterial = nullptr;
    eng::Material* BtnAnimMaterial = nullptr;
    eng::Material* BtnLockMaterial = nullptr;
    eng::Material* BtnLockBaseMaterial = nullptr;
    eng::Material* CollectionMaterial = nullptr;
    eng::Material* BringBackMaterial = nullptr;
    eng::Material* LexhuntMaterial = nullptr;
    eng::Material* ChaseMaterial = nullptr;
    eng::Material* BallMaterial = nullptr;
    eng::Material* BottleMaterial = nullptr;
    eng::Material* JumpingSlideMaterial = nullptr;
    eng::Material* DefaultMaterial = nullptr;

private:
    eng::Material* iconOfKind(int kind) const;
    void pressButton(eng::Object* o, eng::Vec2 touch);
    void letGoOfButton();
    void releaseButton(eng::Object* o, eng::Vec2 touch, const std::function<void(int)>& callback);
    std::vector<eng::Ref<eng::Object>> buttons_;
};
