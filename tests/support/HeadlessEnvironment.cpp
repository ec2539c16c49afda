#include "HeadlessEnvironment.h"

#include <QDir>

HeadlessEnvironment::HeadlessEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_home.path().toUtf8());
}
