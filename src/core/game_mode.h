#pragma once
// The two kinds of run. A daily challenge is a mission run with KRX_GameView::bDailyChallenge set.

enum GameModeType { GMT_EndlessRun = 0, GMT_Missions = 1 };
