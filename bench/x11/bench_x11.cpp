// Start-up, memory, idle, walking and fight cost of the game on a real X server, beside a bare Qt
// program built with the same flags that shows the same windows and runs the same timers, on an X
// server of its own; see the README.
#include "Desktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

struct TOptions {
    int starts = 30;
    int runs = 3;
    int idleSeconds = 10;
    int fightSeconds = 10;
};

enum TFigure { kStart, kPeak, kIdleTown, kIdleMap, kWalking, kFight, kFigures };

struct TProgram {
    QString path;
    QStringList arguments{};
    // For each figure, the samples of each round.
    std::array<std::vector<std::vector<double>>, kFigures> samples{};

    void Add(TFigure figure, int round, double value) {
        auto& rounds = samples[figure];
        if (int(rounds.size()) <= round) rounds.resize(round + 1);
        rounds[round].push_back(value);
    }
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

void Kill(QProcess& process) {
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

void Xdotool(const QStringList& arguments) { QProcess::execute("xdotool", arguments); }

void MoveTo(QPoint at) { Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}); }

void ClickAt(QPoint at) {
    MoveTo(at);
    Xdotool({"click", "1"});
}

// Percent of one core that all the process's threads used while `work` ran.
template <class Work> double CpuPercentDuring(qint64 pid, Work work) {
    const QHash<QString, double> before = CpuNsByThread(pid);
    const long long started = MonotonicNs();
    work();
    const double elapsedNs = double(MonotonicNs() - started);
    return CpuNsSince(before, pid) / elapsedNs * 100;
}

// "opened x y name x y ...": the resting point under "rest" and the places the program named.
QHash<QString, QPoint> Places(const QStringList& fields) {
    QHash<QString, QPoint> places{
        {"rest", QPoint(fields.value(0).toInt(), fields.value(1).toInt())}};
    for (int i = 2; i + 2 < fields.size(); i += 3)
        places[fields[i]] = QPoint(fields[i + 1].toInt(), fields[i + 2].toInt());
    return places;
}

// W held with the server's auto-repeat, along the top edge and back: each leg walks about 130
// pixels, and eight turns to the left face the other way.
void WalkToAndFro() {
    for (int leg = 0; leg < 4; ++leg) {
        Xdotool({"keydown", "w"});
        Sleep(3);
        Xdotool({"keyup", "w"});
        Xdotool({"key", "--delay", "40", "a", "a", "a", "a", "a", "a", "a", "a"});
    }
}

// One whole run: start, open the second window, the peak 5 s later, idle on the town page with
// the cursor resting on the window, idle on the map page, walking on it, then a fight.
bool MeasureRun(TProgram& program, const TOptions& options, int round) {
    QProcess process;
    const auto start = StartMs(process, program);
    const auto opened = start ? AwaitLine(process, "opened") : std::nullopt;
    if (!opened) {
        Kill(process);
        return false;
    }
    const QHash<QString, QPoint> places = Places(*opened);
    const qint64 pid = process.processId();
    const auto idle = [&] { Sleep(options.idleSeconds); };
    Sleep(5);
    program.Add(kPeak, round, PeakMiB(pid));
    MoveTo(places["rest"]);
    Sleep(2);
    program.Add(kIdleTown, round, CpuPercentDuring(pid, idle));
    ClickAt(places["map"]);
    MoveTo(places["rest"]);
    Sleep(2);
    program.Add(kIdleMap, round, CpuPercentDuring(pid, idle));
    ClickAt(places["image"]); // the map takes the keys
    MoveTo(places["rest"]);
    Sleep(1);
    program.Add(kWalking, round, CpuPercentDuring(pid, WalkToAndFro));
    ClickAt(places["fight"]);
    Sleep(1);
    ClickAt(places["start"]);
    MoveTo(places["strike"]);
    Sleep(1);
    const QString clicks = QString::number(options.fightSeconds * 2);
    program.Add(kFight, round, CpuPercentDuring(pid, [&] {
                    Xdotool({"click", "--repeat", clicks, "--delay", "500", "1"});
                }));
    Kill(process);
    return true;
}

bool MeasureStart(TProgram& program, int round) {
    QProcess process;
    const auto start = StartMs(process, program);
    Kill(process);
    if (start) program.Add(kStart, round, *start);
    return start.has_value();
}

