// What the tests share: a main that makes the layer's application object, the layer's seams
// wrapped for a test's scope, building the game's windows, and screenshots; the small fixtures in
// TestFixtures.h.
#pragma once

#include "TestFixtures.h"
#include "game/Main.h"
#include "vcl/Forms.h"
#include "vcl/Mouse.h"

#include <QList>
#include <QStringList>
#include <QTest>

// The body of a test main like QTEST_MAIN's, but with the application object of the game.
template <class TestClass> int RunTests(int argc, char** argv) {
    InitResources();
    TApplication app(argc, argv);
    app.Initialize();
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

// A test main like QTEST_MAIN, but with the application object of the game.
#define GRIM_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv) { return RunTests<TestClass>(argc, argv); }

// Controls go into data tables as TControl*: Qt's meta-types cannot see through to a control's
// widget, which is a protected base.
Q_DECLARE_METATYPE(TControl*)

// Records every message box instead of showing it; each counts as answered with OK.
struct MessageSeam {
    MessageSeam();
    ~MessageSeam();
    QStringList texts;
};

// Records every modal showing; the form is shown without blocking and `during` runs while it
// would be modal.
struct ModalSeam {
    ModalSeam();
    ~ModalSeam();
    QList<TForm*> shown;
    std::function<void(TForm*)> during;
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

// The "Воин" class's attributes on the hero, derived values recalculated, life and mana full:
// maxLife 300, maxMana 80, damage 1-3, speed 22.
void MakeWarrior();

// Creates the seven windows as start-up does, once per test process; the event loop is not run.
void BuildForms();

// Writes the widget's picture to <build>/screenshots/<name>.png and returns the path.
QString SaveScreenshot(QWidget* widget, const QString& name);
