// Any bytes as a wave for the sound plugin. The reader must stay inside them and describe only
// what it can play; a wave it accepts must then mix, alone, to exactly its own samples on a mono
// and on a stereo device, and end.
#include "FuzzTarget.h"
#include "SoundMixer.h"
#include "WaveReader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "wave fuzz: %s\n", what);
    std::abort();
}

// What one voice alone must give on a device of this many channels.
int Expected(const PcmWave& wave, size_t frame, int channel, int deviceChannels) {
    if (wave.channels == deviceChannels) return wave.Sample(frame, channel);
    if (wave.channels == 1) return wave.Sample(frame, 0);
    return (wave.Sample(frame, 0) + wave.Sample(frame, 1)) / 2;
}

void CheckMix(const PcmWave& wave, int deviceChannels) {
    constexpr size_t kPeriod = 97;
    CSoundMixer mixer(deviceChannels, wave.rate);
    Require(mixer.Start(wave), "an accepted wave was refused by the mixer");
    std::vector<int16_t> out(kPeriod * size_t(deviceChannels));
    size_t frame = 0;
    while (mixer.Playing()) {
        const size_t written = mixer.Mix(out.data(), kPeriod);
        Require(written > 0 && written <= kPeriod && frame + written <= wave.frames,
                "mixed more frames than the wave has, or none while playing");
        for (size_t i = 0; i < written; ++i, ++frame)
            for (int c = 0; c < deviceChannels; ++c)
                Require(out[i * size_t(deviceChannels) + size_t(c)] ==
                            Expected(wave, frame, c, deviceChannels),
                        "a mixed sample differs from the wave's");
    }
    Require(frame == wave.frames, "the wave ended early");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<PcmWave> wave = WaveReader::Read(data, size);
    if (!wave) return 0;
    Require(wave->channels == 1 || wave->channels == 2, "channel count it cannot play");
    Require(wave->rate > 0 && wave->frames > 0, "an empty wave accepted");
    const size_t offset = size_t(wave->samples - data);
    Require(wave->samples >= data && offset <= size &&
                wave->frames <= (size - offset) / (2 * size_t(wave->channels)),
            "samples outside the input");
    for (int deviceChannels : {1, 2})
        CheckMix(*wave, deviceChannels);
    return 0;
}
