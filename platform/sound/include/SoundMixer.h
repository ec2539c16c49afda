#pragma once
// Sums the waves still playing into the device's frames, so that a new sound does not cut the
// one playing; the same wave started again starts over. Waves of one channel play on both of a
// stereo device, stereo waves on a mono device as the mean of the two. Not thread-safe.
#include "PcmWave.h"

#include <vector>

class CSoundMixer {
  public:
    static constexpr size_t kMaxVoices = 8; // past this the oldest sound stops

    CSoundMixer(int channels, unsigned rate);

    // False for a wave at another rate or of more channels than two: it does not play.
    bool Start(const PcmWave& wave);
    // Writes up to frames interleaved frames, clamped to 16 bits, and returns how many it wrote:
    // fewer once every sound has ended, none when nothing plays.
    size_t Mix(int16_t* out, size_t frames);
    bool Playing() const { return !m_voices.empty(); }
    void Stop() { m_voices.clear(); }

  private:
    struct Voice {
        PcmWave wave;
        size_t position; // frames already mixed
        size_t Left() const { return wave.frames - position; }
    };
    int SampleOf(const Voice& voice, size_t frame, int channel) const;

    int m_channels;
    unsigned m_rate;
    std::vector<Voice> m_voices; // oldest first
};
