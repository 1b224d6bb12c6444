// Sound sources as the game drives them: volume limits, pause and unpause, new clips, one-shots, and the
// sound clock that keeps timing with or without a device. Heard through the loopback device.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"
#include "engine/resources/resources.h"
#include "engine_fixture.h"

namespace {

// These describe the fixture file and must change together with it.
constexpr float kToneHz = 440;
constexpr float kToneSeconds = 0.5f;

// The file is read as raw bytes and decoded from memory. A file that cannot be opened reads as no
// bytes here, so the trouble shows up in the decoding.
std::unique_ptr<eng::AudioClip> loadTone() {
    std::ifstream in(ROOKRUN_SOURCE_DIR "/tests/engine/fixtures/tone_440.ogg", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return eng::AudioClip::decodeOgg(bytes, "tone");
}

// Root mean square over both channels together: samples that all sit at 0.5 or -0.5 give 0.5. An
// empty buffer counts as silent, which also avoids dividing by zero.
float loudness(const std::vector<float>& stereo) {
    double sum = 0;
    for (float s : stereo) sum += double(s) * s;
    return stereo.empty() ? 0.0f : float(std::sqrt(sum / double(stereo.size())));
}

// Frequency of the left channel from its rising zero crossings.
float frequency(const std::vector<float>& stereo, int rate) {
    // Left samples sit at the even places, so the loop moves by two and looks back two, starting
    // from the second frame.
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
    // Half the samples are frames, and frames over rate are seconds. In 0.1 s a tone of 880 Hz
    // crosses about 88 times, so one crossing more or less shifts the result by 10 Hz.
    return float(crossings) / (float(stereo.size() / 2) / float(rate));
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        ASSERT_TRUE(eng::Audio::openLoopback());
        tone = loadTone();
        ASSERT_TRUE(tone);
    }
    // Sources are local to the tests and are gone before the device closes, while the tone, a
    // member, outlives both. One test closes the device itself, so this may be a second close.
    void TearDown() override { eng::audio::close(); }
    // Rendering sound does not move the sound clock, which the tests drive separately through
    // advance.
    std::vector<float> hear(float seconds) { return eng::Audio::renderLoopback(seconds, 44100); }

    std::unique_ptr<eng::AudioClip> tone;
};

TEST_F(SoundTest, AToneDecodesWithItsLengthAndRate) {
    EXPECT_NEAR(tone->length(), kToneSeconds, 0.01f);
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->sampleRate(), 22050);
    // The tone has one channel, so samples over rate is its length in seconds.
    EXPECT_NEAR(float(tone->samples().size()) / float(tone->sampleRate()), tone->length(), 1e-3f)
        << "the samples come back from the kept sound whenever asked";
    // Data that is no Ogg gives null and does not throw, even with throwOnFail on.
    EXPECT_EQ(eng::AudioClip::decodeOgg({1, 2, 3, 4}, "junk"), nullptr);
}

TEST_F(SoundTest, AClipFromAFileReadsItsSamplesFromThereWhenAsked) {
    // The resource root is shared by the whole program, so the old one is kept and put back once
    // the samples have been read.
    const std::string before = eng::Resources::root();
    eng::Resources::setRoot(ROOKRUN_SOURCE_DIR "/tests/engine/fixtures");
    std::unique_ptr<eng::AudioClip> fromFile = eng::AudioClip::load("tone_440.ogg", "tone");
    EXPECT_EQ(eng::AudioClip::load("missing.ogg", "missing"), nullptr);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->length(), tone->length());
    // The samples come from the file, read again now.
    const std::vector<int16_t> samples = fromFile->samples();
    eng::Resources::setRoot(before);
    EXPECT_EQ(samples, tone->samples());
}

TEST_F(SoundTest, VolumeIsHeldBetweenSilenceAndFull) {
    // NaN needs a rule of its own, because it compares false with both limits and can slip through
    // a plain clamp. It is held as silence.
    const std::pair<float, float> cases[] = {{-0.03f, 0}, {0.4f, 0.4f}, {1.5f, 1}, {NAN, 0}};
    eng::AudioSource source;
    for (auto [asked, kept] : cases) {
        source.setVolume(asked);
        EXPECT_EQ(source.volume(), kept) << asked;
    }
}

