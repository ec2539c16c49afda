#pragma once
// Window icons straight from an ICO file's bytes, without Qt's image plugins: asking those for
// one format loads every one of them. Only 32-bit frames (alpha in the pixels) and PNG frames
// are read, and only up to a given size: the sizes a window manager shows.
#include <QIcon>

class QByteArray;

class IconDecoder {
  public:
    // Null when no frame up to largestPixels is readable; bad input is never read out of bounds.
    static QIcon Decode(const QByteArray& file, int largestPixels);

  private:
    static QImage DecodeFrame(const QByteArray& file, quint32 offset, quint32 size);
    static QImage DecodeDib(const uchar* dib, quint32 size);
};
