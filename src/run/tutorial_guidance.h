#pragma once
// What the first map levels teach, as the run's steps tell them apart: levels 0 to 2 are guided (collision
// hints, the throw arrow, the tutorial screen), 0 and 3 teach the chase, 1 and 2 the collection; and the
// guidance arrow the tutorial HUD shows (KRX_GameView::nArrowAnimType: 0 up, 1 down, 2 left, 3 right, 4 tap).

namespace tutorial {

constexpr int kGuidedLevels = 3;  // map levels 0, 1 and 2
constexpr int kChaseLesson = 0;

inline bool isGuidedLevel(int level) {
    return level < kGuidedLevels;
}

inline bool isCollectionLesson(int level) {
    return level == 1 || level == 2;
}

constexpr int kNoArrow = -1;
constexpr int kTapArrow = 4;

}  // namespace tutorial
