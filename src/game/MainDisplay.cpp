// What the player reads when the game finds no display it can run on, and on Wayland.
#include "Main.h"

#include <algorithm>

namespace {

// A value the user gave, as a message shows it: one line, and not much of one.
QString Shown(const QByteArray& value) {
    // The value is decoded before it is cut, so the limit counts UTF-16 units, not bytes. The cut
    // falls at the first control character or after 40 units, whichever comes first: "ab", a line
    // feed and "cd" give "ab…", while a value of exactly 40 units stays whole, without the
    // ellipsis.
    constexpr qsizetype kLongest = 40;
    QString shown = QString::fromLocal8Bit(value);
    const auto control = std::find_if(shown.begin(), shown.end(),
                                      [](QChar c) { return c.category() == QChar::Other_Control; });
    const qsizetype end = std::min<qsizetype>(control - shown.begin(), kLongest);
    return end < shown.size() ? shown.left(end) + "…" : shown;
}

// Written as the user would type it: an option and its value apart, a variable joined by "=", so
// DISPLAY with :0 reads DISPLAY=:0.
QString Named(const TNamedDisplay& display) {
    return QString::fromLatin1(display.setting) + (display.option ? " " : "=") +
           Shown(display.name);
}

// One overload for each kind of failure; std::visit does not compile if a kind has none.
struct TReason {
    QString operator()(const TDisplayNotNamed& failure) const {
        return QString::fromLatin1(failure.variable) + " не задан";
    }
    QString operator()(const TDisplaySilent& failure) const {
        return Named(failure.display) + " не отвечает";
    }
    QString operator()(const TDisplayRefuses& failure) const {
        return Named(failure.display) + " не пускает игру: " + Shown(failure.reason);
    }
    QString operator()(const TPlatformMissing& failure) const {
        // All three values go into one arg call: chained calls would also replace a "%2" that came
        // in with an earlier value.
        return QString("платформы Qt «%1» нет среди установленных (%2) в %3")
            .arg(Shown(failure.platform), failure.installed.join(", "),
                 failure.folders.join(", "));
    }
    QString operator()(const TPlatformFails& failure) const {
        return QString("платформа Qt «%1» здесь не запускается").arg(Shown(failure.platform));
    }
};

// Whether the platform itself is wanting, not a display.
bool OfPlatform(const TPlatformFailure& failure) {
    return std::holds_alternative<TPlatformMissing>(failure) ||
           std::holds_alternative<TPlatformFails>(failure);
}

} // namespace

QString NoDisplayMessage(const QList<TPlatformFailure>& failures) {
    QStringList reasons;
    for (const TPlatformFailure& failure : failures) {
        const QString reason = std::visit(TReason(), failure);
        // Compared as finished text, so two failures that read alike appear once, at the first
        // one's place.
        if (!reasons.contains(reason)) reasons << reason;
    }
    // A single platform failure among display failures is enough to choose the first wording.
    const QString lead = std::any_of(failures.begin(), failures.end(), OfPlatform)
                             ? "Игре не запустить графический сеанс: "
                             : "Игре нужен графический сеанс, но дисплея нет: ";
    return lead + reasons.join(", ") + '.';
}

QString WaylandLimitationMessage() {
    return "На Wayland окна подсказок не открываются у курсора. Для этого нужен XWayland: "
           "установите пакет xwayland (или включите Xwayland в настройках композитора), чтобы "
           "был задан DISPLAY, и запускайте игру без QT_QPA_PLATFORM=wayland.";
}
