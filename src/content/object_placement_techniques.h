#pragma once
// The staged placement steps run one per frame on every street the hero enters; their number is the
// number of steps (KRX_Constants::PartialObjPlacement_MaxStep).

enum Object_Placement_Techniques {
    OPT_ObjDiffculty_AdjPathInfoSelection = 0,
    OPT_StaticObj_RemovingOldObjInfo = 1,
    OPT_StaticObj_InfoSel = 2,
    OPT_StaticObj_Draw = 3,
    OPT_Vehicle_RemovingOldObjInfo = 4,
    OPT_Vehicle_InfoSel = 5,
    OPT_Vehicle_DestructionOfOldObj_Draw = 6,
    OPT_DynamicObj_RemovingOldObjInfo = 7,
    OPT_DynamicObj_InfoSel = 8,
    OPT_DynamicObj_DestructionOfOldObj_Draw = 9,
    OPT_EnergyObj_RemovingOldObjInfo = 10,
    OPT_EnergyObj_InfoSel = 11,
    OPT_EnergyObj_DestructionOfOldObj_Draw = 12,
    OPT_SpecialPowerSel = 13,
    OPT_SurpriseAIplayerSelection = 14,
    OPT_Count  // not a step: the number of steps
};
