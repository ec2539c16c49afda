#pragma once
// Made before the QApplication: Qt runs without a display, and the registry and runtime files
// live in a temporary folder that goes away with this object.
#include <QTemporaryDir>

class HeadlessEnvironment {
  public:
    HeadlessEnvironment();

  private:
    QTemporaryDir m_home;
};
