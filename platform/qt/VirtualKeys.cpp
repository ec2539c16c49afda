/*
 * Translates key codes both ways through one table of named keys; function keys go by offset,
 * letters and digits pass unchanged. FromKeyEvent searches the table by Qt key, while ToSequence
 * searches it by virtual key through ToQtKey and then adds the modifiers. In both directions 0
 * means no counterpart.
 */
#include "VirtualKeys.h"

#include "WindowMessages.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace {

const std::array<std::pair<UINT, int>, 11> kNamedKeys = {{
    {VK_BACK, Qt::Key_Backspace},
    {VK_TAB, Qt::Key_Tab},
    {VK_RETURN, Qt::Key_Return},
    {VK_ESCAPE, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},
    {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},
    {VK_DELETE, Qt::Key_Delete},
    {VK_OEM_COMMA, Qt::Key_Comma},
}};

bool IsLetterOrDigit(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

int ToQtKey(UINT key) {
    for (const auto& [vk, qt] : kNamedKeys)
        if (vk == key) return qt;
    // Both ranges run without gaps, so VK_F1 + 4 becomes Qt::Key_F1 + 4, which is F5.
    if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + int(key - VK_F1);
    // Qt numbers letters and digits by their upper-case ASCII codes, like virtual keys.
    return IsLetterOrDigit(int(key)) ? int(key) : 0;
}

} // namespace

UINT VirtualKeys::FromKeyEvent(const QKeyEvent& event) {
    const int key = event.key();
    // The table lists only Key_Return, so without this line the key would give 0.
    if (key == Qt::Key_Enter) return VK_RETURN; // the keypad's Enter
    for (const auto& [vk, qt] : kNamedKeys)
        if (qt == key) return vk;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    return IsLetterOrDigit(key) ? UINT(key) : 0;
}

QKeySequence VirtualKeys::ToSequence(BYTE modifiers, UINT key) {
    const int qtKey = ToQtKey(key);
    // Returns before the modifiers are added, so an unknown code never becomes a sequence of
    // modifiers alone.
    if (!qtKey) return QKeySequence();
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & FCONTROL) qtModifiers |= Qt::ControlModifier;
    if (modifiers & FSHIFT) qtModifiers |= Qt::ShiftModifier;
    if (modifiers & FALT) qtModifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(qtModifiers, Qt::Key(qtKey)));
}
