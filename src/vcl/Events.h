// Firing a control's event handlers, and what becomes of an exception that escapes one.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// Inside a catch block: the message of the exception being handled, empty when it is not a
// standard exception.
QString CaughtExceptionMessage();

// Where an exception that escaped a handler is reported. The application installs its exception
// box; with no reporter installed, the message is one line on stderr. Returns the reporter it
// replaces.
using TExceptionReporter = std::function<void(const QString& message)>;
TExceptionReporter SetExceptionReporter(TExceptionReporter reporter);
void ReportHandlerException(const QString& message);

// Runs a handler if one is bound. An exception that escapes it is reported, so that it never
// unwinds through Qt's event delivery, and the event loop goes on.
template <class Handler, class... Args> void Fire(const Handler& handler, Args&&... args) {
    if (!handler) return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        ReportHandlerException(CaughtExceptionMessage());
    }
}
