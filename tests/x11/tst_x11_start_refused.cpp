// The real program started with displays that never answer, platforms that cannot run, options
// Qt reads itself, and sprite files that are not whole: each start that cannot go on ends with
// status 1 and one line on stderr (and, for a sprite, the same text in a message box), never with
// an abort, a crash, a hang or a sanitizer's report.
#include "BmpFiles.h"
#include "GrimTest.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A server that accepts connections and never answers them: a stuck X server or compositor. A
// path starting with '@' is in the abstract namespace, where libxcb looks first.
class SilentServer {
public:
    explicit SilentServer(const QByteArray& path) : fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        if (path.startsWith('@')) address.sun_path[0] = '\0';
        const socklen_t length = offsetof(sockaddr_un, sun_path) + path.size();
        listening = bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    listen(fd, 16) == 0;
    }
    ~SilentServer() { close(fd); }
    bool listening = false;

private:
    int fd;
};

// What stands in the row's sprite folder in place of the shipped pictures.
enum class Sprites {
    Shipped,
    Overflowing,  // 2147483647 x -2147483647 at 32 bits, 1000 bytes of pixels
    HalfOs2,      // the first half of a whole picture with the old OS/2 header
    CutRle8,      // run-length data that ends inside the picture
    BeyondLimit,  // a whole 8192 x 4097 picture at 32 bits, over Qt's 128 MiB
    Unreadable,   // no read permission
    SymlinkLoop,  // a link to itself
    AllHuge,      // all sixteen whole 8192 x 4096 pictures at 32 bits
};

// How the program is started; ShortAnswerLimit: the game itself, giving a display only a short
// time to answer.
enum class Launch { Plain, MemoryLimited, ShortAnswerLimit };

const QString kSpoiled = "data/player/pl7.bmp";

QString ShippedSprites() { return QDir::currentPath() + "/data/player"; }

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void MakeSprites(const QDir& folder, Sprites sprites) {
    QVERIFY(folder.mkpath("data/player"));
    for (int heading = 1; heading <= 16; ++heading) {
        const QString name = QString("data/player/pl%1.bmp").arg(heading);
        QVERIFY(QFile::copy(ShippedSprites() + name.mid(11), folder.filePath(name)));
    }
    const QString spoiled = folder.filePath(kSpoiled);
    if (sprites != Sprites::Shipped) QVERIFY(QFile::remove(spoiled));
    switch (sprites) {
    case Sprites::Shipped:
        break;
    case Sprites::Overflowing:
        Write(spoiled, BmpFile({.width = 2147483647,
                                .height = -2147483647,
                                .bits = 32,
                                .pixels = QByteArray(1000, '\xFF')}));
        break;
    case Sprites::HalfOs2: {
        TBmpPicture whole{.os2 = true};
        whole.pixels = WhiteRows(whole);
        const QByteArray bytes = BmpFile(whole);
        Write(spoiled, bytes.left(bytes.size() / 2));
        break;
    }
    case Sprites::CutRle8: {
        QByteArray grey;
        for (int i = 0; i < 256; ++i)
            grey += QByteArray(3, char(i)) + '\0';
        QByteArray runs; // ten rows of 30 pixels, each row closed; the other twenty never come
        for (int row = 0; row < 10; ++row)
            runs += QByteArray::fromHex("1e40") + QByteArray::fromHex("0000");
        Write(spoiled, BmpFile({.bits = 8, .compression = 1, .palette = grey, .pixels = runs}));
        break;
    }
    case Sprites::BeyondLimit:
        QVERIFY(WriteBlackBmp(spoiled, 8192, 4097, 32));
        break;
    case Sprites::Unreadable:
        QVERIFY(QFile::copy(ShippedSprites() + "/pl7.bmp", spoiled));
        QVERIFY(QFile::setPermissions(spoiled, {}));
        break;
    case Sprites::SymlinkLoop:
        QVERIFY(QFile::link("pl7.bmp", spoiled));
        break;
    case Sprites::AllHuge:
        QVERIFY(WriteBlackBmp(folder.filePath("huge.bmp"), 8192, 4096, 32));
        for (int heading = 1; heading <= 16; ++heading) {
            const QString name = folder.filePath(QString("data/player/pl%1.bmp").arg(heading));
            QFile::remove(name);
            QVERIFY(QFile::link(folder.filePath("huge.bmp"), name));
        }
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Sprites)
Q_DECLARE_METATYPE(Launch)

class X11StartRefused : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startEndsWithOneLine_data();
    void startEndsWithOneLine();

private:
    // The row's environment: "NAME=value" sets, "NAME" alone unsets; {stuck-x}, {runtime} and
    // {live} stand for the fixture's stuck X display, private runtime folder and the test's own
    // display.
    QProcessEnvironment Environment(const QStringList& changes) const;
    QString Expanded(QString text) const;
    QProcess::ExitStatus RunToEnd(QProcess& game, bool box);

    QTemporaryDir runtime;
    QString stuckX;
    std::unique_ptr<SilentServer> stuckXServer;
    std::unique_ptr<SilentServer> stuckCompositor;
};

