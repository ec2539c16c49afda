#pragma once
// One line of plain text placed glyph by glyph at the font's own advances: no shaping, as the
// platform's text calls promise (no kerning, no ligatures). Far less work than a text layout,
// which counts for the texts a game redraws every second.
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <optional>

class QPainter;

class PlainTextLine {
  public:
    // Nothing when the text needs a layout: a line break or control character, a character past
    // Latin-1 (scripts that need shaping), or one the font lacks.
    static std::optional<PlainTextLine> Make(const QRawFont& font, const QString& text);

    qreal Width() const { return m_width; }
    // Line height without leading, as a single laid-out line has.
    qreal Height() const { return m_run.rawFont().ascent() + m_run.rawFont().descent(); }
    void Draw(QPainter* painter, const QPointF& topLeft) const;

  private:
    QGlyphRun m_run;
    qreal m_width = 0;
};
