// Sounds by WAVE id: what reaches the sink, and the real output without an audio device.
#include "Sound.h"
#include "resource.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct RecordingSink : CSoundSink {
    void Play(UINT waveId) override { played.push_back(waveId); }
    std::vector<UINT> played;
};

std::vector<QString> g_messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages.push_back(text);
}

// Whichever of these first reaches the real output, the console stays quiet: a missing audio
// device is the normal case on many desktops.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_messages.clear();
        m_previous = qInstallMessageHandler(Collect);
    }
    void TearDown() override {
        qInstallMessageHandler(m_previous);
        SetSoundSink(nullptr);
        for (const QString& message : g_messages)
            ADD_FAILURE() << message.toStdString();
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(SoundTest, TheSinkHearsEveryWaveResourceAndNothingElse) {
    RecordingSink sink;
    SetSoundSink(&sink);
    for (UINT id : {145u, 143u, 999u, 146u, 144u, 145u, 0u})
        EXPECT_EQ(id >= IDW_BACK && id <= IDW_GOODBYE, PlayWaveResource(id) != FALSE) << id;
    EXPECT_EQ((std::vector<UINT>{IDW_CLICK, IDW_BACK, IDW_GOODBYE, IDW_NEW_GAME, IDW_CLICK}),
              sink.played);
    SetSoundSink(nullptr);
    PlayWaveResource(IDW_BACK);
    EXPECT_EQ(5u, sink.played.size());
}

TEST_F(SoundTest, ASinkThatGoesAwayIsNoLongerUsed) {
    {
        RecordingSink sink;
        SetSoundSink(&sink);
    }
    EXPECT_TRUE(PlayWaveResource(IDW_CLICK)); // would reach freed memory if the sink stayed
}

TEST_F(SoundTest, TheRealOutputNeverBlocksOrFails) {
    for (UINT id : {145u, 145u, 146u})
        EXPECT_TRUE(PlayWaveResource(id));
    FinishPlayingSounds(500);
    QCoreApplication::processEvents();
}

} // namespace
