#pragma once
// Where played sounds go: the real audio output, or in tests one that records the ids.
#include "PlatformTypes.h"

class CSoundSink {
  public:
    virtual ~CSoundSink();
    virtual void Play(UINT waveId) = 0;
};

void SetSoundSink(CSoundSink* sink); // nullptr: the real audio output again
