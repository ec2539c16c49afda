#include "SoundMixer.h"

#include <algorithm>

CSoundMixer::CSoundMixer(int channels, unsigned rate) : m_channels(channels), m_rate(rate) {
    m_voices.reserve(kMaxVoices);
}

bool CSoundMixer::Start(const PcmWave& wave) {
    if (wave.rate != m_rate || wave.channels < 1 || wave.channels > 2 || wave.frames == 0)
        return false;
    // The same samples: the wave played again.
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [&](const Voice& v) { return v.wave.samples == wave.samples; }),
                   m_voices.end());
    if (m_voices.size() == kMaxVoices) m_voices.erase(m_voices.begin());
    m_voices.push_back({wave, 0});
    return true;
}

int CSoundMixer::SampleOf(const Voice& voice, size_t frame, int channel) const {
    const PcmWave& wave = voice.wave;
    const size_t at = voice.position + frame;
    if (wave.channels == m_channels) return wave.Sample(at, channel);
    if (wave.channels == 1) return wave.Sample(at, 0);
    return (wave.Sample(at, 0) + wave.Sample(at, 1)) / 2;
}

size_t CSoundMixer::Mix(int16_t* out, size_t frames) {
    size_t written = 0;
    for (const Voice& voice : m_voices)
        written = std::max(written, std::min(frames, voice.Left()));
    for (size_t frame = 0; frame < written; ++frame)
        for (int channel = 0; channel < m_channels; ++channel) {
            int sum = 0;
            for (const Voice& voice : m_voices)
                if (frame < voice.Left()) sum += SampleOf(voice, frame, channel);
            *out++ = int16_t(std::clamp(sum, int(INT16_MIN), int(INT16_MAX)));
        }
    for (Voice& voice : m_voices)
        voice.position += std::min(written, voice.Left());
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const Voice& v) { return v.Left() == 0; }),
                   m_voices.end());
    return written;
}
