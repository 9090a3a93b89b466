// The choice of window system before the application starts, in the game's words, and the game
// started where no display can be reached. Runs without any display; the real X server and compositor cases are in
// wayland/sessions.sh.
#include "GrimTest.h"

#include "game/Main.h"
#include "vcl/Platform.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace {

// A socket that accepts connections where a compositor's would be; one that answers ends the
// round trip of every client (wl_display.sync) with the callback's done event, one that does not
// answer is a stuck compositor.
class ListeningSocket {
public:
    enum Answer { Answers, NeverAnswers };
    // A listening Unix socket lets clients connect before anyone accepts them, so with
    // NeverAnswers they connect and then wait in vain. The thread starts last, when all members it
    // uses are ready.
    ListeningSocket(const QByteArray& path, Answer answer) : fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address supplies the terminating null, so the path must be shorter than
        // sun_path.
        std::memcpy(address.sun_path, path.constData(), path.size());
        listening = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    listen(fd, 4) == 0;
        if (listening && answer == Answers) answering = std::thread([this] { AnswerClients(); });
    }
    ~ListeningSocket() {
        // On Linux this wakes a thread waiting in accept, which then fails and ends the loop.
        // Closing comes after the join, so the thread never uses a descriptor number that was
        // given away again.
        shutdown(fd, SHUT_RDWR);
        if (answering.joinable()) answering.join();
        close(fd);
    }
    // Tells the owner whether bind and listen worked, as the constructor itself reports nothing.
    bool listening = false;

private:
    void AnswerClients() {
        // Closing the client is the loop's own step, so `continue` closes it as well. Clients are
        // served one after another.
        for (int client; (client = accept(fd, nullptr, nullptr)) >= 0; close(client)) {
            quint32 sync[3];
            // A sync request is three 32-bit words: object, size with opcode, and the id of the
            // new callback. MSG_WAITALL joins a request that arrives in pieces; fewer than 12
            // bytes mean that the client left or the read failed.
            if (recv(client, sync, sizeof sync, MSG_WAITALL) != ssize_t(sizeof sync)) continue;
            // The event is addressed to the callback id from the request. Its second word holds
            // the length, 12 bytes, in the upper half and opcode 0 for done in the lower; the last
            // word is the event's data.
            const quint32 done[] = {sync[2], 12u << 16, 1};
            // Without MSG_NOSIGNAL, a client that has already gone would end the whole test with
            // SIGPIPE.
            send(client, done, sizeof done, MSG_NOSIGNAL);
        }
    }

    int fd;
    std::thread answering;
};

// An X display number that no server on this machine answers, above those that private X
// servers of other tests (which take the lowest free numbers, or count up from 99) may take
// meanwhile.
QString GoneXDisplay() {
    int n = 600;
    // An X server keeps its socket under this name, so a number without the file is free: if X600
    // exists, the result is ":601".
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return QString(":%1").arg(n);
}

} // namespace

class WindowSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void gameWithoutDisplayStopsWithOneLine_data();
    void gameWithoutDisplayStopsWithOneLine();

private:
    // "NAME=value" entries, where {runtime}, {default-runtime} and {gone-x} stand for the fixture's
    // folders and display.
    QProcessEnvironment Environment(const QStringList& entries) const;

    // Declared before the sockets and therefore destroyed after them, so the folders outlast the
    // sockets inside.
    QTemporaryDir runtime;
    QTemporaryDir defaultRuntime;
    std::unique_ptr<ListeningSocket> compositor;
    std::unique_ptr<ListeningSocket> defaultCompositor;
    std::unique_ptr<ListeningSocket> stuckCompositor;
    QString goneX;
};

void WindowSystem::initTestCase() {
    const auto listen = [](const QString& path, ListeningSocket::Answer answer) {
        return std::make_unique<ListeningSocket>(QFile::encodeName(path), answer);
    };
    compositor = listen(runtime.filePath("grim-wl"), ListeningSocket::Answers);
    // wayland-0 is the name clients try when WAYLAND_DISPLAY is unset. It has a folder of its own,
    // so rows that use {runtime} cannot reach it by accident.
    defaultCompositor = listen(defaultRuntime.filePath("wayland-0"), ListeningSocket::Answers);
    stuckCompositor = listen(runtime.filePath("grim-stuck"), ListeningSocket::NeverAnswers);
    QVERIFY(compositor->listening && defaultCompositor->listening && stuckCompositor->listening);
    // Set before the tables are built, because their expected messages contain this number.
    goneX = GoneXDisplay();
}

