#include "ModalDriver.h"
#include "MessageBoxAnswerer.h"
#include "PlatformProbe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void CallWhenModalWithin(const std::function<void()>& action, int attemptsLeft) {
    QTimer::singleShot(attemptsLeft > 0 ? 10 : 0, [action, attemptsLeft] {
        if (QApplication::activeModalWidget())
            action();
        else if (attemptsLeft > 0)
            CallWhenModalWithin(action, attemptsLeft - 1);
        else
            ADD_FAILURE() << "no modal window opened";
    });
}

} // namespace

void CallWhenModal(const std::function<void()>& action) {
    CallWhenModalWithin(action, 300);
}

int RunModal(CDialog& dlg, const std::function<void()>& whileOpen) {
    CallWhenModal(whileOpen);
    QTimer watchdog;
    watchdog.setInterval(3000);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the dialog was still open";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    watchdog.start();
    return dlg.DoModal();
}

SeenMessageBox AnswerMessageBox(const std::function<void()>& trigger) {
    MessageBoxAnswerer boxes;
    trigger();
    QApplication::processEvents(); // a trigger that opened no box still lets the check run
    if (boxes.Seen().empty()) return {};
    return {true, boxes.Seen().front().text, boxes.Seen().front().caption};
}

void Click(CDialog& dlg, UINT id) {
    CWnd* item = dlg.GetDlgItem(id);
    ASSERT_TRUE(item && PlatformProbe::Widget(*item)) << "no control " << id;
    QWidget* widget = PlatformProbe::Widget(*item);
    // Near the left end, where a check box or radio button has its box: a tap there always counts.
    const QPoint at(std::min(8, widget->width() / 2), widget->height() / 2);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

QPushButton* ButtonByText(CDialog& dlg, const QString& text) {
    for (QPushButton* button : PlatformProbe::Widget(dlg)->findChildren<QPushButton*>()) {
        if (button->text().remove('&') == text) return button;
    }
    return nullptr;
}

QImage Screenshot(CDialog& dlg) {
    return PlatformProbe::Widget(dlg)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else // keys beyond ASCII arrive as text
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
