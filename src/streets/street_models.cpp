// The street and junction models of the scene. Only the street the hero runs, its two junctions and what
// he can see ahead are shown; a junction shared by several streets is one object in every row naming it.

#include <fmt/format.h>
#include <array>

#include "streets/path_info.h"

namespace {

constexpr const char* kModelsRoot = "Terrian/";

// The two junction models at the ends of each street, by street index.
constexpr std::array<std::array<const char*, 2>, 30> kStreetJunctions = {{
    {"Joint_00_06_07_22", "Joint_00_01_07"},    {"Joint_00_01_07", "Joint_01_03_20"},
    {"Joint_02_13_15_29", "Joint_02_03_14_29"}, {"Joint_02_03_14_29", "Joint_01_03_20"},
    {"Joint_04_17_19", "Joint_04_09_21_27"},    {"Joint_05_08_21_26", "Joint_05_18_20"},
    {"Joint_06_16_24", "Joint_00_06_07_22"},    {"Joint_00_01_07", "Joint_00_06_07_22"},
    {"Joint_05_08_21_26", "Joint_08_09_23_25"}, {"Joint_04_09_21_27", "Joint_08_09_23_25"},
    {"Joint_10_11_17", "Joint_10_11_12"},       {"Joint_10_11_12", "Joint_10_11_17"},
    {"Joint_12_18_24", "Joint_10_11_12"},       {"Joint_13_14_22", "Joint_02_13_15_29"},
    {"Joint_02_03_14_29", "Joint_13_14_22"},    {"Joint_15_16_19", "Joint_02_13_15_29"},
    {"Joint_15_16_19", "Joint_06_16_24"},       {"Joint_04_17_19", "Joint_10_11_17"},
    {"Joint_05_18_20", "Joint_12_18_24"},       {"Joint_04_17_19", "Joint_15_16_19"},
    {"Joint_01_03_20", "Joint_05_18_20"},       {"Joint_05_08_21_26", "Joint_04_09_21_27"},
    {"Joint_00_06_07_22", "Joint_13_14_22"},    {"Joint_08_09_23_25", "Joint_10_11_12"},
    {"Joint_06_16_24", "Joint_12_18_24"},       {"Joint_08_09_23_25", "Joint_25_26_27"},
    {"Joint_05_08_21_26", "Joint_25_26_27"},    {"Joint_04_09_21_27", "Joint_25_26_27"},
    {"Joint_25_26_27", "Joint_08_09_23_25"},    {"Joint_02_13_15_29", "Joint_02_03_14_29"},
}};

// Streets whose models the view also needs beyond the straight street ahead.
constexpr int kStreetBeyondJunction22 = 22;  // its second junction is seen from streets 0, 6 and 7
constexpr int kLongView = 23;                // seen straight ahead from 25 and 10, with the far side
constexpr int kLongViewFrom25 = 25, kLongViewFrom10 = 10;
// The streets around the chase's start, which the camera sees from the first frame.
constexpr std::array<int, 3> kStartViewStreets = {25, 26, 27};

// Slots are filled by Load_StreetReferences, which stops on a missing model; a network that never loaded
// them (a robber's) has nothing to show.
void show(const eng::Ref<eng::Object>& model, bool visible) {
    if (model) model->setActive(visible);
}

eng::Object* findModel(const std::string& name) {
    eng::Object* model = eng::Object::find(kModelsRoot + name);
    if (!model) eng::failf("the scene has no street model \"{}{}\"", kModelsRoot, name);
    return model;
}

}  // namespace

void KRX_PathInfo::Load_StreetReferences() {
    for (int i = 0; i < pathCount(); ++i) {
        if (i >= static_cast<int>(kStreetJunctions.size()))
            eng::failf("street {} has no junction models in the street table", i);
        pStreets[i] = i == krx_streets::kIntroPath ? eng::Object::create("IntroRoutePlaceholder")
                                                   : findModel(fmt::format("street_{:02}", i));
        for (int end = 0; end < 2; ++end) pStreetJoints[i][end] = findModel(kStreetJunctions[i][end]);
    }
    Disable_Enable_All_Streets(false);
    CameraStart_StreetSetup();
}

void KRX_PathInfo::Disable_Enable_All_Streets(bool flag) {
    for (auto& street : pStreets) show(street, flag);
    for (auto& joints : pStreetJoints)
        for (auto& joint : joints) show(joint, flag);
}

void KRX_PathInfo::CameraStart_StreetSetup() {
    for (int street : kStartViewStreets) show(pStreets[street], true);
    show(pStreetJoints[krx_streets::kChaseStartStreet][1], true);
}

void KRX_PathInfo::ShowGiven_Streets(int pathid, bool rev, bool bStratightNeeded) {
    Disable_Enable_All_Streets(false);
    show(pStreets[pathid], true);
    for (auto& joint : pStreetJoints[pathid]) show(joint, true);
    if ((!rev && pathid == 0) || (rev && (pathid == 6 || pathid == 7)))
        show(pStreetJoints[kStreetBeyondJunction22][1], true);
    if (!bStratightNeeded) return;
    const int ahead = getAdjPathID(pathid, rev, Side_Straight);
    if (ahead == -1) return;
    show(pStreets[ahead], true);
    if (ahead != kLongView) return;
    if (pathid == kLongViewFrom25) {
        show(pStreets[kLongViewFrom10], true);
        show(pStreetJoints[kLongView][1], true);
    } else if (pathid == kLongViewFrom10) {
        show(pStreets[kLongViewFrom25], true);
        show(pStreetJoints[kLongView][0], true);
    }
}

void KRX_PathInfo::Show_AdjStreets(int pathid, bool rev) {
    for (int side : {Side_Left, Side_Right}) {
        const int street = getAdjPathID(pathid, rev, side);
        if (street != -1) show(pStreets[street], true);
    }
}
