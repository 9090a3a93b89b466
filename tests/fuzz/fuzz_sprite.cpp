// Bytes read as a hero's sprite is read, through the bitmap's load-from-file from a file in
// memory, then drawn transparent on a bitmap's canvas as the map draws the hero. With
// GRIM_FUZZ_PIXELS set it prints, for each input, the input's SHA-1 and a hash of the drawn
// pixels (or "refused"), so that two runs with different allocator fill bytes can be compared:
// pixels that depend on memory the decoder never wrote differ between them.
#include "vcl/Graphics.h"

#include <QCryptographicHash>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A file that lives only in memory, rewritten for each input.
int MemoryFile() {
    static const int fd = memfd_create("sprite.bmp", 0);
    return fd;
}

bool Rewrite(int fd, const uint8_t* data, size_t size) {
    if (ftruncate(fd, 0) != 0) return false;
    size_t written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, data + written, size - written, off_t(written));
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

QByteArray Sha1(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray PixelsHash(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)),
                                    picture.width() * picture.depth() / 8));
    return hash.result().toHex();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = MemoryFile();
    if (fd < 0 || !Rewrite(fd, data, size)) std::abort();
    TBitmap sprite;
    sprite.SetTransparent(true);
    sprite.SetTransparentColor(clWhite);
    QByteArray seen = "refused";
    try {
        sprite.LoadFromFile(QString("/proc/self/fd/%1").arg(fd));
        TBitmap map;
        map.SetWidth(64);
        map.SetHeight(64);
        map.Canvas()->Draw(3, 5, &sprite);
        seen = PixelsHash(sprite.Image()) + ' ' + PixelsHash(map.Image());
    } catch (const EInvalidGraphic&) {
    }
    if (std::getenv("GRIM_FUZZ_PIXELS")) {
        const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
        std::printf("%s %s\n", Sha1(input).constData(), seen.constData());
        std::fflush(stdout); // libFuzzer may end the process without flushing
    }
    return 0;
}
