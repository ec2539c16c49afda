#include "HeadlessEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

HeadlessEnvironment::HeadlessEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray home = QByteArray::fromStdString(m_home.Native());
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_RUNTIME_DIR", home);
}
