// Background music: the track that fits the screen and the game, and the fade steps. Each step runs as a
// repeating call of its method name; at every tick it first cancels the first conflicting step in its
// list (taking over from it), then moves the volume by one small step. Volumes are the music source's.

#include <array>
#include <initializer_list>

#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kMusicVolume = 0.4f;
constexpr float kFadeInStep = 0.01f;
constexpr float kFadeOutStep = 0.03f;
constexpr float kDelayedFadeIn = 5.0f;  // seconds of silence before a result screen's music

constexpr const char* PlayFade = "PlayMusicWithFade";
constexpr const char* PlayFadeAfterDelay = "PlayMusicWithFadeAfterDelay";
constexpr const char* StopFade = "StopMusicWithFade";
constexpr const char* StopFadePlayAnother = "StopMusicWithFadeAndPlayAnother";
constexpr const char* StopFadePlayAfterDelay = "StopMusicWithFadeAndPlayAfterDelay";
constexpr const char* ResumeFade = "ResumeMusicWithFade";

}  // namespace

void KRX_Hero::cancelFirstConflict(std::initializer_list<MusicConflict> list) {
    for (const MusicConflict& c : list) {
        bool applies = c.musicOff ? nMusic == kSettingOff : isInvoking(c.step);
        if (applies) {
            cancelInvoke(c.step);
            return;
        }
    }
}

// The fade-in shared by the immediate and the delayed form: it ends itself at the music volume.
void KRX_Hero::fadeInTick(const char* self) {
    eng::AudioSource& music = *_AudioSource;
    if (music.isPlaying()) {
        if (music.volume() >= kMusicVolume) {
            music.setVolume(kMusicVolume);
            cancelInvoke(self);
        } else {
            music.setVolume(music.volume() + kFadeInStep);
        }
    } else if (musicOn()) {
        music.setVolume(0);
        music.play();
    } else {
        music.stop();
        cancelInvoke(self);
    }
}

// One lowering of a fade-out; true once the music has reached silence and was stopped.
bool KRX_Hero::fadeOutTick() {
    eng::AudioSource& music = *_AudioSource;
    if (music.volume() <= 0) {
        music.stop();
        return true;
    }
    music.setVolume(music.volume() - kFadeOutStep);
    return false;
}

void KRX_Hero::PlayMusicWithFade() {
    if (!_AudioSource) return;
    cancelFirstConflict({{StopFade}, {PlayFade, true}, {ResumeFade}, {StopFadePlayAnother}, {StopFadePlayAfterDelay}});
    fadeInTick(PlayFade);
}

void KRX_Hero::PlayMusicWithFadeAfterDelay() {
    if (!_AudioSource) return;
    cancelFirstConflict({{PlayFade}, {StopFade}, {StopFadePlayAnother}, {PlayFadeAfterDelay, true}, {ResumeFade}});
    fadeInTick(PlayFadeAfterDelay);
}

void KRX_Hero::StopMusicWithFade() {
    if (!_AudioSource) return;
    cancelFirstConflict({{PlayFade}, {StopFadePlayAnother}, {PlayFadeAfterDelay}});
    // While the music is paused or stopped this step keeps repeating until another one takes over.
    if (_AudioSource->isPlaying() && fadeOutTick()) cancelInvoke(StopFade);
}

void KRX_Hero::StopMusicWithFadeAndPlayAnother() {
    if (!_AudioSource) return;
    cancelFirstConflict({{StopFade}, {PlayFade, true}, {ResumeFade}, {StopFadePlayAfterDelay}, {PlayFadeAfterDelay}});
    eng::AudioSource& music = *_AudioSource;
    if (music.isPlaying()) {
        if (fadeOutTick()) {
            if (nGameMode == GMT_EndlessRun) MusicAudioSelector();
            cancelInvoke(StopFadePlayAnother);
            invokeRepeating(PlayFade, 0, kMusicStepPeriod);
        }
    } else if (musicOn()) {
        invokeRepeating(PlayFade, 0, kMusicStepPeriod);
    }
    if (nMusic == kSettingOff) {
        music.stop();
        cancelInvoke();
    }
}

void KRX_Hero::StopMusicWithFadeAndPlayAfterDelay() {
    if (!_AudioSource) return;
    cancelFirstConflict({{PlayFade}, {PlayFadeAfterDelay}});
    eng::AudioSource& music = *_AudioSource;
    // Silent already (playing) or still (not playing): either way this step ends here, the track is chosen and
    // its fade-in waits five seconds. Left repeating, it would restart its own wait at every tick.
    bool silent = music.isPlaying() ? fadeOutTick() : musicOn();
    if (silent) {
        cancelInvoke(StopFadePlayAfterDelay);
        MusicAudioSelector();
        invokeRepeating(PlayFadeAfterDelay, kDelayedFadeIn, kMusicStepPeriod);
    }
    if (nMusic == kSettingOff) {
        music.stop();
        cancelInvoke(StopFadePlayAfterDelay);
    }
}

