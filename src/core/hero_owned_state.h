#pragma once
// The objects the hero controller owns and every part of the game reaches through it: the hero's path
// mover, the input readers, the data-file reader, the lives counter, the level stores, the mission
// record, the camera driver, the speed-to-animation tables and the language table.

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

class KRX_PathInfo;
class KRX_AcceleroMeter;
class KRX_TouchHandler;
class KRX_FileReading;
class KRX_ThrowObjects;
class KRX_LifeCalc;
class KRX_LevelGenerator;
class KRX_saveLevelData;
class KRX_SaveDailyChallengesDatas;
class KRX_Missions;
class KRX_CamControl;
class KRX_LagrangeInterPolation;
class KRX_IAPManagerAssist;
class KRX_Translator;

struct HeroOwnedObjects {
    std::shared_ptr<KRX_PathInfo> PlayerObj;  // the hero's path mover
    std::shared_ptr<KRX_AcceleroMeter> AccObj;
    std::shared_ptr<KRX_TouchHandler> TchObj;
    std::shared_ptr<KRX_FileReading> fileDatas;  // the rows live in its static fields
    eng::Ref<KRX_ThrowObjects> pThrow;           // component of the object being thrown
    std::shared_ptr<KRX_LifeCalc> pKRx_LifeCalc;
    std::shared_ptr<KRX_LevelGenerator> pKRX_LevGenerator;
    std::shared_ptr<KRX_saveLevelData> pKrxSavelevelData;
    std::shared_ptr<KRX_SaveDailyChallengesDatas> pSaveDC_Datas;
    std::shared_ptr<KRX_Missions> pMissionData;  // an empty record until the first level set-up
    eng::Ref<KRX_CamControl> pKrxCamControl;     // on the object tagged "MainCamera"
    eng::Ref<eng::Object> _MainCam;
    eng::Ref<eng::Object> _LuckywheelCam;
    std::shared_ptr<KRX_LagrangeInterPolation> pLegrangeInterPolation_Hero;
    std::shared_ptr<KRX_LagrangeInterPolation> pLegrangeInterPolation_AI;  // speed ratio -> animation speed
    std::shared_ptr<KRX_IAPManagerAssist> pKRX_IAPManagerAssist;
    std::string xmlTextAsset;  // the translations asset's text

    static inline std::shared_ptr<KRX_Translator> pKrxTranslator;
    static inline std::string currentLang = "English";
    static inline std::function<int(int)> pGetMissionInfo;  // kind of a map level
};
