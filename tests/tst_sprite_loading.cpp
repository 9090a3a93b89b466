// Loading the hero's sprites at start-up: where they are looked up, and a start refused when one
// of them cannot be read.
#include "BmpFiles.h"
#include "GrimTest.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "vcl/System.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Loaded {
    QList<QImage> images;
    QList<bool> transparent;
};

// The sprites of a player constructed while the folder is the current directory.
Loaded SpritesLoadedIn(const QString& folder) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    const player loaded;
    QDir::setCurrent(previous);
    Loaded result;
    for (TBitmap* sprite : loaded.sprites) {
        result.images << sprite->Image();
        result.transparent << (sprite->Transparent() && sprite->TransparentColor() == clWhite);
        delete sprite;
    }
    return result;
}

QString ShippedSprite(int heading) {
    return QFileInfo(ExeName()).absolutePath() + QString("/data/player/pl%1.bmp").arg(heading);
}

// A data/player folder holding copies of the shipped sprites.
void CopyOfTheSprites(const QTemporaryDir& dir) {
    QDir(dir.path()).mkpath("data/player");
    for (int heading = 1; heading <= 16; ++heading)
        QFile::copy(ShippedSprite(heading),
                    dir.filePath(QString("data/player/pl%1.bmp").arg(heading)));
}

void Overwrite(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// How the test spoils a sprite file.
enum class Spoil {
    Remove,
    Overwrite,
    MakeFifo,
    LinkToZeros,
    LinkToItself,
    MakeDirectory,
    GrowSparse,
    BeyondQtsLimit
};

void SpoilFile(const QString& path, Spoil how, const QByteArray& content) {
    if (how != Spoil::Overwrite) QVERIFY(QFile::remove(path));
    switch (how) {
    case Spoil::Remove:
        break;
    case Spoil::Overwrite:
        Overwrite(path, content);
        break;
#ifdef Q_OS_WIN
    case Spoil::MakeFifo:
    case Spoil::LinkToZeros:
    case Spoil::LinkToItself:
        QFAIL("Windows has no named pipes in its folders, no /dev/zero and no symbolic links");
#else
    case Spoil::MakeFifo:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Spoil::LinkToZeros:
        QVERIFY(QFile::link("/dev/zero", path));
        break;
    case Spoil::LinkToItself:
        QVERIFY(QFile::link(QFileInfo(path).fileName(), path));
        break;
#endif
    case Spoil::BeyondQtsLimit:
        QVERIFY(WriteBlackBmp(path, 8192, 4097, 32));
        break;
    case Spoil::MakeDirectory:
        QVERIFY(QDir().mkdir(path));
        break;
    case Spoil::GrowSparse: {
        // Just above the largest BMP that can exist; sparse, so it costs no disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(129 * 1024 * 1024 + 1));
        break;
    }
    }
}

QByteArray StandardErrorOf(const std::function<void()>& run) {
    QTemporaryFile capture;
    if (!capture.open()) return "cannot capture";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}

} // namespace

Q_DECLARE_METATYPE(Spoil)

class SpriteLoading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { failureAtStart = spriteLoadFailure; }
    void init() { spriteLoadFailure.clear(); }
    void heroLoadsSixteenTransparentSprites();
    void currentDirectoryComesFirst();
    void ownDataFolderWhenTheCurrentHasNone();
    void anyFolderNameHoldsTheSprites_data();
    void anyFolderNameHoldsTheSprites();
    void unreadableSpriteStopsTheStart_data();
    void unreadableSpriteStopsTheStart();
    void wholePicturesLoad_data();
    void wholePicturesLoad();
    void allLoadedStartGoesOn();

private:
    QString failureAtStart;
};

void SpriteLoading::heroLoadsSixteenTransparentSprites() {
    QCOMPARE(failureAtStart, QString());
    QCOMPARE(hero.spriteFiles.front(), QString("data/player/pl1.bmp"));
    QCOMPARE(hero.spriteFiles.back(), QString("data/player/pl16.bmp"));
    for (int heading = 1; heading <= 16; ++heading) {
        const TBitmap* sprite = hero.sprites[heading];
        QVERIFY(sprite->Transparent());
        QCOMPARE(sprite->TransparentColor(), clWhite);
        QCOMPARE(sprite->Image(),
                 QImage(ShippedSprite(heading)).convertToFormat(QImage::Format_RGB32));
    }
    QVERIFY(hero.sprites[0]->Transparent());
    QCOMPARE(hero.sprites[0]->TransparentColor(), clWhite);
    QVERIFY(hero.sprites[0]->Empty()); // the image list fills it when its window is created
}

