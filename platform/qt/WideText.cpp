/*
 * Converts zero-terminated UTF-16 to QString and back, cutting the text to what the buffer holds.
 */
#include "WideText.h"

#include <algorithm>

QString WideText::ToQString(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

int WideText::CopyTo(const QString& text, WCHAR* buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // With maxCount 3, a letter followed by a surrogate pair gives 2 here and 1 after the check
    // below.
    int count = std::min<int>(int(text.size()), maxCount - 1);
    // Never leave half of a surrogate pair at the end.
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate()) --count;
    std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), count, buffer);
    buffer[count] = 0;
    return count;
}
