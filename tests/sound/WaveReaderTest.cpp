// Waves read in place: what is accepted, where its samples are found, and what is refused.
#include "WaveReader.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int16_t> kSamples = {100, -200, 300, -400, 500, -600};
const Bytes kData = Chunk("data", SampleBytes(kSamples));
const WaveFormat kMono;
const WaveFormat kStereo = {1, 2, 44100, 16, 4};

Bytes WithFormat(const WaveFormat& format) {
    return Riff({FormatChunk(format), kData});
}

struct Accepted {
    const char* name;
    Bytes file;
    size_t samplesAt; // offset of the first sample in the file
    size_t frames;
    int channels;
    unsigned rate;
};

TEST(WaveReaderTest, ReadsPcmWavesWhereverTheirChunksLie) {
    const Bytes odd = Chunk("LIST", {'a', 'b', 'c'}); // 11 bytes with its pad
    Bytes partial = SampleBytes(kSamples);
    partial.push_back(1);
    const std::vector<Accepted> cases = {
        {"mono", WithFormat(kMono), 44, 6, 1, 22050},
        {"stereo", WithFormat(kStereo), 44, 3, 2, 44100},
        {"odd chunk padded before the format", Riff({odd, FormatChunk(kMono), kData}), 56, 6, 1,
         22050},
        {"data before the format", Riff({kData, FormatChunk(kMono)}), 20, 6, 1, 22050},
        {"format with extra bytes", Riff({FormatChunk(kMono, {0, 0}), kData}), 46, 6, 1, 22050},
        {"data longer than the file", Riff({FormatChunk(kMono), Chunk("data", {1, 0, 2, 0}, 1000)}),
         44, 2, 1, 22050},
        {"partial last frame", Riff({FormatChunk(kStereo), Chunk("data", partial)}), 44, 3, 2,
         44100},
        {"RIFF ends inside the data", Riff({FormatChunk(kMono), kData}, 36 + 8), 44, 4, 1, 22050},
        {"RIFF size past the end", Riff({FormatChunk(kMono), kData}, 0xFFFFFFF0u), 44, 6, 1, 22050},
        {"second format and data ignored",
         Riff({FormatChunk(kMono), kData, FormatChunk(kStereo), Chunk("data", {9, 9})}), 44, 6, 1,
         22050},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PcmWave> wave = WaveReader::Read(c.file.data(), c.file.size());
        ASSERT_TRUE(wave);
        EXPECT_EQ(c.file.data() + c.samplesAt, wave->samples);
        EXPECT_EQ(c.frames, wave->frames);
        EXPECT_EQ(c.channels, wave->channels);
        EXPECT_EQ(c.rate, wave->rate);
    }
}

TEST(WaveReaderTest, SamplesAreReadAsSigned16BitWhateverTheirAlignment) {
    Bytes file = {0}; // the wave starts at an odd address
    const Bytes wave16 = Wave(kStereo, {-32768, 32767, -1, 258});
    file.insert(file.end(), wave16.begin(), wave16.end());
    const std::optional<PcmWave> wave = WaveReader::Read(file.data() + 1, file.size() - 1);
    ASSERT_TRUE(wave);
    EXPECT_EQ(-32768, wave->Sample(0, 0));
    EXPECT_EQ(32767, wave->Sample(0, 1));
    EXPECT_EQ(-1, wave->Sample(1, 0));
    EXPECT_EQ(258, wave->Sample(1, 1));
}

TEST(WaveReaderTest, RefusesOtherKindsOfWaveAndDamagedFiles) {
    const Bytes file = WithFormat(kMono);
    auto changed = [&](size_t at, unsigned char value) {
        Bytes copy = file;
        copy[at] = value;
        return copy;
    };
    const Bytes format = FormatChunk(kMono);
    const Bytes truncatedFormat =
        Riff({Chunk("fmt ", Bytes(format.begin() + 8, format.end() - 2)), kData});
    Bytes dataOutside = Riff({FormatChunk(kMono)});
    dataOutside.insert(dataOutside.end(), kData.begin(), kData.end());
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"nothing", {}},
        {"shorter than a RIFF header", Bytes(file.begin(), file.begin() + 11)},
        {"not RIFF", changed(0, 'X')},
        {"not WAVE", changed(8, 'X')},
        {"no format", Riff({kData})},
        {"no data", Riff({FormatChunk(kMono)})},
        {"format cut short", truncatedFormat},
        {"format cut by the end of the file", Bytes(file.begin(), file.begin() + 30)},
        {"RIFF ends before the format", Riff({FormatChunk(kMono), kData}, 4)},
        {"data after the RIFF end", dataOutside},
        {"floating point", WithFormat({3, 1, 22050, 16, 2})},
        {"extensible", WithFormat({0xFFFE, 1, 22050, 16, 2})},
        {"8-bit", WithFormat({1, 1, 22050, 8, 1})},
        {"24-bit", WithFormat({1, 1, 22050, 24, 3})},
        {"no channels", WithFormat({1, 0, 22050, 16, 0})},
        {"three channels", WithFormat({1, 3, 22050, 16, 6})},
        {"rate zero", WithFormat({1, 1, 0, 16, 2})},
        {"rate past any device", WithFormat({1, 1, 400000, 16, 2})},
        {"block align not the frame", WithFormat({1, 1, 22050, 16, 4})},
        {"empty data", Riff({FormatChunk(kMono), Chunk("data", {})})},
        {"less than a frame", Riff({FormatChunk(kStereo), Chunk("data", {1, 2, 3})})},
        {"unpadded odd chunk hides the format",
         Riff({Bytes{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c'}, FormatChunk(kMono), kData})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WaveReader::Read(bytes.data(), bytes.size()));
    }
    EXPECT_FALSE(WaveReader::Read(nullptr, 0));
}

} // namespace