std::vector<double> All(const std::vector<std::vector<double>>& rounds) {
    std::vector<double> all;
    for (const auto& round : rounds)
        all.insert(all.end(), round.begin(), round.end());
    return all;
}

// The medians of all samples and the spread of the ratio of the two programs' medians, round by
// round.
void PrintRow(const char* figure, const char* unit, const std::vector<std::vector<double>>& game,
              const std::vector<std::vector<double>>& floor, const char* goal) {
    std::vector<double> ratios;
    for (size_t round = 0; round < std::min(game.size(), floor.size()); ++round)
        if (Median(floor[round]) > 0) ratios.push_back(Median(game[round]) / Median(floor[round]));
    std::sort(ratios.begin(), ratios.end());
    const QString spread = ratios.empty() ? QString("-")
                                          : QString("%1 / %2 / %3")
                                                .arg(ratios.front(), 0, 'f', 2)
                                                .arg(Median(ratios), 0, 'f', 2)
                                                .arg(ratios.back(), 0, 'f', 2);
    // Padded by letters, not bytes: the page names are Cyrillic.
    const QString name = QString("%1 (%2)").arg(figure, unit).leftJustified(38);
    std::printf("%s %9.3f %9.3f   %-20s %s\n", qPrintable(name), Median(All(game)),
                Median(All(floor)), qPrintable(spread), goal);
}

TOptions ParseOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Start-up, memory, idle, walking and fight cost of the game "
                                     "against a bare Qt program, on an X server of its own.");
    parser.addHelpOption();
    const QCommandLineOption starts("starts", "Launches of each program timed to the first paint.",
                                    "n", "30");
    const QCommandLineOption runs("runs", "Whole runs of each program for memory and idle.", "n",
                                  "3");
    const QCommandLineOption idle("idle-seconds", "Seconds of idle measured per page and run.", "s",
                                  "10");
    const QCommandLineOption fight(
        "fight-seconds", "Seconds of the fight, two clicks a second, per run.", "s", "10");
    parser.addOptions({starts, runs, idle, fight});
    parser.process(application);
    return {parser.value(starts).toInt(), parser.value(runs).toInt(), parser.value(idle).toInt(),
            parser.value(fight).toInt()};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const TOptions options = ParseOptions(application);
    // 1024 x 768 and no window manager: the desktop of the figures in the README.
    const TDesktop desktop(nullptr, {1024, 768});
    if (!desktop.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(desktop.failure));
        return 1;
    }
    const QString dir = QCoreApplication::applicationDirPath();
    TProgram game{dir + "/bench_x11_game"}, bare{dir + "/bench_x11_bare"};
    // The floor of the game's start: the same bare program making seven windows of the game's
    // kinds of controls before its event loop, as the game must.
    TProgram sevenWindows{dir + "/bench_x11_bare", {"--seven-windows"}};
    for (int i = 0; i < options.starts; ++i)
        for (TProgram* program : {&game, &bare, &sevenWindows})
            if (!MeasureStart(*program, i % options.runs)) return 1;
    for (int round = 0; round < options.runs; ++round)
        for (TProgram* program : {&game, &bare})
            if (!MeasureRun(*program, options, round)) return 1;

    std::printf("%d starts and %d runs, idle over %d s a page, a fight of %d s; medians, and the "
                "ratio game / bare round by round (min / median / max)\n",
                options.starts, options.runs, options.idleSeconds, options.fightSeconds);
    std::printf("%-38s %9s %9s   %-20s %s\n", "figure", "game", "bare", "ratio", "goal");
    const auto row = [&](const char* figure, const char* unit, TFigure which, const char* goal) {
        PrintRow(figure, unit, game.samples[which], bare.samples[which], goal);
    };
    row("start to first painted window", "ms", kStart, "<= 1.2x");
    PrintRow("  floor: bare with seven windows", "ms", sevenWindows.samples[kStart],
             bare.samples[kStart], "");
    row("peak memory 5 s after opening", "MiB", kPeak, "<= 1.1x");
    row("idle, page \"Город\"", "% of a core", kIdleTown, "<= 1.3x");
    row("idle, page \"Карта\"", "% of a core", kIdleMap, "<= 1.3x");
    row("walking, W held", "% of a core", kWalking, "<= 1.5x");
    row("fight, 2 clicks a second", "% of a core", kFight, "<= 1.5x");
    return 0;
}