void X11StartRefused::initTestCase() {
    QVERIFY(runtime.isValid());
    // A display number no server on this machine uses, in either namespace.
    for (int display = 500; !stuckXServer || !stuckXServer->listening; ++display) {
        if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(display))) continue;
        stuckX = QString(":%1").arg(display);
        stuckXServer = std::make_unique<SilentServer>(
            QString("@/tmp/.X11-unix/X%1").arg(display).toLocal8Bit());
    }
    stuckCompositor =
        std::make_unique<SilentServer>(QFile::encodeName(runtime.filePath("stuck-wayland")));
    QVERIFY(stuckXServer->listening && stuckCompositor->listening);
}

QString X11StartRefused::Expanded(QString text) const {
    return text.replace("{stuck-x}", stuckX)
        .replace("{runtime}", runtime.path())
        .replace("{live}", qEnvironmentVariable("DISPLAY"));
}

QProcessEnvironment X11StartRefused::Environment(const QStringList& changes) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own choice of platform is not the player's.
    env.remove("QT_QPA_PLATFORM");
    for (const QString& change : changes) {
        const qsizetype equals = change.indexOf('=');
        if (equals < 0)
            env.remove(change);
        else
            env.insert(change.left(equals), Expanded(change.mid(equals + 1)));
    }
    return env;
}

void X11StartRefused::startEndsWithOneLine_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Sprites>("sprites");
    QTest::addColumn<Launch>("launch");
    // Part of the one line on stderr; empty where the game starts and shows its menu.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("box");
    const QStringList none;
    const auto display = [&](const char* name, QStringList environment, QStringList arguments,
                             const QString& line, Launch launch = Launch::Plain) {
        QTest::newRow(name) << environment << arguments << Sprites::Shipped << launch << line
                            << false;
    };
    const auto sprite = [&](const char* name, Sprites sprites, Launch launch, const QString& line) {
        QTest::newRow(name) << none << none << sprites << launch << line << true;
    };
    display("X server that never answers", {"DISPLAY={stuck-x}", "WAYLAND_DISPLAY"}, none,
            "DISPLAY={stuck-x} не отвечает", Launch::ShortAnswerLimit);
    display("X server that refuses the program", {"XAUTHORITY=/nonexistent", "WAYLAND_DISPLAY"},
            none, "DISPLAY={live} не пускает игру: Authorization required");
    display("compositor that never answers, no DISPLAY",
            {"DISPLAY", "WAYLAND_DISPLAY=stuck-wayland", "XDG_RUNTIME_DIR={runtime}"}, none,
            "WAYLAND_DISPLAY=stuck-wayland не отвечает", Launch::ShortAnswerLimit);
    display("-display that cannot be reached, DISPLAY live", {"WAYLAND_DISPLAY"},
            {"-display", ":abc"}, "-display :abc не отвечает");
    display("-display live, DISPLAY that cannot be reached", {"DISPLAY=:abc", "WAYLAND_DISPLAY"},
            {"-display", "{live}"}, "");
    display("QT_QPA_PLATFORM=nonesuch", {"QT_QPA_PLATFORM=nonesuch"}, none,
            "платформы Qt «nonesuch» нет среди установленных");
    display("-platform nonesuch", none, {"-platform", "nonesuch"},
            "платформы Qt «nonesuch» нет среди установленных");
    display("-platform linuxfb", none, {"-platform", "linuxfb"},
            "платформа Qt «linuxfb» здесь не запускается");
    display("-platform eglfs", none, {"-platform", "eglfs"},
            "платформа Qt «eglfs» здесь не запускается");
    sprite("size that overflows the rows check", Sprites::Overflowing, Launch::Plain,
           "обрезан или испорчен");
    sprite("sixteen largest pictures, memory limited", Sprites::AllHuge, Launch::MemoryLimited,
           "не хватило памяти на рисунок");
    sprite("half of an OS/2 picture", Sprites::HalfOs2, Launch::Plain, "обрезан или испорчен");
    sprite("RLE8 cut inside its pixels", Sprites::CutRle8, Launch::Plain, "обрезан или испорчен");
    sprite("picture beyond Qt's limit", Sprites::BeyondLimit, Launch::Plain,
           "слишком велик: 8192 x 4097 точек");
    sprite("unreadable sprite", Sprites::Unreadable, Launch::Plain, "нет прав на чтение");
    sprite("symlink loop", Sprites::SymlinkLoop, Launch::Plain,
           "символические ссылки ведут по кругу");
}

