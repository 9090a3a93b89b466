#include "Graphics.h"
#include "Platform.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cerrno>
#include <new>
#include <vector>

// A child over the whole control that paints the kept frame; clicks and moves pass through it.
class TKeptFrame : public QWidget {
public:
    explicit TKeptFrame(QWidget* control)
        : QWidget(control), frame(control->size(), QImage::Format_RGB32) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(control->rect());
        show();
    }

    QImage frame;
    // Only what was drawn covers the control; the rest still shows the control itself.
    QRegion drawn;

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(this);
        painter.setClipRegion(drawn & e->region());
        painter.drawImage(e->rect().topLeft(), frame, e->rect());
    }
};

namespace {

// What Qt's decoder would take from a BMP without complaint although the picture is not whole, or
// refuses only after a warning of its own.
enum class TBmpFault { None, Damaged, BeyondLimit };

struct TBmpCheck {
    TBmpFault fault = TBmpFault::None;
    qint64 width = 0, height = 0;
};

// Bytes of one row of `width` pixels at `bits` each, 4-byte aligned as in BMP files and in
// QImage; 64 bits hold it for any width a header can declare.
qint64 AlignedRowBytes(qint64 width, int bits) { return (width * bits + 31) / 32 * 4; }

// Whether rows of rowBytes each fit in `available` bytes, without multiplying into an overflow.
bool RowsFit(qint64 rowBytes, qint64 rows, qint64 available) {
    return available >= 0 && rowBytes <= available / rows;
}

// The depth Qt decodes a BMP of these bits per pixel to.
int DecodedDepth(int bitsPerPixel) {
    if (bitsPerPixel == 1) return 1;
    return bitsPerPixel <= 8 ? 8 : 32;
}

constexpr qint32 kOs2Header = 12, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// The fields of a BMP's headers as Qt's decoder reads them: a header of 40, 64, 108 or 124 bytes
// with 32-bit sizes and its compression, any other size as the old OS/2 one, with 16-bit sizes
// and no compression; the same field types, so that a number reads as the same value.
struct TBmpHeader {
    qint32 pixelsAt = 0, headerSize = 0, width = 0, height = 0, compression = 0, colours = 0;
    qint16 planes = 0, bitsPerPixel = 0;
    bool whole = false; // every field there
};

TBmpHeader ReadBmpHeader(const QByteArray& bmp) {
    QDataStream in(bmp);
    in.setByteOrder(QDataStream::LittleEndian);
    TBmpHeader h;
    qint32 unused;
    qint16 magic, reserved;
    in >> magic >> unused >> reserved >> reserved >> h.pixelsAt >> h.headerSize;
    if (h.headerSize == 40 || h.headerSize == 64 || h.headerSize == 108 || h.headerSize == 124) {
        in >> h.width >> h.height >> h.planes >> h.bitsPerPixel >> h.compression >> unused >>
            unused >> unused >> h.colours;
    } else {
        qint16 w, hh;
        in >> w >> hh >> h.planes >> h.bitsPerPixel;
        h.width = w;
        h.height = hh;
    }
    h.whole = in.status() == QDataStream::Ok;
    return h;
}

// Where the decoder starts on the pixels: after the header, the three colour masks of bit fields
// (which headers below 108 bytes hold after them), the palette (3 bytes an entry after the old
// header) and the offset the file header gives.
qint64 PixelsStart(const TBmpHeader& h) {
    qint64 at = 14 + qint64(h.headerSize);
    if (h.headerSize < 108 && h.compression == kBitFields &&
        (h.bitsPerPixel == 16 || h.bitsPerPixel == 32))
        at += 12;
    if (h.bitsPerPixel <= 8)
        at += qint64(h.colours ? h.colours : 1 << h.bitsPerPixel) *
              (h.headerSize == kOs2Header ? 3 : 4);
    return qMax(at, qint64(h.pixelsAt));
}

// Follows Qt's run-length decoder through the stream, writing nothing, and tells whether it writes
// every pixel without reading past the file. The decoder keeps one pointer into the picture's
// rows, bottom row first, and bounds each run by the end of that first row only, so a run may go
// on into the row above; a jump or an early end of a row or of the picture leaves pixels unwritten.
class TRunLengths {
public:
    TRunLengths(const QByteArray& bmp, qint64 from, const TBmpHeader& h)
        : bytes(bmp), at(from), width(h.width), rows(qAbs(qint64(h.height))),
          rowBytes(AlignedRowBytes(h.width, 8)), end((rows - 1) * rowBytes + width),
          nibbles(h.compression == kRle4), written(rows * rowBytes, false) {}

