#pragma once
// The audio output over Qt Multimedia: one effect per wave, made at its first use and kept.
#include "SoundBackend.h"

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

class CQtSoundBackend : public CSoundBackend {
  public:
    static CQtSoundBackend& Instance();
    ~CQtSoundBackend() override;

    bool HasOutput() override;
    void Play(const char* resourcePath) override;
    void FinishPlaying(int maxMilliseconds) override;

  private:
    CQtSoundBackend() = default;
    QSoundEffect* EffectFor(const char* resourcePath);
    static void ReleaseEffects();

    enum class Output { Unknown, Present, Absent };
    Output m_output = Output::Unknown;
    std::map<std::string, std::unique_ptr<QSoundEffect>> m_effects;
};
