/*
 * Talks to the helper over its pipes: Ask writes a question and polls with WaitFor, while
 * ReadLines sorts what has come into the pending answer or the list of heard lines. Ask and Hears
 * both read, so a line heard during a question is kept for a later Hears.
 */
#include "Helper.h"

#include "Processes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

THelper::THelper(const QStringList& command) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.mid(1));
}

THelper::~THelper() {
    process.closeWriteChannel(); // its input ends: it leaves
    // Served meanwhile: on its way out it may still ask the test's program.
    WaitFor([&] { return process.state() == QProcess::NotRunning; }, 3000);
    Stop(process);
}

void THelper::ReadLines() {
    // A line that has half arrived stays in the buffer until a later poll finds it whole.
    while (process.canReadLine()) {
        const QJsonObject line = QJsonDocument::fromJson(process.readLine()).object();
        if (line.contains("heard"))
            heard << line["heard"].toString();
        else
            answer = line;
    }
}

std::optional<QStringList> THelper::Ask(const QStringList& question, int timeoutMs) {
    // Without this the previous answer would end the wait at once.
    answer.reset();
    process.write(QJsonDocument(QJsonArray::fromStringList(question)).toJson(QJsonDocument::Compact) +
                  '\n');
    const bool answered = WaitFor(
        [&] {
            // Read before the state is looked at, so that an answer printed just before the helper
            // ended still counts.
            ReadLines();
            return answer || process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    const QString asked = question.join(' ');
    if (!answer) {
        error = asked + (answered ? ": the helper ended" : ": no answer in time");
        return std::nullopt;
    }
    if (answer->contains("error")) {
        error = asked + ": " + (*answer)["error"].toString();
        return std::nullopt;
    }
    QStringList lines;
    for (const QJsonValue& line : (*answer)["answer"].toArray())
        lines << line.toString();
    return lines;
}

QStringList THelper::AskOrFail(const QStringList& question) {
    const std::optional<QStringList> lines = Ask(question);
    // qFail marks the test failed but does not leave it: the caller goes on with an empty list.
    if (!lines) QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return lines.value_or(QStringList());
}

bool THelper::Hears(const QString& line, int timeoutMs) {
    return WaitFor(
        [&] {
            ReadLines();
            return heard.contains(line);
        },
        timeoutMs);
}
