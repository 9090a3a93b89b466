#include "Graphics.h"
#include "Platform.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cerrno>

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

// Qt decodes a BMP cut short without complaint, leaving the missing rows undefined. An
// uncompressed BMP must hold all its pixel rows after the offset its header gives.
bool HoldsAllPixelRows(const QByteArray& bmp) {
    QDataStream in(bmp);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 magic, planes, bitsPerPixel;
    quint32 fileSize, reserved, pixelsAt, headerSize, compression;
    qint32 width, height;
    constexpr quint32 kInfoHeader = 40, kRgb = 0, kBitFields = 3;
    in >> magic >> fileSize >> reserved >> pixelsAt >> headerSize;
    if (in.status() != QDataStream::Ok) return false;
    if (headerSize < kInfoHeader) return true; // an older header: Qt decides
    in >> width >> height >> planes >> bitsPerPixel >> compression;
    if (in.status() != QDataStream::Ok) return false;
    if (compression != kRgb && compression != kBitFields) return true; // run lengths: Qt decides
    const qint64 rowBytes = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
    return bmp.size() >= pixelsAt + rowBytes * qAbs(qint64(height));
}

bool DecodeBmp(const QByteArray& data, QImage& image) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    image = DecodePicture(&buffer, "bmp");
    return !image.isNull();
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
            throw EInvalidGraphic(QString("нет файла «%1»").arg(fileName));
        return resource.readAll();
    }
    const int fd = OpenToRead(fileName);
    if (fd < 0) {
        if (errno == ENOENT) throw EInvalidGraphic(QString("нет файла «%1»").arg(fileName));
        throw EInvalidGraphic(
            QString("файл «%1» не открывается: %2").arg(fileName, qt_error_string(errno)));
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const qint64 size = RegularFileSize(fd);
    if (size < 0) throw EInvalidGraphic(QString("«%1» не обычный файл").arg(fileName));
    if (size > kMaxBmpBytes)
        throw EInvalidGraphic(
            QString("файл «%1» больше %2 байт: рисунка BMP такого размера не бывает")
                .arg(fileName)
                .arg(kMaxBmpBytes));
    // No more than fstat saw: a small sprite gets a small buffer, and a file that grows meanwhile
    // is not read past it.
    return file.read(size);
}

QImage ReadBmp(const QString& fileName) {
    const QByteArray data = ReadPictureFile(fileName);
    if (data.isEmpty()) throw EInvalidGraphic(QString("файл «%1» пуст").arg(fileName));
    if (!data.startsWith("BM"))
        throw EInvalidGraphic(QString("файл «%1» не рисунок BMP").arg(fileName));
    QImage image;
    if (!HoldsAllPixelRows(data) || !DecodeBmp(data, image))
        throw EInvalidGraphic(QString("рисунок BMP «%1» обрезан или испорчен").arg(fileName));
    return image.convertToFormat(QImage::Format_RGB32);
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
    image = ReadBmp(fileName);
    size = image.size();
    Changed();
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
