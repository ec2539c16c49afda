#pragma once
// The game's bitmaps straight from BMP bytes: uncompressed 1, 4, 8, 24 and 32 bits per pixel
// with the common info header. Qt's reader asks every image plugin before its own BMP code, so
// reading them that way loads all the plugins at start-up.
#include <QImage>

class QByteArray;

class BmpDecoder {
  public:
    // RGB32; null for other kinds of BMP and for bad input, which is never read out of bounds.
    static QImage Decode(const QByteArray& file);

  private:
    struct Header;
    static QImage DecodePixels(const uchar* file, qsizetype size, const Header& header);
};
