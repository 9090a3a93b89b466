// The helper programs of the X tests and the X benchmark: run to their end, read line by line,
// stopped, and the one poll that waits for what they bring about.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Whether the condition comes true within the time, asked every 50 ms with the events running.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// The next line a process prints, waiting up to `timeoutMs` for it; empty when none comes.
QString ReadLine(QProcess& process, int timeoutMs = 5000);
// Ends a process: asked first, killed when it does not go.
void Stop(QProcess& process);
// What a tool printed once it has ended well; nothing when it could not run or failed.
std::optional<QString> ToolOutput(const QString& program, const QStringList& arguments,
                                  QString* failure = nullptr);
