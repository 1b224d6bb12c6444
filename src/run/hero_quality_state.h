#pragma once
// Frame-rate measurement and the quality level chosen from it.

struct HeroQualityState {
    int nTargetFrameRate = 0;  // 60 from the creation step
    int n3dModelUsageMode = 0;
    int n3dModelUsageMode_Prev = 0;
    bool bFpsBased3dModelUsage_FirstTime = false;
    bool b30FpsMode = false;
    float fTimeForFpsBased3dModelUsage = 0;
    float fLowFpsMode_StrtTime = 0;
    float fMediumFpsMode_StrtTime = 0;
    float nTotFps = 0;
    float nTotSec = 0;
    int nDispFrames_3dModelUsage = 0;
    int nDispFrames = 0;
    int nDispFPS = 0;
    int nMinFrameCount = 0;
    int nMinFramTime = 0;
    double fDispFPS = 0;
    float fMinFrameTime = 999;
};
