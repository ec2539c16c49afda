#include "PlainTextLine.h"

#include <QPainter>
#include <algorithm>

namespace {

bool IsPlainCharacter(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

} // namespace

std::optional<PlainTextLine> PlainTextLine::Make(const QRawFont& font, const QString& text) {
    if (!font.isValid() || !std::all_of(text.begin(), text.end(), IsPlainCharacter))
        return std::nullopt;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return std::nullopt;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    PlainTextLine line;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(line.m_width, 0));
        line.m_width += advance.x();
    }
    line.m_run.setRawFont(font);
    line.m_run.setGlyphIndexes(glyphs);
    line.m_run.setPositions(positions);
    return line;
}

void PlainTextLine::Draw(QPainter* painter, const QPointF& topLeft) const {
    if (m_run.isEmpty()) return;
    painter->drawGlyphRun(topLeft + QPointF(0, m_run.rawFont().ascent()), m_run);
}