TEST_F(SoundTest, APausedSourceIsSilentAndNotPlayingUntilUnpaused) {
    eng::AudioSource source;
    source.setClip(tone.get());
    source.play();
    EXPECT_GT(loudness(hear(0.05f)), 0.05f);
    eng::audio::advance(0.1f);

    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // The clock moves on by 0.2 s while the source is paused, yet its time must stay at the 0.1 s
    // reached before.
    eng::audio::advance(0.2f);
    EXPECT_FLOAT_EQ(source.time(), 0.1f);
    EXPECT_LT(loudness(hear(0.05f)), 0.001f);

    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.1f);
    EXPECT_GT(loudness(hear(0.05f)), 0.05f);
}

TEST_F(SoundTest, UnpausingAStoppedSourceDoesNothing) {
    eng::AudioSource source;
    source.setClip(tone.get());
    // Checked twice: on a source that has never played, and after a stop. Neither leaves anything
    // to resume, unlike a pause.
    source.unPause();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.stop();
    source.unPause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(loudness(hear(0.05f)), 0.001f);
}

TEST_F(SoundTest, ANewClipStartsFromItsBeginningAtTheNextPlay) {
    auto other = loadTone();
    eng::AudioSource source;
    source.setClip(tone.get());
    source.play();
    eng::audio::advance(0.3f);
    EXPECT_FLOAT_EQ(source.time(), 0.3f);

    // Changing the clip stops the source and rewinds it, so nothing sounds until the next play.
    source.setClip(other.get());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    source.play();
    EXPECT_EQ(source.time(), 0);
    // The old position plus this step would be 0.6 s, past the end of a half-second clip, so still
    // playing shows that the time began again from 0.
    eng::audio::advance(0.3f);
    EXPECT_TRUE(source.isPlaying()) << "it must have started over, not near the old clip's end";
}

TEST_F(SoundTest, OneShotsOverlapAtTheSourcesPitchWithoutMakingItPlay) {
    eng::AudioSource source;
    source.playOneShot(tone.get());
    const float one = loudness(hear(0.05f));
    // Stopping also ends one-shots. Without it the single one would still sound in the next
    // measurement and make two look louder.
    source.stop();

    source.playOneShot(tone.get());
    source.playOneShot(tone.get());
    const float two = loudness(hear(0.05f));
    EXPECT_FALSE(source.isPlaying());
    // Two equal tones started together add up to about twice the loudness, and the factor of 1.5
    // leaves room for mixing.
    EXPECT_GT(two, one * 1.5f);
    source.stop();

    // The pitch is set before the one-shot starts, and at 2 the tone is heard an octave higher, at
    // 880 Hz.
    source.pitch = 2;
    source.playOneShot(tone.get());
    EXPECT_NEAR(frequency(hear(0.1f), 44100), 2 * kToneHz, 40);
}

TEST_F(SoundTest, TheBackgroundSilencesEverythingAndStopsTheClock) {
    eng::AudioSource music;
    music.setClip(tone.get());
    music.loop = true;
    music.play();
    eng::Audio::setPaused(true);
    eng::audio::advance(0.2f);
    // The source was told to play, but the clock stood still, so not even the 0.2 s advance has
    // moved it.
    EXPECT_EQ(music.time(), 0);
    EXPECT_LT(loudness(hear(0.05f)), 0.001f);
    eng::Audio::setPaused(false);
    // The music goes on by itself, with no new play call.
    EXPECT_GT(loudness(hear(0.05f)), 0.05f);
}

// Without a device the clock alone says what plays: a clip ends after its length, a loop wraps.
TEST_F(SoundTest, WithoutADeviceClipsStillEndAndLoopOnTime) {
    eng::audio::close();
    ASSERT_FALSE(eng::Audio::hasDevice());
    eng::AudioSource once, looping;
    once.setClip(tone.get());
    looping.setClip(tone.get());
    looping.loop = true;
    once.play();
    looping.play();

    eng::audio::advance(0.3f);
    EXPECT_TRUE(once.isPlaying());
    eng::audio::advance(0.3f);
    EXPECT_FALSE(once.isPlaying());
    // A clip that has ended reads as 0, not as its length.
    EXPECT_EQ(once.time(), 0);
    EXPECT_TRUE(looping.isPlaying());
    // After 0.6 s the loop has gone round once, so about 0.1 s of the second round has passed.
    EXPECT_NEAR(looping.time(), 0.6f - tone->length(), 0.001f);

    looping.pitch = 2;
    // At pitch 2 the clock's 0.1 s moves the source by 0.2 s, from 0.6 to 0.8 in all.
    eng::audio::advance(0.1f);
    EXPECT_NEAR(looping.time(), 0.8f - tone->length(), 0.001f);
}

