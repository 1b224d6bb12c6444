// The letters of a word mission: a few per street, on jump and slide obstacles or between them, some of
// them letters the hero still needs, the rest decoys.

#include <cmath>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/item_streets.h"
#include "content/look_ahead.h"
#include "content/obj_placing.h"
#include "core/constants.h"

namespace {

constexpr float kStreetStart = 4.0f, kStreetEndMargin = 3.0f;
constexpr float kStreetPause = 20.0f;  // engine seconds before a street takes letters again
constexpr float kWantedEvery = 20.0f;  // engine seconds after which a wanted letter is forced
constexpr int kMaxPasses = 50;
constexpr int kMaxTries = 50, kCollectedTries = 10;
constexpr float kOpenHeight = 0.3f, kOverJump = 0.75f, kUnderSlide = 0.0f;
constexpr float kNoObjectGap = 0.5f;
// Draws of 0..99: up to these, a letter goes on the obstacle ahead, or a decoy repeats a collected letter.
constexpr int kOnObstacleDrawAtMost = 19, kCollectedDrawAtMost = 19;
constexpr float kStreetPerCount = 20.0f;  // a record's letter count is per this length of street
constexpr float kOnObstacleReach = 2.0f;  // past the obstacle's half width and gap, a letter may go on it
constexpr float kLetterClear = 1.0f;      // kept free before and after a letter, and between two
constexpr float kLetterSpacing = 5.0f;    // added to the cursor after each letter
// The placed record of a letter: its size, how long it lasts (engine seconds) and its gap.
constexpr float kLetterLength = 0.25f, kLetterWidth = 1.0f, kLetterLowerHeight = 0.35f;
constexpr float kLetterLifeSeconds = 10.0f, kLetterGap = 4.0f;

bool wordHas(const std::string& word, int code) {
    for (char ch : word)
        if (static_cast<unsigned char>(ch) == code) return true;
    return false;
}

int letterIndexOf(int code) {
    for (int i = 0; i < KRX_ObjPlacing::kLetters; ++i)
        if (KRX_ObjPlacing::Alphabetics[i] == code) return i;
    return -1;
}

int randomLetter() {
    return eng::Random::range(0, KRX_ObjPlacing::kLetters);
}

// A letter of the word the hero has not collected yet, or any letter after 50 misses.
int wantedLetter(const std::string& word) {
    const auto& slots = KRX_ContentRun::run().pCharArray;
    for (int t = 0; t < kMaxTries && !word.empty(); ++t) {
        const int code = static_cast<unsigned char>(word[eng::Random::range(0, static_cast<int>(word.size()))]);
        const int idx = letterIndexOf(code);
        for (const auto& s : slots)
            if (static_cast<int>(s.character) == code && !s.isEnable && idx >= 0) return idx;
    }
    return randomLetter();
}

// Where the walk's next letter may go: `at` below 0 when it goes nowhere this step.
struct Spot {
    float at = -1, height = kOpenHeight, lane = 0;
};

// One step of the walk from the cursor b, which it moves on: a letter on the jump or slide obstacle ahead,
// or at the cursor when the obstacle ahead leaves room and no object stands right behind it, or none when
// the cursor goes past the obstacle. Off an obstacle the letter takes the lane of the walk's cycle.
Spot nextSpot(KRX_PathInfo& path, const KRX_Ahead& a, float r, float cycleLane, float laneOff, float& b) {
    Spot spot;
    spot.lane = cycleLane;
    const bool hurdle = a.type == Collision_Type_Jump || a.type == Collision_Type_Slide;
    if (eng::Random::range(0, 100) <= kOnObstacleDrawAtMost && hurdle && a.D - b < a.Wd / 2 + a.G + kOnObstacleReach) {
        spot.at = a.D;
        spot.height = a.type == Collision_Type_Jump ? kOverJump : kUnderSlide;
        spot.lane = krxObstacleLane(a.offset, laneOff);
        b = a.D + kLetterClear + a.G + kLetterClear + r + kLetterSpacing;
    } else if (b + kLetterClear + r >= a.D - a.Wd / 2 - a.G / 2) {
        b = a.D + a.Wd / 2;
    } else {
        const float here = b;
        b = a.G + b + 2 * kLetterClear + r + kLetterSpacing;
        const KRX_Ahead behind = krxBehind(path, here, 0);
        if (!(behind.found && std::abs(behind.D - here) < kLetterClear)) spot.at = here;
    }
    return spot;
}

}  // namespace

