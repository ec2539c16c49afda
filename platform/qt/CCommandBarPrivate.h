#pragma once
// The Qt side of a command bar: its widget, buttons, menus, images and tooltips, and what the
// dialog and the tests ask of it. Defined with CCommandBar.
#include "CCommandBar.h"

#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <vector>

class CCommandBarPrivate {
  public:
    static QWidget* Widget(const CCommandBar& bar) { return bar.m_qt->bar; }
    // The drop-down buttons and toolbar buttons, left to right.
    static std::vector<QToolButton*> Buttons(const CCommandBar& bar);
    // The window's scale changed.
    static void SetScale(CCommandBar& bar, double scale);

    explicit CCommandBarPrivate(QWidget* window);
    ~CCommandBarPrivate();
    CCommandBarPrivate(const CCommandBarPrivate&) = delete;
    CCommandBarPrivate& operator=(const CCommandBarPrivate&) = delete;

  private:
    friend class CCommandBar;

    struct ToolButton {
        QToolButton* button;
        QImage image; // logical pixels, key colour already transparent
        UINT command;
    };
    struct Shortcut {
        QKeySequence keys;
        UINT command;
    };

    QToolButton* AddMenuButton(const QString& text, QMenu* menu, bool enabled);
    void ShowMenu(QToolButton* button, QMenu* menu);
    QString ShortcutText(UINT command) const;

    QPointer<QWidget> bar;
    std::vector<QToolButton*> menuButtons;
    std::vector<std::unique_ptr<QMenu>> menus; // no parent: each popup is a window of its own
    std::vector<ToolButton> toolButtons;
    std::vector<QString> toolTips;
    std::vector<Shortcut> shortcuts; // every entry of the accelerator table, in order
};
