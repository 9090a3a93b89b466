/*
 * Builds whole BMP files in memory, little-endian headers first, then the palette and pixel bytes
 * as the spec holds them. For large pictures the file on disk gets only the headers from that
 * builder and is then grown by the size of its rows, so the pixels are never held in memory.
 */
#include "BmpFiles.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

namespace {

constexpr int kFileHeader = 14, kInfoHeader = 40, kOs2Header = 12;

// Rows are padded to whole 4-byte units: 3 pixels of 24 bits make 72, (72 + 31) / 32 is 3, so 12
// bytes.
qint64 RowBytes(const TBmpSpec& spec) { return (qint64(spec.width) * spec.bits + 31) / 32 * 4; }

} // namespace

QByteArray BmpFile(const TBmpSpec& spec) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 pixelsAt =
        kFileHeader + (spec.os2 ? kOs2Header : kInfoHeader) + quint32(spec.palette.size());
    out.writeRawData("BM", 2);
    out << quint32(pixelsAt + spec.pixels.size()) << quint32(0) << pixelsAt;
    if (spec.os2)
        out << quint32(kOs2Header) << qint16(spec.width) << qint16(spec.height) << quint16(1)
            << spec.bits;
    else
        out << quint32(kInfoHeader) << spec.width << spec.height << quint16(1) << spec.bits
            << spec.compression << quint32(spec.pixels.size()) << qint32(2835) << qint32(2835)
            << quint32(0) << quint32(0);
    out.writeRawData(spec.palette.constData(), int(spec.palette.size()));
    out.writeRawData(spec.pixels.constData(), int(spec.pixels.size()));
    return bytes;
}

QByteArray WhiteRows(const TBmpSpec& spec) {
    return QByteArray(RowBytes(spec) * qAbs(spec.height), char(0xFF));
}

bool WriteBlackBmp(const QString& path, qint32 width, qint32 height, quint16 bits) {
    const TBmpSpec spec{.width = width, .height = height, .bits = bits};
    QFile file(path);
    // QFile::resize fills what it adds with zero bytes.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(BmpFile(spec)) > 0 &&
           file.resize(file.size() + RowBytes(spec) * qAbs(height));
}