// Loudness of each ear over the next stretch of sound, once a change has faded in (the device smooths a
// new gain over the block it mixes next).
std::pair<float, float> ears(float seconds) {
    eng::Audio::renderLoopback(0.05f, 44100);
    const std::vector<float> stereo = eng::Audio::renderLoopback(seconds, 44100);
    double left = 0, right = 0;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        left += double(stereo[i]) * stereo[i];
        right += double(stereo[i + 1]) * stereo[i + 1];
    }
    // The sums are not divided by the number of samples, so the values grow with the length
    // listened to. Compare them only between calls with the same number of seconds.
    return {float(std::sqrt(left)), float(std::sqrt(right))};
}

class PlacedSound : public enginetest::EngineTest {};

TEST_F(PlacedSound, TheListenerHearsWithTheCamerasEarsAndSoundsFadeToTheirFarDistance) {
    start();
    ASSERT_TRUE(eng::Audio::openLoopback());
    auto tone = loadTone();
    eng::Object* ears3d = eng::Object::create("Camera");
    ears3d->add<eng::AudioListener>();
    eng::Object* car = eng::Object::create("Car");
    car->transform().setLocalPosition(eng::Vec3(3, 0, 0));  // on the right of a camera looking along +z
    auto* engine = car->add<eng::AudioSource>();
    engine->setClip(tone.get());
    engine->loop = true;
    engine->spatialBlend = 1;
    engine->minDistance = 1;
    engine->maxDistance = 10;
    engine->play();
    // A frame is run after each change of place or turn, before listening, so that the sound
    // system can take over the new positions.
    frames(1);
    auto [left, right] = ears(0.1f);
    EXPECT_GT(right, left * 1.5f);

    ears3d->transform().setEulerAngles(eng::Vec3(0, 180, 0));  // turned round: now on the left
    frames(1);
    std::tie(left, right) = ears(0.1f);
    EXPECT_GT(left, right * 1.5f);

    // The reference is both ears together at a distance of 3, so the later comparisons do not
    // depend on which side the car is on.
    const float near = left + right;
    car->transform().setLocalPosition(eng::Vec3(-6, 0, 0));
    frames(1);
    std::tie(left, right) = ears(0.1f);
    EXPECT_LT(left + right, near * 0.75f) << "farther is quieter";
    // 11 is just past the far distance of 10, where next to nothing may be left.
    car->transform().setLocalPosition(eng::Vec3(-11, 0, 0));
    frames(1);
    std::tie(left, right) = ears(0.1f);
    EXPECT_LT(left + right, near * 0.01f) << "silent beyond the far distance";
}

TEST_F(PlacedSound, AHalfPlacedSoundIsHeardBetweenFlatAndFullyPlaced) {
    start();
    ASSERT_TRUE(eng::Audio::openLoopback());
    auto tone = loadTone();
    eng::Object::create("Camera")->add<eng::AudioListener>();
    eng::Object* car = eng::Object::create("Car");
    car->transform().setLocalPosition(eng::Vec3(6, 0, 0));  // on the right, half way to silence
    auto* engine = car->add<eng::AudioSource>();
    engine->setClip(tone.get());
    engine->loop = true;
    engine->minDistance = 1;
    engine->maxDistance = 10;
    engine->play();
    // The same looping source is measured three times with nothing but the blend changed, so
    // differences in loudness or side come from the blend alone.
    auto heardAt = [&](float blend) {
        engine->spatialBlend = blend;
        frames(1);
        return ears(0.1f);
    };
    const auto [flatLeft, flatRight] = heardAt(0);
    const auto [halfLeft, halfRight] = heardAt(0.5f);
    const auto [fullLeft, fullRight] = heardAt(1);
    const float flat = flatLeft + flatRight, half = halfLeft + halfRight, full = fullLeft + fullRight;
    // The blend shows in two ways: the total lies between the flat and the fully placed one, and
    // so does the lean towards the right ear. The margins keep the half value clearly apart from
    // either end.
    EXPECT_LT(half, flat * 0.9f);
    EXPECT_GT(half, full * 1.2f);
    EXPECT_GT(halfRight, halfLeft * 1.1f) << "drawn towards its side";
    EXPECT_LT(halfRight / halfLeft, fullRight / fullLeft) << "but less than when fully placed";
}

}  // namespace