int KRX_PathInfo::getIndexBasedonGivenValueinArray(const std::vector<int>& arr, int val) {
    for (int i = 0; i < static_cast<int>(arr.size()); ++i)
        if (arr[i] == val) return i;
    return -1;
}

int KRX_PathInfo::findLetterIdx(const std::string& givenWord, bool isSelectOriginalChar) {
    if (!isSelectOriginalChar) {
        const float now = static_cast<float>(eng::Time::time());
        if (now - KRX_Constants::fWF_OriginalCharPlacedTime > kWantedEvery) {
            KRX_Constants::fWF_OriginalCharPlacedTime = now;
            return wantedLetter(givenWord);
        }
        if (eng::Random::range(0, 100) < KRX_ContentRun::mission().nWF_OringinalCharPlacingProb)
            return wantedLetter(givenWord);
    }
    const auto& slots = KRX_ContentRun::run().pCharArray;
    if (eng::Random::range(0, 100) <= kCollectedDrawAtMost && !slots.empty())
        for (int t = 0; t < kCollectedTries; ++t) {
            const auto& s = slots[eng::Random::range(0, static_cast<int>(slots.size()))];
            if (s.isEnable)
                if (int idx = letterIndexOf(static_cast<int>(s.character)); idx >= 0) return idx;
        }
    for (int t = 0; t < kMaxTries; ++t) {
        const int idx = randomLetter();
        if (!wordHas(givenWord, KRX_ObjPlacing::Alphabetics[idx])) return idx;
    }
    return randomLetter();
}

void KRX_PathInfo::WF_CharPlacementSel(const std::vector<int>& PIDx, int /*originalcharProb*/, int charPer20m) {
    auto& items = pObj->missionObj_PlacedDetails;
    const float laneOff = fTotalOffsetDeviation;
    const float lanes[3] = {-laneOff, 0, laneOff};
    const float F = KRX_Constants::fRandValFrObjPlacing;
    const std::string& word = KRX_ContentRun::mission().WordTobeFind;
    if (collItemPlacdTimeInPath.size() < static_cast<size_t>(pathCount()))
        collItemPlacdTimeInPath.resize(pathCount(), 0);
    for (int street : PIDx) {
        const float L = pathLength[street];
        const int count = static_cast<int>(L * static_cast<float>(charPer20m) / kStreetPerCount);
        if (!krxStreetTakesItemsNow(collItemPlacdTimeInPath[street], kStreetPause)) continue;
        objDetInCurPath(street);
        if (count < 1) continue;
        float b = kStreetStart;
        int cycle = 0, laid = 0;
        bool wantedLaid = false;
        for (int pass = 0; pass < kMaxPasses && b < L - kStreetEndMargin && laid < count; ++pass) {
            KRX_Ahead a = krxAhead(*this, b, L - kStreetEndMargin);
            if (!a.found) a.G = kNoObjectGap;
            const float r = eng::Random::range(0.1f * F, 0.3f * F);
            const Spot spot = nextSpot(*this, a, r, lanes[cycle], laneOff, b);
            const float at = spot.at, height = spot.height, lane = spot.lane;
            if (at >= 0 && at < L - kStreetEndMargin) {
                const float offset = offset_Adjustment_fr_Splpowers(lane, street, at);
                const int idx = findLetterIdx(word, wantedLaid);
                if (wordHas(word, KRX_ObjPlacing::Alphabetics[idx])) wantedLaid = true;
                const eng::Vec3 pos = findPos(street, at, offset);
                const eng::Vec3 rot = findRotation(posFrFndngRot, prevPosFrFndngRot);
                items.emplace_back(OPT_Dynamic, street, at, offset, pos, rot, idx, -1, "null", kLetterLength,
                                   kLetterWidth, height, kLetterLowerHeight, false,
                                   static_cast<float>(eng::Time::timeSinceLevelLoad()), kLetterLifeSeconds, kLetterGap,
                                   false);
                ++laid;
            }
            cycle = (cycle + 1) % 3;
        }
    }
    KRX_ObjPlacing::wordPlacing(items);
}