    bool WritesEveryPixel() {
        if (!Decode()) return false;
        for (qint64 row = 0; row < rows; ++row)
            for (qint64 x = 0; x < width; ++x)
                if (!written[row * rowBytes + x]) return false;
        return true;
    }

private:
    bool Next(quint8& byte) {
        if (at >= bytes.size()) return false;
        byte = quint8(bytes[at++]);
        return true;
    }
    qint64 RowStart(qint64 y) const { return (rows - y - 1) * rowBytes; }
    void Write(qint64 count) {
        for (qint64 i = 0; i < count; ++i)
            written[p + i] = true;
        p += count;
    }
    // A run is cut at the end of the bottom row.
    int Bounded(int count) const { return p + count > end ? int(end - p) : count; }
    // Bytes the decoder reads for an absolute run of `count` pixels, its padding included.
    qint64 AbsoluteBytes(int count) const {
        if (!nibbles) return count + (count & 1);
        return (count + 1) / 2 + ((((count & 3) + 1) & 2) == 2 ? 1 : 0);
    }

    // False where the decoder would read a byte the file does not hold.
    bool Decode() {
        qint64 x = 0, y = 0;
        quint8 b;
        p = RowStart(0);
        while (y < rows) {
            if (!Next(b)) return true; // the stream ends; what it wrote is counted
            if (b != 0) {              // a run of one colour (two, alternating, in nibbles)
                quint8 colour;
                if (!Next(colour)) return false;
                const int count = Bounded(b);
                Write(count);
                x += count;
                continue;
            }
            if (!Next(b) || b == 1) return true; // the end of the picture
            if (b == 0) {                        // the end of a row
                x = 0;
                p = RowStart(++y);
            } else if (b == 2) { // a jump
                quint8 dx, dy;
                if (!Next(dx) || !Next(dy)) return false;
                x += dx;
                y += dy;
                if (x >= width) x = width - 1;
                if (y >= rows) y = rows - 1;
                p = RowStart(y) + x;
            } else { // absolute: the pixels as they are
                const int count = Bounded(b);
                const qint64 read = AbsoluteBytes(count);
                if (at + read > bytes.size()) return false;
                at += read;
                Write(count);
                x += count;
            }
        }
        return true;
    }

    const QByteArray& bytes;
    qint64 at;
    const qint64 width, rows, rowBytes, end;
    const bool nibbles;
    std::vector<bool> written;
    qint64 p = 0;
};

// Qt decodes a BMP cut short without complaint, leaving the missing pixels undefined: every pixel
// row must lie in the file after where the decoder starts on them, and run-length data must
// write every pixel from bytes the file holds. Headers Qt refuses are left to it.
TBmpCheck CheckBmp(const QByteArray& bmp, qint64 allocationLimitBytes) {
    const TBmpHeader h = ReadBmpHeader(bmp);
    const qint64 rows = qAbs(qint64(h.height));
    // Qt decodes no more than 16384 x 16384 pixels, and no palette of more than 256 colours.
    if (!h.whole || h.headerSize < 0 || h.pixelsAt < 0 || h.width <= 0 || rows == 0 ||
        h.width * rows > 16384 * 16384 || h.bitsPerPixel <= 0 || h.bitsPerPixel > 32 ||
        (h.bitsPerPixel <= 8 && (h.colours < 0 || h.colours > 256)))
        return {TBmpFault::Damaged};
    if (allocationLimitBytes > 0 && !RowsFit(AlignedRowBytes(h.width, DecodedDepth(h.bitsPerPixel)),
                                             rows, allocationLimitBytes))
        return {TBmpFault::BeyondLimit, h.width, rows};
    const qint64 pixelsStart = PixelsStart(h);
    const bool runLengths = (h.compression == kRle8 && h.bitsPerPixel == 8) ||
                            (h.compression == kRle4 && h.bitsPerPixel == 4);
    if (runLengths) {
        if (pixelsStart > bmp.size() || !TRunLengths(bmp, pixelsStart, h).WritesEveryPixel())
            return {TBmpFault::Damaged};
    } else if (!RowsFit(AlignedRowBytes(h.width, h.bitsPerPixel), rows, bmp.size() - pixelsStart)) {
        return {TBmpFault::Damaged};
    }
    return {};
}

// A file's name as the player's system writes it: "data\player\pl1.bmp" on Windows.
QString Shown(const QString& fileName) {
    return fileName.startsWith(u':') ? fileName : QDir::toNativeSeparators(fileName);
}

bool DecodeBmp(const QByteArray& data, QImage& image) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    image = DecodePicture(&buffer, "bmp");
    return !image.isNull();
}

