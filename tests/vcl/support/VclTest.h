// What the layer's tests share, and the game's tests on top of them: a main that makes the layer's
// application object, the layer's seams wrapped for a test's scope, steps run while a window is
// modal, a bare form, a spy on the work Qt does, and screenshots. Nothing here knows the game.
#pragma once

#include "vcl/Forms.h"
#include "vcl/Mouse.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// The body of a test main like QTEST_MAIN's, but with the layer's application object.
template <class TestClass> int RunVclTests(int argc, char** argv) {
    TApplication app(argc, argv);
    app.Initialize();
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

// A test main like QTEST_MAIN, but with the layer's application object.
#define VCL_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char** argv) { return RunVclTests<TestClass>(argc, argv); }

// Controls go into data tables as TControl*: Qt's meta-types cannot see through to a control's
// widget, which is a protected base.
Q_DECLARE_METATYPE(TControl*)

// Records every message box instead of showing it; each counts as answered with OK.
struct MessageSeam {
    MessageSeam();
    ~MessageSeam();
    QStringList texts;
};

// Records every modal showing; the form is shown without blocking.
struct ModalSeam {
    ModalSeam();
    ~ModalSeam();
    QList<TForm*> shown;
};

// Replaces the random generator: returns `values` in order and records each n asked for.
// Asking for more values than scripted fails the test.
struct ScriptedRandom {
    explicit ScriptedRandom(QList<int> values);
    ~ScriptedRandom();
    QList<int> values;
    QList<int> asked;
};

// Replaces the cursor: GetCursorPos returns the scripted readings in order, then `at`; `reads`
// counts every reading.
struct CursorSeam {
    CursorSeam();
    ~CursorSeam();
    TPoint at;
    QList<TPoint> readings;
    int reads = 0;
};

// Runs `steps` inside the next modal loop, once its window (`window`, or any when none is named:
// a message box) is the modal one and active, as a player meets it; the steps are given it. If
// they fail the test, the window is closed so that the loop ends. Waits only while this lives.
class WhenModal {
public:
    WhenModal(const QWidget* window, std::function<void(QWidget* modal)> steps);
    explicit WhenModal(std::function<void(QWidget* modal)> steps)
        : WhenModal(nullptr, std::move(steps)) {}

private:
    QTimer poll;
};

// A bare form of the layer ("test", 300 x 200 unless the description says otherwise) that records
// what it hears: clicks on its free area, the keys it holds, and each time one of its controls
// takes the keyboard from it. A test that binds a handler itself replaces the record.
class TTestForm : public TForm {
public:
    explicit TTestForm(const TFormProps& p = {
                           .Caption = "test", .ClientWidth = 300, .ClientHeight = 200});
    using TForm::Event;

    int clicks = 0;
    QList<WORD> keys;
    int keysTaken = 0;
};

// Counts the paint events, and the resizes and layout requests, of the widgets it watches.
struct WorkSpy : QObject {
    int paints = 0;
    int geometry = 0;
    int Work() const { return paints + geometry; }
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Writes the widget's picture to <build>/screenshots/<name>.png and returns the path.
QString SaveScreenshot(QWidget* widget, const QString& name);
