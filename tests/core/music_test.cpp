#include <fstream>
#include <iterator>

#include "core/sound_ids.h"
#include "core_fixture.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

std::unique_ptr<eng::AudioClip> tone(const char* name) {
    std::ifstream in(ROOKRUN_SOURCE_DIR "/tests/engine/fixtures/tone_440.ogg", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return eng::AudioClip::decodeOgg(bytes, name);
}

class Music : public coretest::CoreTest {
protected:
    std::vector<std::unique_ptr<eng::AudioClip>> clips;

    void SetUp() override {
        start();
        KRX_Hero& h = hero();
        h.createMusicAndVoiceSources();
        for (int i = 0; i < BG_Count; ++i) {
            clips.push_back(tone("track"));
            h._AudioClips_BGM.push_back(clips.back().get());
        }
        KRX_GameView::nScreenMode = Screen_HomeScreen;
    }
    eng::AudioSource& music() { return *hero()._AudioSource; }
    // Frames of a tenth of a second: one tick of a music step each.
    void ticks(int n) { frames(n, 0.1); }
};

}  // namespace

TEST_F(Music, AFadeInFromSilenceTakes43TicksAndEndsAtFourTenths) {
    hero().MusicAudioSelector();
    EXPECT_EQ(music().clip(), hero()._AudioClips_BGM[BG_Menu]);
    // The steps are run by hand, one tick a call; their repeating calls are parked far ahead so that only
    // the steps themselves end them.
    hero().invokeRepeating("PlayMusicWithFade", 1000, KRX_Hero::kMusicStepPeriod);
    int n = 0;
    while (hero().isInvoking("PlayMusicWithFade") && n < 100) {
        hero().PlayMusicWithFade();
        ++n;
    }
    EXPECT_EQ(n, 43);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0.4f);

    // A fade-out from there: fourteen lowerings to silence, then the stop.
    hero().invokeRepeating("StopMusicWithFade", 1000, KRX_Hero::kMusicStepPeriod);
    n = 0;
    while (hero().isInvoking("StopMusicWithFade") && n < 100) {
        hero().StopMusicWithFade();
        ++n;
    }
    EXPECT_EQ(n, 15);
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(Music, TheDelayedChangeEndsItselfWhenTheMusicIsAlreadyStill) {
    // Back on a result screen while the music is stopped: the step must end, choose the track and let the
    // fade-in start five seconds later (left repeating, it restarted its own wait at every tick).
    music().setClip(hero()._AudioClips_BGM[BG_Chase]);
    KRX_GameView::nScreenMode = Screen_GameOverScreen;
    hero().invokeRepeating("StopMusicWithFadeAndPlayAfterDelay", 0, KRX_Hero::kMusicStepPeriod);
    ticks(3);
    EXPECT_FALSE(hero().isInvoking("StopMusicWithFadeAndPlayAfterDelay"));
    EXPECT_TRUE(hero().isInvoking("PlayMusicWithFadeAfterDelay"));
    EXPECT_EQ(music().clip(), hero()._AudioClips_BGM[BG_Menu]);
    EXPECT_FALSE(music().isPlaying());
    ticks(52);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(Music, AFadeOutOfSilenceWaitsAndMusicOffLeavesNoStepPending) {
    hero().invokeRepeating("StopMusicWithFade", 0, KRX_Hero::kMusicStepPeriod);
    ticks(20);
    EXPECT_TRUE(hero().isInvoking("StopMusicWithFade"));
    hero().cancelInvoke();

    music().play();
    hero().invokeRepeating("ResumeMusicWithFade", 1, KRX_Hero::kMusicStepPeriod);
    hero().nMusic = 1;
    hero().invokeRepeating("StopMusicWithFadeAndPlayAnother", 0, KRX_Hero::kMusicStepPeriod);
    ticks(2);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(hero().isInvoking());
}

TEST_F(Music, PausingSilencesAtOnceAndResumingFadesBackIn) {
    music().setClip(hero()._AudioClips_BGM[BG_Menu]);
    music().setVolume(0.4f);
    music().play();
    hero().isPausedSounds(true);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0.0f);
    hero().isPausedSounds(false);
    ticks(45);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0.4f);
    EXPECT_FALSE(hero().isInvoking("ResumeMusicWithFade"));
}

TEST(MusicTracks, ChaseTracksChangeAndMissionsPickByKind) {
    for (int draw : {0, 1}) {
        EXPECT_NE(KRX_Hero::nextChaseTrack(BG_Chase, draw), BG_Chase);
        EXPECT_NE(KRX_Hero::nextChaseTrack(BG_Matrix, draw), BG_Matrix);
        EXPECT_NE(KRX_Hero::nextChaseTrack(BG_ChaseAction, draw), BG_ChaseAction);
    }
    EXPECT_NE(KRX_Hero::nextChaseTrack(BG_Chase, 0), KRX_Hero::nextChaseTrack(BG_Chase, 1));
    EXPECT_EQ(KRX_Hero::nextChaseTrack(BG_Menu, 2), BG_Chase);
    EXPECT_EQ(KRX_Hero::missionTrack(3), BG_HybridTension);
    EXPECT_EQ(KRX_Hero::missionTrack(5), BG_Chase);
    EXPECT_EQ(KRX_Hero::missionTrack(6), -1);
    EXPECT_EQ(KRX_Hero::tutorialTrack(1), BG_ChaseAction);
    EXPECT_EQ(KRX_Hero::tutorialTrack(4), BG_Chase);
}