// The errors a player meets most, in the game's language; the rest in the system's words.
QString SystemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "нет прав на чтение";
    case ENOTDIR:
        return "часть пути не папка";
    case ELOOP:
        return "символические ссылки ведут по кругу";
    case ENXIO:
    case ENODEV:
        return "нет такого устройства";
    default:
        return qt_error_string(error);
    }
}

// Qt decodes no picture above its allocation limit of 128 MiB of pixels, and a 32-bit BMP holds
// its pixels at the 4 bytes each of the decoded picture: the largest BMP Qt loads is 128 MiB plus
// its headers (8192 x 4096 at 32 bits, 134217782 bytes; 5000 x 5000 at 24 bits is 75000054). A
// larger file cannot be a picture, and reading it would only cost time and memory.
constexpr qint64 kMaxBmpBytes = 129 * 1024 * 1024;

// The file's bytes, read only from a regular file no larger than a BMP can be. What is checked is
// what was opened, so a file swapped after the check cannot slip through, and opening never waits
// (a named pipe with no writer would).
QByteArray ReadPictureFile(const QString& fileName) {
    // A picture carried inside the program (a Qt resource) is in memory already.
    if (fileName.startsWith(u':')) {
        QFile resource(fileName);
        if (!resource.open(QIODevice::ReadOnly))
            throw EInvalidGraphic(QString("нет файла «%1»").arg(Shown(fileName)));
        return resource.readAll();
    }
    const int fd = OpenToRead(fileName);
    if (fd < 0) {
        if (errno == ENOENT) throw EInvalidGraphic(QString("нет файла «%1»").arg(Shown(fileName)));
        throw EInvalidGraphic(
            QString("файл «%1» не открывается: %2").arg(Shown(fileName), SystemError(errno)));
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const qint64 size = RegularFileSize(fd);
    if (size < 0) throw EInvalidGraphic(QString("«%1» не обычный файл").arg(Shown(fileName)));
    if (size > kMaxBmpBytes)
        throw EInvalidGraphic(
            QString("файл «%1» больше %2 байт: рисунка BMP такого размера не бывает")
                .arg(Shown(fileName))
                .arg(kMaxBmpBytes));
    // No more than fstat saw: a small sprite gets a small buffer, and a file that grows meanwhile
    // is not read past it.
    return file.read(size);
}

QImage ReadBmp(const QString& fileName) {
    const QByteArray data = ReadPictureFile(fileName);
    if (data.isEmpty()) throw EInvalidGraphic(QString("файл «%1» пуст").arg(Shown(fileName)));
    if (!data.startsWith("BM"))
        throw EInvalidGraphic(QString("файл «%1» не рисунок BMP").arg(Shown(fileName)));
    const TBmpCheck check = CheckBmp(data, qint64(QImageReader::allocationLimit()) << 20);
    if (check.fault == TBmpFault::BeyondLimit)
        throw EInvalidGraphic(QString("рисунок BMP «%1» слишком велик: %2 x %3 точек больше "
                                      "предела в %4 МБ")
                                  .arg(Shown(fileName))
                                  .arg(check.width)
                                  .arg(check.height)
                                  .arg(QImageReader::allocationLimit()));
    QImage image;
    if (check.fault == TBmpFault::Damaged || !DecodeBmp(data, image))
        throw EInvalidGraphic(
            QString("рисунок BMP «%1» обрезан или испорчен").arg(Shown(fileName)));
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull()) throw std::bad_alloc();
    return pixels;
}

} // namespace

