#pragma once
// Short sounds from the game's WAVE resources, played without waiting for them.
#include "PlatformTypes.h"

// FALSE when no WAVE resource has this id. Never blocks; silent when there is no audio output.
BOOL PlayWaveResource(UINT waveId);
// Opens the audio output ahead of the first sound without blocking, e.g. after the first frame;
// a sound played before it is ready is dropped.
void PrepareSoundOutput();
// Lets sounds still playing finish (at most maxMilliseconds), e.g. the last one before exit.
void FinishPlayingSounds(int maxMilliseconds);
// What the end of the process gives a sound still playing: an exit takes at most a tenth of a
// second, so a sound meant to be heard at the end must be over within this.
constexpr int kLastSoundMilliseconds = 50;
