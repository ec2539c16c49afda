#pragma once
// Takes the place of the audio output and records which WAVE ids the game played, each with the
// number of stones on the board at that moment (so a test can tell "before the stone").
#include "SoundSink.h"

#include <vector>

class CGameDlg;

struct PlayedSound {
    UINT waveId;
    int stonesOnBoard; // -1 without a board
};

class SoundRecorder : public CSoundSink {
  public:
    SoundRecorder();
    ~SoundRecorder() override;

    void Watch(const CGameDlg* window) { m_window = window; }
    void Play(UINT waveId) override;

    std::vector<UINT> Ids() const;
    const std::vector<PlayedSound>& Played() const { return m_played; }
    void Forget() { m_played.clear(); }

  private:
    const CGameDlg* m_window = nullptr;
    std::vector<PlayedSound> m_played;
};
