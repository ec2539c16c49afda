#pragma once
// The bar under the game picture, as on the handheld: drop-down menu buttons made from a
// menu-bar resource and its menu, then toolbar buttons made from a toolbar resource and its
// bitmap. Every item sends its command id to the owner's message map, once the menu or click
// that gave it has finished.
#include "PlatformGeometry.h"
#include "WindowMessages.h"
#include <memory>
#include <vector>

class CCommandBarPrivate;
class CWnd;

class CCommandBar {
  public:
    // On the owner's window, which must exist.
    explicit CCommandBar(CWnd& owner);
    ~CCommandBar();
    CCommandBar(const CCommandBar&) = delete;
    CCommandBar& operator=(const CCommandBar&) = delete;

    // Menu-bar data (RCDATA) of that id: one drop-down button per entry, with its popup of
    // the menu the data names. FALSE when a resource is missing or malformed.
    BOOL InsertMenuBar(UINT menuBarId);
    // One button per command of the toolbar resource, with the images of the bitmap of the
    // same id. FALSE when a resource is missing.
    BOOL LoadToolBar(UINT toolbarId);
    void SetSizes(CSize button, CSize image);
    // The accelerator table of that id: its keys send their commands while the window is
    // active, and show beside their menu items and in their buttons' tooltips. FALSE when the
    // table is missing or one was loaded already.
    BOOL LoadAccelerators(UINT acceleratorId);
    // TB_SETTOOLTIPS: wParam texts at lParam (const WCHAR* const*) for the toolbar buttons.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  private:
    friend class CCommandBarPrivate; // the bar's widgets

    void AddMenuKeys();
    void OpenMenuFromKeyboard(size_t index);
    void SendCommand(UINT id);
    void ApplyToolTips();
    void ApplyShortcutTexts();
    void Relayout();

    CWnd& m_owner;
    std::unique_ptr<CCommandBarPrivate> m_qt;
    CSize m_buttonSize{23, 22};
    CSize m_imageSize{16, 16};
    double m_scale = 1;
};
