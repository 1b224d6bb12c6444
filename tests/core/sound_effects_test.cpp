// Effects heard through the loopback device: the hero's own voice plays on the pitched voice source.

#include <cmath>
#include <fstream>
#include <iterator>

#include "core/sound_ids.h"
#include "core_fixture.h"

namespace {

float frequency(const std::vector<float>& stereo, int rate) {
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
    return float(crossings) / (float(stereo.size() / 2) / float(rate));
}

class SoundEffects : public coretest::CoreTest {
protected:
    std::unique_ptr<eng::AudioClip> tone;

    void SetUp() override {
        start();
        ASSERT_TRUE(eng::Audio::openLoopback());
        std::ifstream in(ROOKRUN_SOURCE_DIR "/tests/engine/fixtures/tone_440.ogg", std::ios::binary);
        tone = eng::AudioClip::decodeOgg({std::istreambuf_iterator<char>(in), {}}, "tone");
        ASSERT_TRUE(tone);
        KRX_Hero& h = hero();
        h.createMusicAndVoiceSources();
        h._AudioSource5->pitch = 1.35f;  // as the character selection sets it for heroes 1, 3, 4 and 6
        h._AudioSource4 = eng::Object::create("SoundEffects Source")->add<eng::AudioSource>();
        h._AudioClips.assign(Sound_Count, nullptr);
        h._AudioClips[Sound_Jump] = tone.get();
        h._AudioClips[Sound_ButtonClick] = tone.get();
    }
    // The pitch of what sounds now; the rest of the half-second tone is then let run out.
    float heardPitch() {
        float hz = frequency(eng::Audio::renderLoopback(0.3f, 44100), 44100);
        eng::Audio::renderLoopback(0.4f, 44100);
        return hz;
    }
};

}  // namespace

TEST_F(SoundEffects, AVoicedHeroJumpsOnTheVoiceSourceAndOthersOnTheEffectsSource) {
    hero().nHeroIndex = 3;
    hero().playSound(Sound_Jump, 1);
    EXPECT_NEAR(heardPitch(), 440 * 1.35f, 15);

    hero().nHeroIndex = 2;
    hero().playSound(Sound_Jump, 1);
    EXPECT_NEAR(heardPitch(), 440, 15);

    // A button click is not a voice sound, whoever plays.
    hero().nHeroIndex = 3;
    hero().playSound(Sound_ButtonClick, 1);
    EXPECT_NEAR(heardPitch(), 440, 15);
}

TEST_F(SoundEffects, WithSoundOffNothingPlays) {
    hero().nSound = 1;
    hero().playSound(Sound_Jump, 1);
    hero().playSound(0, 1, true);
    std::vector<float> heard = eng::Audio::renderLoopback(0.2f, 44100);
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float s) { return s == 0; }));
}
