#pragma once
// RIFF WAVE files of 16-bit PCM with one or two channels, read in place: the samples stay in
// the file's bytes. Every other kind of wave and every damaged file is refused, never read out
// of bounds; sizes that claim more than there is are cut to what there is.
#include "PcmWave.h"

#include <optional>

class WaveReader {
  public:
    static std::optional<PcmWave> Read(const unsigned char* file, size_t size);

  private:
    static std::optional<PcmWave> Describe(const unsigned char* format, size_t formatSize,
                                           const unsigned char* data, size_t dataSize);
};
