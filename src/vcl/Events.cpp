/*
 * Keeps one program-wide reporter for exceptions that escape handlers, and turns the exception
 * being handled into text.
 */
#include "Events.h"

#include <cstdio>
#include <utility>

namespace {
TExceptionReporter exceptionReporter;
}

TExceptionReporter SetExceptionReporter(TExceptionReporter reporter) {
    return std::exchange(exceptionReporter, std::move(reporter));
}

void ReportHandlerException(const QString& message) {
    if (exceptionReporter)
        exceptionReporter(message);
    else
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

QString CaughtExceptionMessage() {
    try {
        // Rethrows the current exception to sort it by type; with none being handled, this ends
        // the program.
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}
