// Loading the hero's sprites at start-up: where they are looked up, and a start refused when one
// of them cannot be read.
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
enum class Spoil { Remove, Overwrite, MakeFifo, LinkToZeros, MakeDirectory, GrowSparse };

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
        QFAIL("Windows has no named pipes in its folders and no /dev/zero");
#else
    case Spoil::MakeFifo:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Spoil::LinkToZeros:
        QVERIFY(QFile::link("/dev/zero", path));
        break;
#endif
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
    // Left out: named pipes in a folder and /dev/zero are POSIX's. Windows opens no folder as a
    // file.
    QTest::newRow("directory") << Spoil::MakeDirectory << QByteArray() << "не открывается";
#else
    // Opening a pipe with no writer, or reading a device that never ends, would hang the start.
    QTest::newRow("named pipe") << Spoil::MakeFifo << QByteArray() << "не обычный файл";
    QTest::newRow("link to /dev/zero") << Spoil::LinkToZeros << QByteArray() << "не обычный файл";
    QTest::newRow("directory") << Spoil::MakeDirectory << QByteArray() << "не обычный файл";
#endif
    QTest::newRow("larger than any BMP") << Spoil::GrowSparse << QByteArray() << "больше";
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
    QVERIFY2(spriteLoadFailure.contains("«" + broken + "»"), qPrintable(spriteLoadFailure));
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
