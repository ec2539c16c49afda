// Mixing without a device: sounds that overlap, a sound started again, the end of every sound,
// and waves of another channel count than the device's.
#include "SoundMixer.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kRate = 22050;

// A wave over samples the test keeps.
struct TestWave {
    TestWave(std::vector<int16_t> samples, int channels = 1, unsigned rate = kRate)
        : bytes(SampleBytes(samples)), wave{bytes.data(), samples.size() / size_t(channels),
                                            channels, rate} {}
    Bytes bytes;
    PcmWave wave;
};

// Mixes up to frames frames; past what the mixer wrote, the buffer keeps a marker.
std::vector<int16_t> Mix(CSoundMixer& mixer, size_t frames, int channels = 1) {
    std::vector<int16_t> out(frames * size_t(channels), 12345);
    const size_t written = mixer.Mix(out.data(), frames);
    for (size_t i = written * size_t(channels); i < out.size(); ++i)
        EXPECT_EQ(12345, out[i]) << "written past the frames reported, at " << i;
    out.resize(written * size_t(channels));
    return out;
}

TEST(SoundMixerTest, ASoundStartedWhileAnotherPlaysIsAddedToItClamped) {
    const TestWave first({1000, 2000, 20000, -20000, 5, 6});
    const TestWave second({30000, -30000, 7});
    CSoundMixer mixer(1, kRate);
    ASSERT_TRUE(mixer.Start(first.wave));
    EXPECT_EQ((std::vector<int16_t>{1000, 2000}), Mix(mixer, 2));
    ASSERT_TRUE(mixer.Start(second.wave));
    EXPECT_EQ((std::vector<int16_t>{32767, -32768, 12}), Mix(mixer, 3));
    EXPECT_EQ((std::vector<int16_t>{6}), Mix(mixer, 3)); // the second has ended
    EXPECT_FALSE(mixer.Playing());
    EXPECT_TRUE(Mix(mixer, 3).empty());
}

TEST(SoundMixerTest, TheSameWaveStartedAgainStartsOverInsteadOfDoubling) {
    const TestWave wave({1, 2, 3, 4});
    CSoundMixer mixer(1, kRate);
    mixer.Start(wave.wave);
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3}), Mix(mixer, 3));
    mixer.Start(wave.wave);
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4}), Mix(mixer, 10));
    EXPECT_FALSE(mixer.Playing());
}

TEST(SoundMixerTest, PastTheMostVoicesTheOldestSoundStops) {
    std::vector<TestWave> waves;
    waves.reserve(CSoundMixer::kMaxVoices + 1); // each wave points into its own bytes
    for (int16_t i = 1; i <= int16_t(CSoundMixer::kMaxVoices + 1); ++i)
        waves.emplace_back(std::vector<int16_t>{i});
    CSoundMixer mixer(1, kRate);
    int16_t sum = 0;
    for (const TestWave& wave : waves) {
        mixer.Start(wave.wave);
        sum = int16_t(sum + wave.wave.Sample(0, 0));
    }
    EXPECT_EQ((std::vector<int16_t>{int16_t(sum - 1)}), Mix(mixer, 1));
}

TEST(SoundMixerTest, WavesAreMadeToTheDevicesChannels) {
    struct Case {
        int waveChannels, deviceChannels;
        std::vector<int16_t> samples, expected;
    };
    const std::vector<Case> cases = {
        {1, 1, {5, -7}, {5, -7}},
        {1, 2, {5, -7}, {5, 5, -7, -7}},
        {2, 2, {5, -7, 9, 11}, {5, -7, 9, 11}},
        {2, 1, {5, -7, 9, 11, -32768, -32767}, {-1, 10, -32767}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waveChannels) + " to " + std::to_string(c.deviceChannels));
        const TestWave wave(c.samples, c.waveChannels);
        CSoundMixer mixer(c.deviceChannels, kRate);
        ASSERT_TRUE(mixer.Start(wave.wave));
        EXPECT_EQ(c.expected, Mix(mixer, 8, c.deviceChannels));
    }
}

TEST(SoundMixerTest, WavesItCannotPlayAreRefused) {
    const TestWave otherRate({1, 2}, 1, 44100), threeChannels({1, 2, 3}, 3), one({1});
    const PcmWave empty = {one.wave.samples, 0, 1, kRate};
    CSoundMixer mixer(1, kRate);
    for (const PcmWave& wave : {otherRate.wave, threeChannels.wave, empty})
        EXPECT_FALSE(mixer.Start(wave));
    EXPECT_FALSE(mixer.Playing());
}

} // namespace
