#pragma once
// Made before the QApplication: Qt runs without a display, and the registry and runtime files
// live in a temporary folder that goes away with this object.
#include "TempDir.h"

class HeadlessEnvironment {
  public:
    HeadlessEnvironment();

  private:
    TempDir m_home;
};
