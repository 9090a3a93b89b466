/*
 * An event filter on the application object catches the first window paint and hands over to a
 * callback, which may later print screen positions through the second function.
 */
#include "Probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

// The benchmark subtracts its own reading of this system-wide clock, so both processes must use
// the same one.
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Waits for the first paint event of a window; its children paint and the backing store is
// flushed before the next pass of the event loop, which reports it.
class TFirstPaintWatch : public QObject {
public:
    explicit TFirstPaintWatch(std::function<void()> next) : next(std::move(next)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // Removed at once, so that later paints cannot queue a second report.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                std::printf("painted %lld\n", MonotonicNs());
                // Standard output to a pipe is block-buffered; unflushed, the line would leave the
                // reader waiting.
                std::fflush(stdout);
                next();
                // Only after `next` has returned, since it is a member of this object.
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> next;
};

} // namespace

void ReportFirstPaint(std::function<void()> next) {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new TFirstPaintWatch(std::move(next)));
}

void ReportOpened(const QWidget* window, std::initializer_list<TPlace> places) {
    // An 822 x 609 window gives its client point (816, 603).
    const QPoint rest = window->mapToGlobal(QPoint(window->width() - 6, window->height() - 6));
    std::printf("opened %d %d", rest.x(), rest.y());
    for (const TPlace& place : places) {
        const QPoint at = place.widget->mapToGlobal(place.area.center());
        // Names must hold no spaces: the reader splits the line at them and takes fields in
        // threes.
        std::printf(" %s %d %d", place.name, at.x(), at.y());
    }
    std::printf("\n");
    std::fflush(stdout);
}