// Answers the sprite's message box when one is expected, then waits for the end; a hang is
// killed after a generous limit.
QProcess::ExitStatus X11StartRefused::RunToEnd(QProcess& game, bool box) {
    if (box) {
        const WId shown = XWaitForWindow("Grimhollow", 30000);
        if (!shown) QTest::qFail("no message box titled \"Grimhollow\"", __FILE__, __LINE__);
        else {
            QTest::qWait(200); // painted
            XScreenshot("start_refused_" + QString(QTest::currentDataTag())
                                               .replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
            RunXTool("xdotool", {"windowfocus", "--sync", QString::number(shown)});
            XKey("Return");
        }
    }
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        QTest::qFail("the start hung", __FILE__, __LINE__);
    }
    return game.exitStatus();
}

void X11StartRefused::startEndsWithOneLine() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(Sprites, sprites);
    QFETCH(Launch, launch);
    QFETCH(QString, line);
    QFETCH(bool, box);
    QTemporaryDir folder;
    MakeSprites(QDir(folder.path()), sprites);
    QProcessEnvironment env = Environment(environment);
    QString program = launch == Launch::ShortAnswerLimit ? GRIM_SHORT_ANSWER_LIMIT_GAME
                                                         : GRIM_EXECUTABLE;
    QStringList programArguments;
    for (const QString& argument : arguments)
        programArguments << Expanded(argument);
    if (launch == Launch::MemoryLimited) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer reserves more address space than any limit allows; it fails the large
        // allocations itself, with a warning each, kept out of stderr and read below.
        env.insert("ASAN_OPTIONS", "allocator_may_return_null=1:max_allocation_size_mb=64:"
                                   "log_path=" + folder.filePath("asan"));
#else
        programArguments.prepend(program);
        programArguments.prepend("--as=3000000000");
        program = "prlimit";
#endif
    }
    // As root nothing is unreadable: the program runs without the right to override that.
    if (sprites == Sprites::Unreadable && geteuid() == 0) {
        programArguments.prepend(program);
        programArguments.prepend("--bounding-set=-dac_override,-dac_read_search");
        program = "setpriv";
    }
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder.path());
    game.start(program, programArguments);
    QVERIFY(game.waitForStarted());

    if (line.isEmpty()) {
        const WId menu = XWaitForWindow("Меню", 30000);
        game.kill();
        game.waitForFinished();
        QVERIFY2(menu, "the game did not start");
        QCOMPARE(QString::fromUtf8(game.readAllStandardError()), QString());
        return;
    }
    const QProcess::ExitStatus status = RunToEnd(game, box);
    const QString standardError = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(status == QProcess::NormalExit, qPrintable(standardError));
    QCOMPARE(game.exitCode(), 1);
    QVERIFY2(standardError.endsWith('\n') && standardError.count('\n') == 1,
             qPrintable(standardError));
    QVERIFY2(standardError.contains(Expanded(line)), qPrintable(standardError));
    if (box) QVERIFY(standardError.contains("«" + folder.path() + "/data/player/pl"));
    for (const QFileInfo& log : QDir(folder.path()).entryInfoList({"asan.*"})) {
        QFile file(log.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray& report : file.readAll().trimmed().split('\n'))
            QVERIFY2(report.contains("WARNING: AddressSanitizer failed to allocate"),
                     report.constData());
    }
}

GRIM_TEST_MAIN(X11StartRefused)
#include "tst_x11_start_refused.moc"