QImage DecodePicture(QIODevice* device, const char* format) {
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage WithPixelsLeftOut(const QImage& picture, const QImage& key, QRgb colour) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage keyPixels = key.convertToFormat(QImage::Format_RGB32);
    // Qt gives a null picture where the memory for it runs out.
    if (!picture.isNull() && (result.isNull() || keyPixels.isNull())) throw std::bad_alloc();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* keyLine = reinterpret_cast<const QRgb*>(keyPixels.constScanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (keyLine[x] == colour) line[x] = 0;
    }
    return result;
}

void TCanvas::Draw(int X, int Y, const TBitmap* Graphic) {
    const QRect part = VisiblePart(X, Y, QSize(Graphic->Width(), Graphic->Height()));
    if (!part.isEmpty()) Put(X, Y, Graphic->Drawn(part), part);
}

void TCanvas::Paint(int X, int Y, const QImage& picture) {
    const QRect part = VisiblePart(X, Y, picture.size());
    if (!part.isEmpty()) Put(X, Y, picture, part);
}

QRect TCanvas::VisiblePart(int X, int Y, QSize size) const {
    return (QRect(QPoint(X, Y), size) & QRect(QPoint(0, 0), Extent())).translated(-X, -Y);
}

void TCanvas::Put(int X, int Y, const QImage& picture, const QRect& part) {
    const QRect area = part.translated(X, Y);
    QPainter(&Surface(area)).drawImage(area.topLeft(), picture, part);
    Changed(area);
}

QSize TBitmapCanvas::Extent() const { return owner->size; }

QImage& TBitmapCanvas::Surface(const QRect& area) {
    owner->Hold(area);
    return owner->image;
}

void TBitmapCanvas::Changed(const QRect&) { owner->Changed(); }

void TBitmap::SetTransparent(bool value) {
    transparent = value;
    Changed();
}

void TBitmap::SetTransparentColor(TColor value) {
    transparentColor = value;
    Changed();
}

void TBitmap::LoadFromFile(const QString& fileName) {
    try {
        image = ReadBmp(fileName);
        size = image.size();
        Changed();
    } catch (const std::bad_alloc&) {
        image = masked = QImage();
        size = QSize(0, 0);
        throw EInvalidGraphic(QString("не хватило памяти на рисунок «%1»").arg(Shown(fileName)));
    }
}

void TBitmap::Assign(const TBitmap* Source) {
    if (Source == this) return;
    size = Source->size;
    image = Source->image;
    masked = Source->masked;
    transparent = Source->transparent;
    transparentColor = Source->transparentColor;
}

const QImage& TBitmap::Image() const {
    Hold(QRect(QPoint(0, 0), size));
    return image;
}

const QImage& TBitmap::Drawn(const QRect& area) const {
    Hold(area);
    return transparent ? masked : image;
}

void TBitmap::SetSize(int width, int height) {
    if (QSize(width, height) == size) return;
    size = QSize(width, height);
    // Growing adds only white, which needs no memory yet.
    if (!image.isNull() && !QRect(QPoint(0, 0), size).contains(image.rect()))
        image = size.isEmpty() ? QImage() : image.copy(image.rect() & QRect(QPoint(0, 0), size));
    Changed();
}

void TBitmap::Hold(const QRect& area) const {
    const QSize held =
        image.size().expandedTo(QSize(area.right() + 1, area.bottom() + 1)).boundedTo(size);
    if (held == image.size() || held.isEmpty()) return;
    QImage grown(held, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!image.isNull()) QPainter(&grown).drawImage(0, 0, image);
    image = grown;
    Changed();
}

void TBitmap::Changed() const {
    if (!transparent || image.isNull()) {
        masked = QImage();
        return;
    }
    masked = WithPixelsLeftOut(image, image, ToQColor(transparentColor).rgb());
}

TControlCanvas::TControlCanvas(TControl* control) : frame(new TKeptFrame(control->Widget())) {}

QSize TControlCanvas::Extent() const { return frame->frame.size(); }

QImage& TControlCanvas::Surface(const QRect&) { return frame->frame; }

void TControlCanvas::Changed(const QRect& area) {
    frame->drawn += area;
    frame->update(area);
}
