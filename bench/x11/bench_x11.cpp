// Start-up, memory and idle cost of the game on a real X server, beside a bare Qt program built
// with the same flags. Run it inside an X session, e.g. under xvfb-run; see the README.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

struct TOptions {
    int starts = 30;
    int runs = 3;
    int idleSeconds = 10;
};

struct TProgram {
    QString path;
    QStringList arguments{};
    std::vector<double> startMs{}, peakMiB{}, idlePercent{};
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The fields of the next line the program prints that starts with `tag`.
std::optional<QStringList> AwaitLine(QProcess& process, const QString& tag) {
    while (process.canReadLine() || process.waitForReadyRead(10000)) {
        while (process.canReadLine()) {
            const QStringList fields = QString::fromUtf8(process.readLine()).trimmed().split(u' ');
            if (fields.first() == tag) return fields.mid(1);
        }
    }
    std::fprintf(stderr, "%s: no \"%s\" line\n", qPrintable(process.program()), qPrintable(tag));
    return std::nullopt;
}

void Start(QProcess& process, const TProgram& program) {
    // Both programs share one private runtime folder, which Qt wants.
    static const QTemporaryDir runtimeDir;
    process.setProgram(program.path);
    process.setArguments(program.arguments);
    process.setWorkingDirectory(QFileInfo(program.path).absolutePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    if (!environment.contains("XDG_RUNTIME_DIR"))
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
}

void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

// From the process's start to its first painted window.
std::optional<double> StartMs(QProcess& process, const TProgram& program) {
    const long long started = MonotonicNs();
    Start(process, program);
    const auto painted = AwaitLine(process, "painted");
    if (!painted) return std::nullopt;
    return (painted->first().toLongLong() - started) / 1e6;
}

double PeakMiB(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Nanoseconds each of the process's threads has spent on a CPU.
QHash<QString, double> CpuNsByThread(qint64 pid) {
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    QHash<QString, double> used;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + "/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            used[task] = schedstat.readAll().split(' ').first().toDouble();
    }
    return used;
}

// What the threads alive at the end used since `before`; a thread that ended meanwhile is lost.
double CpuNsSince(const QHash<QString, double>& before, qint64 pid) {
    double total = 0;
    const QHash<QString, double> after = CpuNsByThread(pid);
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

void Sleep(double seconds) { QThread::usleep(static_cast<unsigned long>(seconds * 1e6)); }

// One whole run: start, open the second window, the peak 5 s later, then idle with the cursor
// resting on that window.
bool MeasureRun(TProgram& program, const TOptions& options) {
    QProcess process;
    const auto start = StartMs(process, program);
    const auto opened = start ? AwaitLine(process, "opened") : std::nullopt;
    if (!opened) {
        Stop(process);
        return false;
    }
    Sleep(5);
    program.peakMiB.push_back(PeakMiB(process.processId()));
    QProcess::execute("xdotool", {"mousemove", opened->at(0), opened->at(1)});
    Sleep(2);
    const QHash<QString, double> before = CpuNsByThread(process.processId());
    Sleep(options.idleSeconds);
    const double used = CpuNsSince(before, process.processId());
    program.idlePercent.push_back(used / (options.idleSeconds * 1e9) * 100);
    Stop(process);
    return true;
}

bool MeasureStart(TProgram& program) {
    QProcess process;
    const auto start = StartMs(process, program);
    Stop(process);
    if (start) program.startMs.push_back(*start);
    return start.has_value();
}

enum TTarget { kRatio, kAbsolute };

void PrintRow(const char* figure, const char* unit, const std::vector<double>& game,
              const std::vector<double>& bare, TTarget kind, const char* target) {
    const double g = Median(game), b = Median(bare);
    const QString ratio =
        kind == kRatio && b > 0 ? QString::number(g / b, 'f', 2) + 'x' : QString("-");
    std::printf("%-34s %9.3f %9.3f %8s   %s\n", qPrintable(QString("%1 (%2)").arg(figure, unit)), g,
                b, qPrintable(ratio), target);
}

TOptions ParseOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Start-up, memory and idle cost of the game against a bare "
                                     "Qt program, on the X server of $DISPLAY.");
    parser.addHelpOption();
    const QCommandLineOption starts("starts", "Launches of each program timed to the first paint.",
                                    "n", "30");
    const QCommandLineOption runs("runs", "Whole runs of each program for memory and idle.", "n",
                                  "3");
    const QCommandLineOption idle("idle-seconds", "Seconds of idle measured per run.", "s", "10");
    parser.addOptions({starts, runs, idle});
    parser.process(application);
    return {parser.value(starts).toInt(), parser.value(runs).toInt(), parser.value(idle).toInt()};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const TOptions options = ParseOptions(application);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "No X display: run it under xvfb-run (see the README).\n");
        return 1;
    }
    // A desktop's X server always has clients (the window manager, a panel). With none, Xvfb
    // resets itself each time the last program leaves, and every launch would wait out the reset.
    xcb_connection_t* desktop = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(desktop)) {
        std::fprintf(stderr, "The X display %s does not answer.\n", qgetenv("DISPLAY").constData());
        return 1;
    }
    const QString dir = QCoreApplication::applicationDirPath();
    TProgram game{dir + "/bench_x11_game"}, bare{dir + "/bench_x11_bare"};
    // The floor of the game's start: the same bare program making seven windows of the game's
    // kinds of controls before its event loop, as the game must.
    TProgram sevenWindows{dir + "/bench_x11_bare", {"--seven-windows"}};
    for (int i = 0; i < options.starts; ++i)
        for (TProgram* program : {&game, &bare, &sevenWindows})
            if (!MeasureStart(*program)) return 1;
    for (int i = 0; i < options.runs; ++i)
        for (TProgram* program : {&game, &bare})
            if (!MeasureRun(*program, options)) return 1;

    std::printf("medians of %d starts and %d runs, idle over %d s\n", options.starts, options.runs,
                options.idleSeconds);
    std::printf("%-34s %9s %9s %8s   %s\n", "figure", "game", "bare", "ratio", "target");
    PrintRow("start to first painted window", "ms", game.startMs, bare.startMs, kRatio, "<= 1.3x");
    PrintRow("  floor: bare with seven windows", "ms", sevenWindows.startMs, bare.startMs, kRatio,
             "");
    PrintRow("peak memory 5 s after opening", "MiB", game.peakMiB, bare.peakMiB, kRatio, "<= 1.2x");
    PrintRow("CPU while idle", "% of a core", game.idlePercent, bare.idlePercent, kAbsolute,
             "game <= 0.15 %");
    xcb_disconnect(desktop);
    return 0;
}
