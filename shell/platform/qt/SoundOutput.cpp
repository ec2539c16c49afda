#include "SoundOutput.h"
#include "ResourceTable.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <cstdio>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Asking for the outputs where no sound server runs makes the backend complain once; that is
// the expected case on many desktops and servers, so keep it off the console.
void QuietAudioBackend(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("pa_context_connect")) ||
        text.contains(QLatin1String("No audio device")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

CSoundOutput& CSoundOutput::Instance() {
    static CSoundOutput output;
    return output;
}

CSoundOutput::~CSoundOutput() = default;

bool CSoundOutput::HasAudioOutput() {
    if (m_output == Output::Unknown) {
        g_previousHandler = qInstallMessageHandler(QuietAudioBackend);
        const bool present = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(g_previousHandler);
        m_output = present ? Output::Present : Output::Absent;
    }
    return m_output == Output::Present;
}

// Effects must go before the application object does.
void CSoundOutput::ReleaseEffects() {
    Instance().m_effects.clear();
}

QSoundEffect* CSoundOutput::EffectFor(UINT waveId) {
    auto found = m_effects.find(waveId);
    if (found != m_effects.end()) return found->second.get();
    const BinaryResource* resource = FindBinaryResource(BinaryKind::Wave, waveId);
    if (!resource) return nullptr;
    if (m_effects.empty()) qAddPostRoutine(&CSoundOutput::ReleaseEffects);
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc") + QString::fromUtf8(resource->path)));
    return m_effects.emplace(waveId, std::move(effect)).first->second.get();
}

void CSoundOutput::Play(UINT waveId) {
    if (!QCoreApplication::instance() || !HasAudioOutput()) return;
    if (QSoundEffect* effect = EffectFor(waveId))
        effect->play(); // starts once loaded when still loading
}

void CSoundOutput::FinishPlaying(int maxMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    auto anyPlaying = [this] {
        for (const auto& [id, effect] : m_effects)
            if (effect->isPlaying() || effect->status() == QSoundEffect::Loading) return true;
        return false;
    };
    while (anyPlaying() && clock.elapsed() < maxMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
