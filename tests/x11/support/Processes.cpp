/*
 * Runs child processes with bounded waits. WaitFor keeps the test's events running; ReadLine, Stop
 * and ToolOutput block in QProcess instead, so a child that needs an answer from this program has
 * to be waited for with WaitFor.
 */
#include "Processes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // The condition is asked before the deadline, so once even with a timeout of 0. With 120
        // ms it is asked at about 0, 50, 100 and 150 ms, then the wait gives up.
        if (deadline.hasExpired()) return false;
        // Each event served as it comes, not once a sleep is over: a helper asking the test's own
        // program over the bus waits for every answer.
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        // A nested loop leaves deleteLater() calls made outside it pending; this carries them out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString ReadLine(QProcess& process, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.state() != QProcess::NotRunning)
        process.waitForReadyRead(100);
    return QString::fromUtf8(process.readLine()).trimmed();
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

std::optional<QString> ToolOutput(const QString& program, const QStringList& arguments,
                                  QString* failure) {
    QProcess tool;
    tool.start(program, arguments);
    // A tool still running after 10 s is killed as `tool` goes out of scope.
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        if (failure)
            *failure = program + ' ' + arguments.join(' ') + ": " + tool.errorString() + ' ' +
                       QString::fromUtf8(tool.readAllStandardError());
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
