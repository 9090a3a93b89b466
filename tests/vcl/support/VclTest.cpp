/*
 * Puts a test's own code behind the layer's hooks for as long as an object lives. Each seam sets
 * its hook when made and an empty one when destroyed; it does not put an earlier hook back, so two
 * seams of one kind must not overlap. The hooks hold `this`, so a seam must stay where it was
 * made.
 */
#include "VclTest.h"

#include "vcl/Dialogs.h"
#include "vcl/System.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QSaveFile>

MessageSeam::MessageSeam() {
    SetMessageHook([this](const QString& text) { texts << text; });
}
MessageSeam::~MessageSeam() { SetMessageHook({}); }

ModalSeam::ModalSeam() {
    SetModalHook([this](TForm* form) { shown << form; });
}
ModalSeam::~ModalSeam() { SetModalHook({}); }

ScriptedRandom::ScriptedRandom(QList<int> scripted) : values(std::move(scripted)) {
    SetRandomSource([this](int n) {
        asked << n;
        if (values.isEmpty()) {
            // qFail marks the test failed but does not leave the function, so a number must still
            // be returned.
            QTest::qFail("random() asked for more numbers than the test scripted", __FILE__,
                         __LINE__);
            return 0;
        }
        return values.takeFirst();
    });
}
ScriptedRandom::~ScriptedRandom() { SetRandomSource({}); }

CursorSeam::CursorSeam() {
    SetCursorSource([this] {
        ++reads;
        return readings.isEmpty() ? at : readings.takeFirst();
    });
}
CursorSeam::~CursorSeam() { SetCursorSource({}); }

WhenModal::WhenModal(const QWidget* window, std::function<void(QWidget*)> steps) {
    QObject::connect(&poll, &QTimer::timeout, [this, window, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (window && modal != window) || !modal->isActiveWindow()) return;
        // Stopped before the steps run: they may spin an event loop themselves, and another tick
        // in it would start them again.
        poll.stop();
        steps(modal);
        if (QTest::currentTestFailed()) modal->close();
    });
    poll.start(10);
}

TTestForm::TTestForm(const TFormProps& p) {
    ApplyForm(p);
    OnClick = [this](TObject*) { ++clicks; };
    OnKeyDown = [this](TObject*, WORD& key, TShiftState) { keys << key; };
    OnKeyboardToControl = [this](TObject*) { ++keysTaken; };
}

bool WorkSpy::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::Paint) ++paints;
    if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) ++geometry;
    // False lets the event go on to the widget, which behaves as if unwatched.
    return false;
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(GRIM_SCREENSHOT_DIR);
    const QString path = QString(GRIM_SCREENSHOT_DIR) + "/" + name + ".png";
    // Written whole, then renamed: the same test run under several window managers side by side
    // writes the same picture.
    QSaveFile file(path);
    // Without commit() QSaveFile drops what was written, so a picture that failed halfway never
    // replaces a good one.
    if (file.open(QIODevice::WriteOnly) && widget->grab().save(&file, "PNG")) file.commit();
    return path;
}