void SpriteLoading::currentDirectoryComesFirst() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("data/player");
    for (int heading = 1; heading <= 16; ++heading) {
        QImage own(30, 30, QImage::Format_RGB32);
        own.fill(qRgb(heading, 0, 0));
        own.save(dir.filePath(QString("data/player/pl%1.bmp").arg(heading)), "BMP");
    }
    const Loaded loaded = SpritesLoadedIn(dir.path());
    QCOMPARE(spriteLoadFailure, QString());
    for (int heading = 1; heading <= 16; ++heading) {
        QCOMPARE(loaded.images[heading].pixel(7, 7), qRgb(heading, 0, 0));
        QVERIFY(loaded.transparent[heading]);
    }
    QVERIFY(loaded.transparent[0]);
}

void SpriteLoading::ownDataFolderWhenTheCurrentHasNone() {
    QTemporaryDir dir;
    const Loaded loaded = SpritesLoadedIn(dir.path());
    QCOMPARE(spriteLoadFailure, QString());
    for (int heading = 1; heading <= 16; ++heading)
        QCOMPARE(loaded.images[heading],
                 QImage(ShippedSprite(heading)).convertToFormat(QImage::Format_RGB32));
}

// A player unzips the game wherever the browser saves: outside ASCII, and on Windows outside the
// code page of the 8-bit file calls.
void SpriteLoading::anyFolderNameHoldsTheSprites_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("ASCII") << "Downloads";
    QTest::newRow("Cyrillic") << "Загрузки";
    QTest::newRow("Cyrillic and Greek") << "Загрузки Λήψεις";
}

void SpriteLoading::anyFolderNameHoldsTheSprites() {
    QFETCH(QString, folder);
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir(folder));
    const QString path = parent.filePath(folder);
    QDir(path).mkpath("data/player");
    for (int heading = 1; heading <= 16; ++heading)
        QVERIFY(QFile::copy(ShippedSprite(heading),
                            path + QString("/data/player/pl%1.bmp").arg(heading)));
    const Loaded loaded = SpritesLoadedIn(path);
    QCOMPARE(spriteLoadFailure, QString());
    for (int heading = 1; heading <= 16; ++heading)
        QCOMPARE(loaded.images[heading],
                 QImage(ShippedSprite(heading)).convertToFormat(QImage::Format_RGB32));
}

void SpriteLoading::unreadableSpriteStopsTheStart_data() {
    QFile shipped(ShippedSprite(7));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray bmp = shipped.readAll();
    QTest::addColumn<Spoil>("how");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing") << Spoil::Remove << QByteArray() << "нет файла";
    QTest::newRow("empty") << Spoil::Overwrite << QByteArray() << "пуст";
    QTest::newRow("not a BMP") << Spoil::Overwrite << QByteArray("GIF89a, or anything else")
                               << "не рисунок BMP";
    QTest::newRow("truncated") << Spoil::Overwrite << bmp.left(bmp.size() - 90) << "обрезан";
    QTest::newRow("header only") << Spoil::Overwrite << bmp.left(30) << "обрезан";
#ifdef Q_OS_WIN
    // Left out: named pipes in a folder, /dev/zero and symbolic links are POSIX's (a link made by
    // Qt on Windows is a shortcut file). Windows opens no folder as a file.
    QTest::newRow("directory") << Spoil::MakeDirectory << QByteArray() << "не открывается";
#else
    // Opening a pipe with no writer, or reading a device that never ends, would hang the start.
    QTest::newRow("named pipe") << Spoil::MakeFifo << QByteArray() << "не обычный файл";
    QTest::newRow("link to /dev/zero") << Spoil::LinkToZeros << QByteArray() << "не обычный файл";
    QTest::newRow("directory") << Spoil::MakeDirectory << QByteArray() << "не обычный файл";
    QTest::newRow("symlink loop") << Spoil::LinkToItself << QByteArray()
                                  << "символические ссылки ведут по кругу";
#endif
    QTest::newRow("larger than any BMP") << Spoil::GrowSparse << QByteArray() << "больше";
    // Sizes whose whole rows would overflow 64 bits, and negative or empty ones.
    const auto declaring = [](qint32 width, qint32 height) {
        return BmpFile({.width = width, .height = height, .bits = 32, .pixels = QByteArray(1000, 0)});
    };
    QTest::newRow("rows that overflow") << Spoil::Overwrite << declaring(2147483647, -2147483647)
                                        << "обрезан или испорчен";
    QTest::newRow("negative width") << Spoil::Overwrite << declaring(-30, 30) << "обрезан";
    QTest::newRow("no rows") << Spoil::Overwrite << declaring(30, 0) << "обрезан";
    TBmpPicture os2{.os2 = true};
    os2.pixels = WhiteRows(os2);
    const QByteArray wholeOs2 = BmpFile(os2);
    QTest::newRow("half of an OS/2 picture")
        << Spoil::Overwrite << wholeOs2.left(wholeOs2.size() / 2) << "обрезан";
    TBmpPicture grey{.bits = 8, .palette = QByteArray(1024, 0x40)};
    grey.pixels = WhiteRows(grey);
    const QByteArray wholeGrey = BmpFile(grey);
    QTest::newRow("palette picture short of one byte")
        << Spoil::Overwrite << wholeGrey.left(wholeGrey.size() - 1) << "обрезан";
    QTest::newRow("offset past the end")
        << Spoil::Overwrite << wholeGrey.left(10) + QByteArray("\xff\xff\x00\x00") + wholeGrey.mid(14)
        << "обрезан";
    QTest::newRow("RLE8") << Spoil::Overwrite
                          << BmpFile({.bits = 8,
                                      .compression = 1,
                                      .palette = QByteArray(1024, 0),
                                      .pixels = QByteArray::fromHex("1e4000001e400001")})
                          << "сжат (RLE)";
    QTest::newRow("beyond Qt's limit")
        << Spoil::BeyondQtsLimit << QByteArray() << "слишком велик: 8192 x 4097 точек";
}

