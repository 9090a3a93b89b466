/*
 * Builds BMP files from a description that is written out as given, so a header may promise pixels
 * that the data lacks. BmpFile puts headers, masks, palette and pixels one after another in
 * little-endian order. The two other functions share RowBytes: one makes white pixel data to put
 * into a description, the other grows a file on disk by the size of the pixels.
 */
#include "BmpFiles.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

namespace {

constexpr int kFileHeader = 14, kInfoHeader = 40, kOs2Header = 12;

// Rows end on a 4-byte boundary: 30 pixels of 24 bits are 720 bits, (720 + 31) / 32 = 23 words, 92
// bytes. The product is 64-bit, so large declared widths do not overflow.
qint64 RowBytes(const TBmpPicture& picture) {
    return (qint64(picture.width) * picture.bits + 31) / 32 * 4;
}

} // namespace

QByteArray BmpFile(const TBmpPicture& picture) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 headerSize = picture.os2 ? kOs2Header : picture.headerSize;
    const quint32 pixelsAt =
        kFileHeader + headerSize + quint32(picture.masks.size() + picture.palette.size());
    out.writeRawData("BM", 2);
    out << quint32(pixelsAt + picture.pixels.size()) << quint32(0) << pixelsAt;
    if (picture.os2)
        out << quint32(kOs2Header) << qint16(picture.width) << qint16(picture.height) << quint16(1)
            << picture.bits;
    else
        out << headerSize << picture.width << picture.height << quint16(1) << picture.bits
            << picture.compression << quint32(picture.pixels.size()) << qint32(2835) << qint32(2835)
            << quint32(0) << quint32(0);
    // A 64-byte header gets 24 zeros here; one of 40 bytes or less, the OS/2 one included, gets
    // none.
    const QByteArray zeros(qMax(0, int(headerSize) - kInfoHeader), '\0');
    out.writeRawData(zeros.constData(), int(zeros.size()));
    out.writeRawData(picture.masks.constData(), int(picture.masks.size()));
    out.writeRawData(picture.palette.constData(), int(picture.palette.size()));
    out.writeRawData(picture.pixels.constData(), int(picture.pixels.size()));
    return bytes;
}

QByteArray WhiteRows(const TBmpPicture& picture) {
    // A negative height has as many rows as the positive one, hence qAbs.
    return QByteArray(RowBytes(picture) * qAbs(picture.height), char(0xFF));
}

bool WriteBlackBmp(const QString& path, qint32 width, qint32 height, quint16 bits) {
    const TBmpPicture picture{.width = width, .height = height, .bits = bits};
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(BmpFile(picture)) > 0 &&
           file.resize(file.size() + RowBytes(picture) * qAbs(height));
}
