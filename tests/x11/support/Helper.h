// A helper program that lives for the whole test and answers its questions: a question is a line
// of JSON on the helper's input, an array of words (["close", "Меню"]); an answer a line of JSON on
// its output, {"answer": [lines]} or {"error": why}. Lines it prints of its own accord,
// {"heard": line}, are kept apart (what a screen reader hears while it listens).
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <optional>

class THelper {
public:
    explicit THelper(const QStringList& command);
    ~THelper();
    THelper(const THelper&) = delete;
    THelper& operator=(const THelper&) = delete;

    // The answer's lines; nothing when the helper answers an error, ends or is silent for
    // `timeoutMs` (then `error` says which). The test's events run meanwhile, so that the helper
    // may ask the test's own program in turn.
    std::optional<QStringList> Ask(const QStringList& question, int timeoutMs = 30000);
    // The same, failing the test when no answer comes.
    QStringList AskOrFail(const QStringList& question);
    // Whether it has heard `line`, or hears it within the time.
    bool Hears(const QString& line, int timeoutMs);

    QStringList heard;
    QString error;

private:
    void ReadLines();

    QProcess process;
    std::optional<QJsonObject> answer;
};
