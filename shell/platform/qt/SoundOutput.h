#pragma once
// The real audio output: one effect per WAVE id, made at its first use and kept.
#include "Sound.h"
#include <map>
#include <memory>

class QSoundEffect;

class CSoundOutput : public CSoundSink {
  public:
    static CSoundOutput& Instance();
    ~CSoundOutput() override;

    void Play(UINT waveId) override;
    void FinishPlaying(int maxMilliseconds);

  private:
    CSoundOutput() = default;
    bool HasAudioOutput();
    QSoundEffect* EffectFor(UINT waveId);
    static void ReleaseEffects();

    enum class Output { Unknown, Present, Absent };
    Output m_output = Output::Unknown;
    std::map<UINT, std::unique_ptr<QSoundEffect>> m_effects;
};