// What the checks must let through: whole pictures of every kind Qt decodes, up to its limit.
void SpriteLoading::wholePicturesLoad_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("OS/2 header, 24 bits") << "os2" << 30 << 30;
    QTest::newRow("palette of 256, 8 bits") << "palette" << 30 << 30;
    QTest::newRow("top-down rows") << "top-down" << 30 << 30;
    QTest::newRow("Qt's largest, 8192 x 4096 at 32 bits") << "largest" << 8192 << 4096;
}

void SpriteLoading::wholePicturesLoad() {
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    if (kind == "largest") {
        QVERIFY(WriteBlackBmp(path, width, height, 32));
    } else {
        TBmpPicture picture{.height = kind == "top-down" ? -height : height, .os2 = kind == "os2"};
        if (kind == "palette") {
            picture.bits = 8;
            for (int i = 0; i < 256; ++i)
                picture.palette += QByteArray(3, char(i)) + '\0';
        }
        picture.pixels = WhiteRows(picture);
        Overwrite(path, BmpFile(picture));
    }
    TBitmap bitmap;
    bitmap.LoadFromFile(path);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(width, height));
    const QRgb expected = kind == "largest" ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    QCOMPARE(bitmap.Image().pixel(width - 1, height - 1), expected);
}

void SpriteLoading::unreadableSpriteStopsTheStart() {
    QFETCH(Spoil, how);
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    CopyOfTheSprites(dir);
    const QString broken = dir.filePath("data/player/pl7.bmp");
    SpoilFile(broken, how, content);
    Overwrite(dir.filePath("data/player/pl12.bmp"), QByteArray()); // only the first is reported

    SpritesLoadedIn(dir.path());
    QVERIFY2(spriteLoadFailure.contains("«" + QDir::toNativeSeparators(broken) + "»"),
             qPrintable(spriteLoadFailure));
    QVERIFY2(spriteLoadFailure.contains(fault), qPrintable(spriteLoadFailure));
    QVERIFY(!spriteLoadFailure.contains("pl12"));

    const MessageSeam seam;
    bool stopped = false;
    const QByteArray standardError = StandardErrorOf([&] { stopped = ReportSpriteFailure(); });
    QVERIFY(stopped);
    QCOMPARE(seam.texts, QStringList{spriteLoadFailure});
    QCOMPARE(QString::fromUtf8(standardError), spriteLoadFailure + "\n");
}

void SpriteLoading::allLoadedStartGoesOn() {
    const MessageSeam seam;
    bool stopped = true;
    const QByteArray standardError = StandardErrorOf([&] { stopped = ReportSpriteFailure(); });
    QVERIFY(!stopped);
    QVERIFY(seam.texts.isEmpty());
    QVERIFY(standardError.isEmpty());
}

GRIM_TEST_MAIN(SpriteLoading)
#include "tst_sprite_loading.moc"
