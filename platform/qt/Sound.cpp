#include "Sound.h"
#include "PlatformDebug.h"
#include "ResourceTable.h"
#include "SoundOutput.h"
#include "SoundSink.h"

namespace {
CSoundSink* g_sink = nullptr; // nullptr: the real output
}

CSoundSink::~CSoundSink() {
    if (g_sink == this) g_sink = nullptr;
}

void SetSoundSink(CSoundSink* sink) {
    g_sink = sink;
}

BOOL PlayWaveResource(UINT waveId) {
    PLATFORM_ASSERT(FindBinaryResource(BinaryKind::Wave, waveId), "PlayWaveResource: no wave %u",
                    waveId);
    if (!FindBinaryResource(BinaryKind::Wave, waveId)) return FALSE;
    (g_sink ? *g_sink : CSoundOutput::Instance()).Play(waveId);
    return TRUE;
}

void PrepareSoundOutput() {
    CSoundOutput::Instance().Prepare();
}

void FinishPlayingSounds(int maxMilliseconds) {
    CSoundOutput::Instance().FinishPlaying(maxMilliseconds);
}
