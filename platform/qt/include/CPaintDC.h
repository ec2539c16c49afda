#pragma once
// The paint handler's device context: draws into the window's paint surface, which the window
// shows (scaled) once the handler has returned. Its horizontal resolution is the window's client
// width. It draws only inside the part of the window invalidated since the last paint.
#include "CDC.h"

class CWnd;

class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override; // ends painting

  private:
    CWnd* m_wnd;
};
