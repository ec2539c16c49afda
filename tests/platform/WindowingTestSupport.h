#pragma once
// Driving modal dialogs from a test: the test's code runs inside the dialog's modal loop.
#include "CDialog.h"
#include "Eventually.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "UiScale.h"
#include "UiScaleOverride.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// What DoModal returns when a test left its dialog open (it is ended after a grace period).
constexpr int kLeftOpen = -99;

// Runs dialog modally, calls whileOpen once the run has started and returns the run's result.
inline int RunModal(CDialog& dialog, const std::function<void()>& whileOpen) {
    QObject guard; // nothing scheduled here outlives this run
    QTimer::singleShot(0, &guard, [&] {
        // Focus and keys need the window active, which the platform reports a little later.
        if (!QTest::qWaitForWindowActive(PlatformProbe::Widget(dialog), 2000))
            ADD_FAILURE() << "the dialog window never became active";
        whileOpen();
        QTimer::singleShot(3000, &guard, [&] { dialog.EndDialog(kLeftOpen); });
    });
    return dialog.DoModal();
}

// Calls act with the message box as soon as one is the active modal window.
inline void WhenMessageBoxShows(const std::function<void(QMessageBox*)>& act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

// The widget that keys go to: the focused control of the dialog, else its window.
inline QWidget* KeyTarget(CWnd& dialog) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == PlatformProbe::Widget(dialog)
               ? focus
               : PlatformProbe::Widget(dialog);
}

// Fixes the window scale for one test.
class ScaleOverride {
  public:
    explicit ScaleOverride(int scale) { SetUiScaleOverride(scale); }
    ~ScaleOverride() { SetUiScaleOverride(0); }
};
