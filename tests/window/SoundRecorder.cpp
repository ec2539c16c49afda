#include "SoundRecorder.h"

#include "GameDlg.h"

SoundRecorder::SoundRecorder() {
    SetSoundSink(this);
}

SoundRecorder::~SoundRecorder() {
    SetSoundSink(nullptr);
}

void SoundRecorder::Play(UINT waveId) {
    const CBoard* board = m_window ? m_window->GetBoard() : nullptr;
    m_played.push_back({waveId, board ? board->GetMoveCount() : -1});
}

std::vector<UINT> SoundRecorder::Ids() const {
    std::vector<UINT> ids;
    for (const PlayedSound& sound : m_played)
        ids.push_back(sound.waveId);
    return ids;
}