void KRX_Hero::ResumeMusicWithFade() {
    if (!_AudioSource) return;
    cancelFirstConflict({{StopFade}, {StopFadePlayAnother}, {PlayFade}});
    eng::AudioSource& music = *_AudioSource;
    if (!music.isPlaying() && musicOn()) {
        music.unPause();
        if (!music.isPlaying()) music.play();
    }
    if (music.volume() >= kMusicVolume) {
        music.setVolume(kMusicVolume);
        cancelInvoke(ResumeFade);
    } else {
        music.setVolume(music.volume() + kFadeInStep);
    }
}

void KRX_Hero::PauseMusicWithFade() {
    if (!_AudioSource) return;
    cancelFirstConflict({{StopFade}, {StopFadePlayAnother}, {ResumeFade}, {PlayFade}});
    _AudioSource->setVolume(0);
    _AudioSource->pause();
}

void KRX_Hero::PlayMusic() {
    if (!_AudioSource) return;
    if (musicOn())
        _AudioSource->play();
    else
        _AudioSource->stop();
}

void KRX_Hero::StopMusic() {
    if (!_AudioSource) return;
    _AudioSource->setVolume(0);
    _AudioSource->stop();
}

void KRX_Hero::Change_BGM() {
    if (!_AudioSource || _AudioClips_BGM.size() != BG_Count) return;
    _AudioSource->setClip(_AudioClips_BGM[eng::Random::range(0, int(BG_Count))]);
}

// ---- the track ----

int KRX_Hero::nextChaseTrack(int current, int draw) {
    // After one chase track, one of the other two; after anything else, any of the three.
    switch (current) {
        case BG_Matrix:
            return draw == 0 ? BG_ChaseAction : BG_Chase;
        case BG_ChaseAction:
            return draw == 0 ? BG_Chase : BG_Matrix;
        case BG_Chase:
            return draw == 0 ? BG_ChaseAction : BG_Matrix;
        default:
            return std::array<int, 3>{BG_Matrix, BG_ChaseAction, BG_Chase}[draw];
    }
}

int KRX_Hero::missionTrack(int missionType) {
    switch (missionType) {
        case MT_Collection:
        case MT_MultipleCollection:
            return BG_Chase;
        case MT_Challenges:
            return BG_Matrix;
        case MT_Catching:
            return BG_ChaseAction;
        case MT_WordFinding:
        case MT_BringBackHere:
            return BG_HybridTension;
        default:
            return -1;
    }
}

int KRX_Hero::tutorialTrack(int level) {
    switch (level) {
        case TL_ThrowBottle:
        case TL_CatchRobber:
            return BG_ChaseAction;
        case TL_LearnToChase:
        case TL_KickBall:
        case TL_CollectCoins:
            return BG_Chase;
        default:
            return -1;
    }
}

int KRX_Hero::currentTrack() const {
    if (!_AudioSource) return -1;
    for (int i = 0; i < int(_AudioClips_BGM.size()); ++i)
        if (_AudioClips_BGM[i] && _AudioClips_BGM[i] == _AudioSource->clip()) return i;
    return -1;
}

void KRX_Hero::MusicAudioSelector() {
    if (!_AudioSource || _AudioClips_BGM.size() != BG_Count) return;
    int mode = KRX_GameView::nScreenMode;
    int track = -1;
    bool menu = mode == Screen_HomeScreen || mode == Screen_GameOverScreen || mode == Screen_MapScreen ||
                mode == Screen_MissionCompleted || mode == Screen_Settings || mode == Screen_Menu ||
                mode == Screen_None;
    if (menu) {
        track = BG_Menu;
    } else if (nGameMode == GMT_EndlessRun || mode == Screen_SurviveScreen) {
        int current = currentTrack();
        bool afterChaseTrack = current == BG_Matrix || current == BG_ChaseAction || current == BG_Chase;
        track = nextChaseTrack(current, eng::Random::range(0, afterChaseTrack ? 2 : 3));
        eng::AudioClip* clip = _AudioClips_BGM[track];
        KRX_GameView::audioclipLength = clip ? clip->length() : 0;
        KRX_GameView::audioclipstartTime = float(eng::Time::time());
    } else if (nGameMode == GMT_Missions) {
        if (nMissionID >= nTutorialLevelCount || KRX_GameView::bDailyChallenge)
            track = pMissionData ? missionTrack(pMissionData->nMissionType) : -1;
        else
            track = tutorialTrack(nMissionID);
    }
    if (track >= 0) _AudioSource->setClip(_AudioClips_BGM[track]);
}
