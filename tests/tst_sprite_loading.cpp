// Loading the hero's sprites at start-up: where they are looked up, and a start refused when one
// of them cannot be read.
#include "BmpFiles.h"
#include "GrimTest.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "vcl/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a player's constructor left in its sprites, taken out so that the bitmaps can be freed
// before anything is compared. Both lists share the index of player::sprites: 1 to 16 match the
// file numbers, and 0 is the entry that no file fills.
struct Loaded {
    QList<QImage> images;
    QList<bool> transparent;
};

// The sprites of a player constructed while the folder is the current directory.
Loaded SpritesLoadedIn(const QString& folder) {
    // The constructor looks for the sprites relative to the current directory, so the folder is
    // switched only around the construction and put back at once, before a later step could depend
    // on it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    const player loaded;
    QDir::setCurrent(previous);
    Loaded result;
    for (TBitmap* sprite : loaded.sprites) {
        result.images << sprite->Image();
        // One flag covers both conditions, transparency being on and white being the transparent
        // colour.
        result.transparent << (sprite->Transparent() && sprite->TransparentColor() == clWhite);
        // The bitmaps are freed here, after their images have been taken out.
        delete sprite;
    }
    return result;
}

// Path of a sprite in the data folder beside the test's executable; headings run from 1 to 16. It
// serves both as the source for copies and as the reference for comparisons.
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

// Replaces the whole content of a file, creating it if need be. The file is closed when the
// function returns, so the bytes are written out before a caller loads it. QVERIFY contains a bare
// return, so a helper using it must return void.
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

