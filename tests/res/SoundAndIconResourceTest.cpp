// The embedded sounds (RIFF WAVE, 16-bit PCM, silent tail) and the application icon.
#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ResourceBytes.h"
#include "Sound.h"
#include "resource.h"

namespace {

struct Wave {
    bool parsed = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray samples;
};

// Walks the RIFF chunks; anything malformed leaves parsed false.
Wave ParseWave(const QByteArray& data) {
    Wave wave;
    if (data.size() < 12 || data.left(4) != "RIFF" || data.mid(8, 4) != "WAVE" ||
        ResourceBytes::U32(data, 4) != quint32(data.size() - 8))
        return wave;
    bool haveFormat = false, haveData = false;
    for (qint64 at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const qint64 size = ResourceBytes::U32(data, int(at + 4));
        if (at + 8 + size > data.size()) return wave;
        if (id == "fmt " && size >= 16) {
            wave.format = ResourceBytes::U16(data, int(at + 8));
            wave.channels = ResourceBytes::U16(data, int(at + 10));
            wave.rate = int(ResourceBytes::U32(data, int(at + 12)));
            wave.bits = ResourceBytes::U16(data, int(at + 22));
            haveFormat = true;
        } else if (id == "data") {
            wave.samples = data.mid(at + 8, size);
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    wave.parsed = haveFormat && haveData;
    return wave;
}

int SampleAt(const Wave& wave, int i) {
    return qint16(ResourceBytes::U16(wave.samples, 2 * i));
}

// The index of the last sample that is not silence; -1 when there is none.
int LastSound(const Wave& wave) {
    for (int i = int(wave.samples.size() / 2) - 1; i >= 0; --i)
        if (SampleAt(wave, i) != 0) return i;
    return -1;
}

class WaveFile : public testing::TestWithParam<UINT> {};

TEST_P(WaveFile, IsShortMonoPcmWithAudibleSoundThenSilentTail) {
    const Wave wave = ParseWave(ResourceBytes::Load(BinaryKind::Wave, GetParam()));
    ASSERT_TRUE(wave.parsed) << "missing or not a RIFF WAVE with fmt and data chunks";
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bits, 16);
    ASSERT_TRUE(wave.rate == 22050 || wave.rate == 44100) << wave.rate;
    ASSERT_EQ(wave.samples.size() % 2, 0);

    const int count = int(wave.samples.size() / 2);
    const int lastSound = LastSound(wave);
    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(SampleAt(wave, i)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_GE(count - 1 - lastSound, wave.rate / 5) << "needs 200 ms of trailing digital silence";
    EXPECT_LE(count, 2 * wave.rate) << "should be a short cue";
}

INSTANTIATE_TEST_SUITE_P(AllIds, WaveFile, testing::Values(143u, 144u, 145u, 146u),
                         [](const auto& tested) { return std::to_string(tested.param); });

// Played at a confirmed exit: cut off where the ending program stops waiting for it, so it must
// be heard by then, with room for the device's first period.
TEST(WaveFiles, TheGoodbyeIsOverBeforeTheExitStopsWaiting) {
    const Wave wave = ParseWave(ResourceBytes::Load(BinaryKind::Wave, IDW_GOODBYE));
    ASSERT_TRUE(wave.parsed && wave.rate > 0);
    EXPECT_LE((LastSound(wave) + 1) * 1000 / wave.rate, kLastSoundMilliseconds - 5);
}

TEST(WaveFiles, AreFourDistinctSounds) {
    std::set<QByteArray> distinct;
    for (UINT id : {143u, 144u, 145u, 146u})
        distinct.insert(ParseWave(ResourceBytes::Load(BinaryKind::Wave, id)).samples);
    EXPECT_EQ(distinct.size(), 4u);
}

// ---- Icon -----------------------------------------------------------------------------------

TEST(ApplicationIcon, HoldsEveryUsualSizeAndEachDecodes) {
    const QByteArray data = ResourceBytes::Load(BinaryKind::Icon, IDI_APP);
    ASSERT_GE(data.size(), 6);
    EXPECT_EQ(ResourceBytes::U16(data, 0), 0);
    EXPECT_EQ(ResourceBytes::U16(data, 2), 1) << "icon, not cursor";
    const int count = ResourceBytes::U16(data, 4);
    std::set<int> listed;
    for (int i = 0; i < count; ++i) {
        const int entry = 6 + 16 * i;
        const int width = quint8(data.at(entry)) ? quint8(data.at(entry)) : 256;
        const int height = quint8(data.at(entry + 1)) ? quint8(data.at(entry + 1)) : 256;
        EXPECT_EQ(width, height);
        EXPECT_LE(qint64(ResourceBytes::U32(data, entry + 12)) +
                      ResourceBytes::U32(data, entry + 8),
                  data.size());
        listed.insert(width);
    }
    EXPECT_EQ(listed, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));

    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), count);
    std::set<int> decoded;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "entry " << i << ": " << reader.errorString().toStdString();
        decoded.insert(image.width());
    }
    EXPECT_EQ(decoded, listed);
}

} // namespace
