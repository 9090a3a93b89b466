// BMP files made byte by byte, for the reader's checks: headers that declare what the file does
// not hold, old OS/2 headers, run lengths.
#pragma once

#include <QByteArray>
#include <QString>

// What a made BMP file declares and holds.
struct TBmpPicture {
    qint32 width = 30;
    qint32 height = 30;
    quint16 bits = 24;
    quint32 compression = 0; // 1 is RLE8, 2 RLE4, 3 bit fields
    bool os2 = false;        // the old 12-byte header, with 16-bit sizes
    // Any other header holds the 40-byte one's fields, then zeros to this size (64: OS/2 2.x).
    quint32 headerSize = 40;
    QByteArray masks{}; // after the header: bit fields' colour masks
    QByteArray palette{};
    QByteArray pixels{};
};

// The file header, the picture's header, masks and palette, then the pixel data as given.
QByteArray BmpFile(const TBmpPicture& picture);
// The bytes of every uncompressed pixel row of the picture, white.
QByteArray WhiteRows(const TBmpPicture& picture);
// A whole uncompressed picture written to `path` without holding its pixels in memory: they are
// black, and the file is sparse.
bool WriteBlackBmp(const QString& path, qint32 width, qint32 height, quint16 bits);