// Puts the chosen obstacle in place of a sprite. `content` matters only for Spoil::Overwrite.
void SpoilFile(const QString& path, Spoil how, const QByteArray& content) {
    // A pipe, a link or a folder cannot be created under a name that is taken, so the copy goes
    // first. Overwrite truncates the file itself and needs no removal.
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
        // The target is the bare file name, which is resolved in the link's own folder and so
        // leads back to the link.
        QVERIFY(QFile::link(QFileInfo(path).fileName(), path));
        break;
#endif
    case Spoil::BeyondQtsLimit:
        // One row above the 8192 x 4096 that wholePicturesLoad accepts. Its pixels take 8192 *
        // 4097 * 4 = 134250496 bytes, still under the 129 MiB of GrowSparse, so the refusal here
        // must come from the dimensions and not from the file size.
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

// Runs a function and returns what it wrote to standard error. It works on the descriptor, so
// output made through stdio and output written directly are both caught. If no temporary file can
// be opened, `run` is not called at all.
QByteArray StandardErrorOf(const std::function<void()>& run) {
    QTemporaryFile capture;
    if (!capture.open()) return "cannot capture";
    // Text buffered earlier must go to the real stream before the switch, or it would end up in
    // the capture.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    run();
    // The same in reverse: buffered output of `run` has to reach the capture before the old
    // descriptor returns.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file position with the capture, which now stands at the
    // end of the written text.
    capture.seek(0);
    return capture.readAll();
}

// Sixteen colours told apart from one another, as a BMP palette of 256 (the header counts none).
QRgb PaletteColour(int index) { return qRgb(16 * index, 255 - 16 * index, 8 * index); }

QByteArray SixteenColours() {
    QByteArray palette;
    for (int i = 0; i < 16; ++i) {
        const QRgb c = PaletteColour(i);
        // A BMP palette entry stores blue, green, red and a zero byte, the reverse of the order in
        // qRgb.
        for (int channel : {qBlue(c), qGreen(c), qRed(c), 0})
            palette += char(channel);
    }
    // Sixteen entries take 64 bytes. The rest is filled with zeros up to 1024, since a header that
    // counts no colours implies the full 256 entries at 8 bits.
    return palette.leftJustified(256 * 4, '\0');
}

// A 6 x 2 picture by the palette indices of its rows, top first, one hex digit a pixel.
QImage Indexed(const char* top, const char* bottom) {
    QImage picture(6, 2, QImage::Format_RGB32);
    // Both strings must hold at least six hex digits, one for each column.
    for (int x = 0; x < 6; ++x) {
        picture.setPixel(x, 0, PaletteColour(QString(top[x]).toInt(nullptr, 16)));
        picture.setPixel(x, 1, PaletteColour(QString(bottom[x]).toInt(nullptr, 16)));
    }
    return picture;
}

// A 6 x 2 picture of 8-bit (RLE8) or 4-bit (RLE4) run lengths, given in hex (spaces skipped).
QByteArray RunLengths(quint16 bits, const char* hex) {
    // The compression code has to agree with the depth: 1 is RLE8 and goes with 8 bits, 2 is RLE4
    // and goes with 4 bits.
    return BmpFile({.width = 6,
                    .height = 2,
                    .bits = bits,
                    .compression = bits == 8 ? 1u : 2u,
                    .palette = SixteenColours(),
                    .pixels = QByteArray::fromHex(hex)});
}

// Bit fields after a 64-byte OS/2 2.x header, the masks of 5-6-5 bits or 8 bits a colour.
TBmpPicture MaskedPicture(quint16 bits) {
    TBmpPicture picture{.bits = bits, .compression = 3, .headerSize = 64};
    picture.masks =
        QByteArray::fromHex(bits == 16 ? "00f80000e00700001f000000" : "0000ff0000ff0000ff000000");
    return picture;
}

QImage Filled(QRgb colour) {
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// QFETCH and addColumn carry values through QVariant, which needs the type registered. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Spoil)

class SpriteLoading : public QObject {
    Q_OBJECT
private slots:
    // The start-up result is saved here because init() clears spriteLoadFailure before the first
    // test runs.
    void initTestCase() { failureAtStart = spriteLoadFailure; }
    // Each row starts without a failure, so a message found later can only come from that row's
    // own loading.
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
    void everyPixelAsDecoded_data();
    void everyPixelAsDecoded();
    void allLoadedStartGoesOn();

private:
    QString failureAtStart;
};

void SpriteLoading::heroLoadsSixteenTransparentSprites() {
    // Tells whether the program's own `hero` loaded its sprites, using the text saved before
    // init() cleared it.
    QCOMPARE(failureAtStart, QString());
    QCOMPARE(hero.spriteFiles.front(), QString("data/player/pl1.bmp"));
    QCOMPARE(hero.spriteFiles.back(), QString("data/player/pl16.bmp"));
    for (int heading = 1; heading <= 16; ++heading) {
        const TBitmap* sprite = hero.sprites[heading];
        QVERIFY(sprite->Transparent());
        QCOMPARE(sprite->TransparentColor(), clWhite);
        // Loaded bitmaps are compared in RGB32, so the reference must be converted too: QImage
        // treats pictures of different formats as unequal.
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
        // Each picture gets a colour of its own, the heading as the red value. One pixel then
        // shows both that the current directory won over the shipped files and that the sprites
        // are in the right order.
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
    // The temporary folder has no data/player, so the lookup falls back to the data folder beside
    // the executable, without reporting a failure.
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
    // The same sprite that unreadableSpriteStopsTheStart spoils, so the truncated rows are cut
    // from a genuine file of that name.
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
    // Thirty bytes end inside the headers: a BMP has 14 bytes of file header followed, in the
    // usual form, by 40 bytes of picture header.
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
    // The rows would take about 4 * 2147483647 * 2147483647 = 1.8e19 bytes, beyond the 9.2e18 a
    // signed 64-bit number holds. A wrapped product could look smaller than the file and let it
    // through. The negative height declares top-down rows.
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
    // BMP rows are padded to a multiple of 4 bytes, so 30 pixels of 8 bits take 32. The missing
    // byte is mere padding, and the picture must still be refused.
    QTest::newRow("palette picture short of one byte")
        << Spoil::Overwrite << wholeGrey.left(wholeGrey.size() - 1) << "обрезан";
    QTest::newRow("offset past the end")
        << Spoil::Overwrite << wholeGrey.left(10) + QByteArray("\xff\xff\x00\x00") + wholeGrey.mid(14)
        << "обрезан";
    // Run lengths that leave pixels unwritten, or read beyond the last byte.
    const std::pair<const char*, QByteArray> cutRunLengths[] = {
        {"RLE8 ending before its last row", RunLengths(8, "0301 000302030400 0001")},
        {"RLE8 run past the file", RunLengths(8, "0301 000302030400 000006")},
        {"RLE8 jump over pixels", RunLengths(8, "00020300 0301 0000 0605 0001")},
        {"RLE4 stream that ends early", RunLengths(4, "0612 0000 0345")},
        {"RLE4 absolute run past the file", RunLengths(4, "0612 0000 00063456")}};
    // The dimensions declared by these files are fine and compressed data has no fixed length, so
    // only following the runs shows the damage. In the RLE4 stream that ends early, for example,
    // the second row gets 3 of its 6 pixels and no end mark.
    for (const auto& [name, file] : cutRunLengths)
        QTest::newRow(name) << Spoil::Overwrite << file << "обрезан или испорчен";
    // The offset counts no masks; Qt reads them after the header and the pixels after them.
    for (quint16 bits : {16, 32}) {
        TBmpPicture masked = MaskedPicture(bits);
        masked.pixels = WhiteRows(masked);
        const QByteArray file = BmpFile(masked);
        // Bytes 10 to 13 hold the offset of the pixels. It is set to 78 = 14 + 64, the end of the
        // header without the 12 bytes of masks, while the pixels really begin at 90. The mid()
        // call then drops the last 12 bytes (14 + 12 = 26), so a check that trusted the offset
        // would find just enough data.
        QTest::addRow("64-byte header with bit fields, %d bits, 12 bytes short", bits)
            << Spoil::Overwrite
            << file.left(10) + QByteArray::fromHex("4e000000") + file.mid(14, file.size() - 26)
            << "обрезан или испорчен";
    }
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
    // The largest picture is written straight to the file, while the other kinds are assembled in
    // memory.
    if (kind == "largest") {
        QVERIFY(WriteBlackBmp(path, width, height, 32));
    } else {
        // A negative height in the header means that the top row is stored first. The loaded
        // bitmap must still report a positive height.
        TBmpPicture picture{.height = kind == "top-down" ? -height : height, .os2 = kind == "os2"};
        if (kind == "palette") {
            picture.bits = 8;
            // Entry i is the grey of value i, so index 255 is the white that the corner pixel is
            // compared with.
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

// Pictures whose every pixel the decoder writes, compared pixel by pixel.
void SpriteLoading::everyPixelAsDecoded_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");
    // Runs of one colour, absolute runs with their padding, ends of rows and of the picture.
    QTest::newRow("RLE8") << RunLengths(8, "0301 000302030400 0000 0605 0001")
                          << Indexed("555555", "111234");
    // In RLE4 a run alternates between two indices, so six pixels of 1 and 2 come out as "121212".
    // The six absolute indices fill 3 bytes, and a padding byte follows to reach an even length.
    QTest::newRow("RLE4") << RunLengths(4, "0612 0000 0006 345678 00 0001")
                          << Indexed("345678", "121212");
    TBmpPicture red = MaskedPicture(16);
    // No row padding is needed: 30 pixels of 2 bytes are 60 bytes, already a multiple of 4.
    for (int i = 0; i < 30 * 30; ++i)
        red.pixels += QByteArray::fromHex("00f8");
    // A full five-bit red is 31, and the expected value is 31 * 8 = 248, not 255.
    QTest::newRow("64-byte header with bit fields, 16 bits")
        << BmpFile(red) << Filled(qRgb(248, 0, 0));
    TBmpPicture deep = MaskedPicture(32);
    // The bytes are stored lowest first, so they read as 0x00123456, whose three colour bytes are
    // the expected red, green and blue.
    for (int i = 0; i < 30 * 30; ++i)
        deep.pixels += QByteArray::fromHex("56341200");
    QTest::newRow("64-byte header with bit fields, 32 bits")
        << BmpFile(deep) << Filled(qRgb(0x12, 0x34, 0x56));
}

void SpriteLoading::everyPixelAsDecoded() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    Overwrite(path, file);
    TBitmap bitmap;
    // A refusal arrives as an exception. Catching it turns the reason into the test's failure
    // message.
    try {
        bitmap.LoadFromFile(path);
    } catch (const EInvalidGraphic& refused) {
        QFAIL(refused.what());
    }
    QCOMPARE(bitmap.Image(), expected);
}

void SpriteLoading::unreadableSpriteStopsTheStart() {
    QFETCH(Spoil, how);
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    // A full set of good copies comes first, so the spoiled file is the only thing between this
    // folder and a successful load.
    CopyOfTheSprites(dir);
    const QString broken = dir.filePath("data/player/pl7.bmp");
    SpoilFile(broken, how, content);
    Overwrite(dir.filePath("data/player/pl12.bmp"), QByteArray()); // only the first is reported

    // The returned images do not matter here, only the text left in spriteLoadFailure. The shipped
    // sprites do not stand in for a broken or missing file when the current directory has its own
    // data/player, in contrast to ownDataFolderWhenTheCurrentHasNone.
    SpritesLoadedIn(dir.path());
    // The message must name the file by its full path in the platform's own separators, so that
    // the player can find it.
    QVERIFY2(spriteLoadFailure.contains("«" + QDir::toNativeSeparators(broken) + "»"),
             qPrintable(spriteLoadFailure));
    QVERIFY2(spriteLoadFailure.contains(fault), qPrintable(spriteLoadFailure));
    QVERIFY(!spriteLoadFailure.contains("pl12"));

    // Must exist before ReportSpriteFailure is called, since it collects the message texts that
    // are checked below.
    const MessageSeam seam;
    // Starts as the opposite of the expected answer, so the test also fails if the lambda never
    // runs.
    bool stopped = false;
    const QByteArray standardError = StandardErrorOf([&] { stopped = ReportSpriteFailure(); });
    QVERIFY(stopped);
    // The same text goes out exactly once as a message and once to standard error, there with a
    // line feed at the end.
    QCOMPARE(seam.texts, QStringList{spriteLoadFailure});
    QCOMPARE(QString::fromUtf8(standardError), spriteLoadFailure + "\n");
}

// The counterpart of unreadableSpriteStopsTheStart: init() has left spriteLoadFailure empty, so
// the report must return false and stay silent in both places.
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
