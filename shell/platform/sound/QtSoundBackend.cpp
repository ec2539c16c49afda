#include "QtSoundBackend.h"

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

CSoundBackend* FivoraSoundBackend() {
    return &CQtSoundBackend::Instance();
}

CQtSoundBackend& CQtSoundBackend::Instance() {
    static CQtSoundBackend backend;
    return backend;
}

CQtSoundBackend::~CQtSoundBackend() = default;

bool CQtSoundBackend::HasOutput() {
    if (m_output == Output::Unknown && QCoreApplication::instance()) {
        g_previousHandler = qInstallMessageHandler(QuietAudioBackend);
        const bool present = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(g_previousHandler);
        m_output = present ? Output::Present : Output::Absent;
    }
    return m_output == Output::Present;
}

// Effects must go before the application object does.
void CQtSoundBackend::ReleaseEffects() {
    Instance().m_effects.clear();
}

QSoundEffect* CQtSoundBackend::EffectFor(const char* resourcePath) {
    auto found = m_effects.find(resourcePath);
    if (found != m_effects.end()) return found->second.get();
    if (m_effects.empty()) qAddPostRoutine(&CQtSoundBackend::ReleaseEffects);
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc") + QString::fromUtf8(resourcePath)));
    return m_effects.emplace(resourcePath, std::move(effect)).first->second.get();
}

void CQtSoundBackend::Play(const char* resourcePath) {
    if (!QCoreApplication::instance() || !HasOutput()) return;
    EffectFor(resourcePath)->play(); // starts once loaded when still loading
}

void CQtSoundBackend::FinishPlaying(int maxMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    auto anyPlaying = [this] {
        for (const auto& [path, effect] : m_effects)
            if (effect->isPlaying() || effect->status() == QSoundEffect::Loading) return true;
        return false;
    };
    while (anyPlaying() && clock.elapsed() < maxMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
