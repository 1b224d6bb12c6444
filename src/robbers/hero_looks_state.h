#pragma once
// The hero's and heroine's models and their bones, the low-detail models of all heroes and bystanders,
// and the materials the character selection swaps.

#include <vector>

#include "engine/engine.h"

struct HeroLooksState {
    eng::Ref<eng::Object> player;  // the hero model in use
    eng::Ref<eng::Object> Heroine;
    eng::Ref<eng::Object> Hero_headPath;
    eng::Ref<eng::Object> Hero_HandWristPos;
    eng::Ref<eng::Object> Hero_HandWristPos_Left;
    eng::Ref<eng::Object> Heroine_Wrist;
    eng::Ref<eng::Object> Hero_HeadPos;
    std::vector<eng::Ref<eng::Object>> HeroCharacters_Low;
    std::vector<eng::Ref<eng::Object>> SurpriseCharacters;
    eng::Ref<eng::SkinnedMeshRenderer> pHero_MeshRenderer;
    std::vector<eng::Material*> pHeroMaterials;
    eng::Material* pKick_TrailFireMaterial = nullptr;
    eng::Material* pHeroTransperent_Material = nullptr;
};