QProcessEnvironment WindowSystem::Environment(const QStringList& entries) const {
    // Starts empty, so the display of the session running the tests does not leak in.
    QProcessEnvironment env;
    for (QString entry : entries) {
        entry.replace("{runtime}", runtime.path())
            .replace("{default-runtime}", defaultRuntime.path())
            .replace("{gone-x}", goneX);
        // Splits at the first equals sign and leaves later ones in the value. "DISPLAY={gone-x}"
        // becomes DISPLAY with, say, ":600". Each entry needs such a sign.
        const qsizetype equals = entry.indexOf('=');
        env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return env;
}

void WindowSystem::choice_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("failure");
    const QString wayland = "WAYLAND_DISPLAY=grim-wl";
    const QString runtimeDir = "XDG_RUNTIME_DIR={runtime}";
    const QString noDisplay = "Игре нужен графический сеанс, но дисплея нет: ";

    QTest::newRow("no display at all") << QStringList{} << QStringList{} << ""
                                       << noDisplay + "DISPLAY не задан, WAYLAND_DISPLAY не задан.";
    QTest::newRow("X display gone")
        << QStringList{"DISPLAY={gone-x}"} << QStringList{} << ""
        << noDisplay + "DISPLAY=" + goneX + " не отвечает, WAYLAND_DISPLAY не задан.";
    QTest::newRow("compositor gone")
        << QStringList{"WAYLAND_DISPLAY=gone", runtimeDir} << QStringList{} << ""
        << noDisplay + "DISPLAY не задан, WAYLAND_DISPLAY=gone не отвечает.";
    QTest::newRow("compositor stuck")
        << QStringList{"WAYLAND_DISPLAY=grim-stuck", runtimeDir} << QStringList{} << ""
        << noDisplay + "DISPLAY не задан, WAYLAND_DISPLAY=grim-stuck не отвечает.";
    QTest::newRow("values longer than a line shortened")
        << QStringList{"DISPLAY=:" + QString(60, 'x'), "WAYLAND_DISPLAY=gone\nВторая строка",
                       runtimeDir}
        << QStringList{} << ""
        << noDisplay + "DISPLAY=:" + QString(39, 'x') + "… не отвечает, WAYLAND_DISPLAY=gone… не "
                       "отвечает.";
    QTest::newRow("Wayland alone") << QStringList{wayland, runtimeDir} << QStringList{} << "wayland"
                                   << "";
    QTest::newRow("Wayland beside a gone X display")
        << QStringList{wayland, runtimeDir, "DISPLAY={gone-x}", "XDG_SESSION_TYPE=wayland"}
        << QStringList{} << "wayland"
        << "";
    QTest::newRow("Wayland's default socket")
        << QStringList{"XDG_RUNTIME_DIR={default-runtime}"} << QStringList{} << "wayland"
        << "";
    QTest::newRow("Wayland socket by path")
        << QStringList{"WAYLAND_DISPLAY={runtime}/grim-wl"} << QStringList{} << "wayland"
        << "";
    QTest::newRow("offscreen named")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << ""
        << "";
    QTest::newRow("Wayland named and reachable")
        << QStringList{"QT_QPA_PLATFORM=wayland", wayland, runtimeDir} << QStringList{} << ""
        << "";
    QTest::newRow("named list that ends in offscreen")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb;offscreen"} << QStringList{} << ""
        << "";
    QTest::newRow("xcb named, only Wayland there")
        << QStringList{"QT_QPA_PLATFORM=xcb", wayland, runtimeDir} << QStringList{} << ""
        << noDisplay + "DISPLAY не задан.";
    QTest::newRow("named list, nothing there")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb"} << QStringList{} << ""
        << noDisplay + "WAYLAND_DISPLAY не задан, DISPLAY не задан.";
    // As on a machine without Qt's Wayland plugin: the display is what is missing.
    QTest::newRow("Wayland platform not installed, no display")
        << QStringList{"QT_QPA_PLATFORM=wayland-grim"} << QStringList{} << ""
        << noDisplay + "WAYLAND_DISPLAY не задан.";
    QTest::newRow("-platform argument")
        << QStringList{} << QStringList{"grimhollow", "-platform", "offscreen"} << ""
        << "";
    QTest::newRow("--platform argument over the variable")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"grimhollow", "--platform", "minimal"}
        << ""
        << "";
    QTest::newRow("argument over the variable, nothing there")
        << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"grimhollow", "-platform", "xcb"}
        << "" << noDisplay + "DISPLAY не задан.";
}

void WindowSystem::choice() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, failure);
    const QProcessEnvironment env = Environment(environment);
    // A row that expects no answer waits a short limit instead of the program's; where a server
    // answers, the program's own, so that a busy machine's late answer is not taken for none.
    const std::chrono::milliseconds limit =
        failure.contains("не отвечает") ? std::chrono::milliseconds(100) : kDisplayAnswerLimit;
    const TWindowSystemChoice choice = ChooseWindowSystem(
        [&](const char* name) { return env.value(name).toLocal8Bit(); }, arguments, limit);
    QCOMPARE(QString(choice.platform), platform);
    QCOMPARE(choice.failures.isEmpty() ? QString() : NoDisplayMessage(choice.failures), failure);
}

void WindowSystem::gameWithoutDisplayStopsWithOneLine_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("line");
    QTest::newRow("environment cleared")
        << QStringList{}
        << "Игре нужен графический сеанс, но дисплея нет: DISPLAY не задан, WAYLAND_DISPLAY не "
           "задан.";
    QTest::newRow("X display gone")
        << QStringList{"DISPLAY={gone-x}"}
        << "Игре нужен графический сеанс, но дисплея нет: DISPLAY=" + goneX +
               " не отвечает, WAYLAND_DISPLAY не задан.";
}

void WindowSystem::gameWithoutDisplayStopsWithOneLine() {
    QFETCH(QStringList, environment);
    QFETCH(QString, line);
    QProcess game;
    QProcessEnvironment env = Environment(environment);
    // Only what the sanitizer build needs to judge the run.
    for (const char* sanitizer : {"LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(sanitizer))
            env.insert(sanitizer, qEnvironmentVariable(sanitizer));
    game.setProcessEnvironment(env);
    game.start(GRIM_GAME, {});
    // Also fails if the program could not be started or keeps running, for instance because it
    // found a display after all.
    QVERIFY(game.waitForFinished(30000));
    // Checked first, because an exit code has meaning only after a normal exit.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    // Compares all of the error output, so an extra warning from a library fails the test as well.
    QCOMPARE(QString::fromUtf8(game.readAllStandardError()), line + '\n');
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
}

GRIM_TEST_MAIN(WindowSystem)
#include "tst_window_system.moc"
