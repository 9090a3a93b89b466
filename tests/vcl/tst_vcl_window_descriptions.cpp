// How forms and message boxes describe themselves to the window manager: type, owner, frame
// buttons, and where a window larger than the screen is put.
#include "VclTest.h"
#include "vcl/Dialogs.h"

#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

// Builds forms from the few properties Described takes and compares what Qt then reports: window
// type, hints, transient parent and frame position. Type and hints can be read before a form is
// shown, but the transient parent belongs to the native window and the position to the placed
// frame, so those checks follow Show. ShowModal and ShowMessage return only when their window has
// closed, so their checks run in a WhenModal callback set up beforehand. A failed check there
// leaves only the callback, which is why the test itself asks currentTestFailed afterwards.
TFormProps Described(TFormBorderStyle border, bool onTop = false, QSize size = {200, 100}) {
    return {.Caption = "test",
            .ClientWidth = size.width(),
            .ClientHeight = size.height(),
            .BorderStyle = border,
            .StayOnTop = onTop};
}

} // namespace

class VclWindowDescriptions : public QObject {
    Q_OBJECT
private slots:
    void formsAreOrdinaryWindowsOrPopups_data();
    void formsAreOrdinaryWindowsOrPopups();
    void modalFormIsADialogOfTheMainForm();
    void messageBoxBelongsToTheActiveWindow();
    void windowLargerThanTheScreenKeepsItsCornerOnIt_data();
    void windowLargerThanTheScreenKeepsItsCornerOnIt();
};

void VclWindowDescriptions::formsAreOrdinaryWindowsOrPopups_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("unwanted");
    const int buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // An ordinary window needs no special hint, so nothing is wanted here; it only must not lose
    // its frame or go round the window manager.
    QTest::newRow("sizeable") << int(bsSizeable) << false << int(Qt::Window) << 0
                              << int(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    // Title and close box only; never a utility or toolbar window, which some window managers
    // leave out of task lists and Alt+Tab, or keep above everything.
    QTest::newRow("tool window") << int(bsToolWindow) << false << int(Qt::Window)
                                 << int(Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint)
                                 << int(buttons | Qt::WindowStaysOnTopHint |
                                        Qt::BypassWindowManagerHint);
    // Placed and stacked by the program itself, in no task list.
    QTest::newRow("borderless, on top")
        << int(bsNone) << true << int(Qt::Tool)
        << int(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
        << 0;
}

void VclWindowDescriptions::formsAreOrdinaryWindowsOrPopups() {
    QFETCH(int, border);
    QFETCH(bool, onTop);
    QFETCH(int, type);
    QFETCH(int, wanted);
    QFETCH(int, unwanted);
    TTestForm form(Described(TFormBorderStyle(border), onTop));
    // windowType gives the type without the hints, so it can be compared whole. The hints are
    // tested by mask: all the wanted bits must be set and none of the unwanted ones, while others
    // may be either way.
    QCOMPARE(int(form.Widget()->windowType()), type);
    QCOMPARE(int(form.Widget()->windowFlags() & wanted), wanted);
    QCOMPARE(int(form.Widget()->windowFlags() & unwanted), 0);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    // windowHandle is null until the native window exists, so this has to follow Show. A form that
    // is not modal must not be tied to another window, not even the one on top.
    QCOMPARE(form.Widget()->windowHandle()->transientParent(), nullptr);
}

void VclWindowDescriptions::modalFormIsADialogOfTheMainForm() {
    TTestForm menu(Described(bsToolWindow)), dialog(Described(bsSizeable));
    TForm* const mainForm = Application->MainForm;
    Application->MainForm = &menu;
    menu.Show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.Widget()));
    const WhenModal whileModal([&](QWidget* modal) {
        QCOMPARE(modal, dialog.Widget());
        QCOMPARE(dialog.Widget()->windowType(), Qt::Dialog);
        // The owner must be the main form's native window, which is why the menu is shown before
        // the dialog opens.
        QCOMPARE(dialog.Widget()->windowHandle()->transientParent(), menu.Widget()->windowHandle());
        modal->close();
    });
    dialog.ShowModal();
    // Put back before the checks below, which leave the test when they fail: the menu is a local
    // object and must not stay the main form after it.
    Application->MainForm = mainForm;
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(dialog.Showing(), false);
}

void VclWindowDescriptions::messageBoxBelongsToTheActiveWindow() {
    TTestForm window(Described(bsSizeable));
    window.Show();
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
    const WhenModal whileModal([&](QWidget* modal) {
        // The cast gives null for another kind of widget, so this makes sure the callback got the
        // message box.
        QVERIFY(qobject_cast<QMessageBox*>(modal));
        QCOMPARE(modal->windowHandle()->transientParent(), window.Widget()->windowHandle());
        QCOMPARE(modal->windowType(), Qt::Dialog);
        QVERIFY(modal->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!(modal->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        modal->close();
    });
    // Blocks until the callback above has closed the box.
    ShowMessage("Сохраненок нету - грузить нечего!");
    QVERIFY(!QTest::currentTestFailed());
}

void VclWindowDescriptions::windowLargerThanTheScreenKeepsItsCornerOnIt_data() {
    // The rows are worked out from the real screen. With an available area of 1920 x 1040, "wider"
    // is 1950 x 100 and "both" is 3840 x 2080. These are client sizes, so a frame only adds to
    // them.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("widerThanTheScreen");
    QTest::addColumn<bool>("tallerThanTheScreen");
    QTest::newRow("fits") << QSize(200, 100) << false << false;
    QTest::newRow("wider") << QSize(area.width() + 30, 100) << true << false;
    QTest::newRow("taller") << QSize(200, area.height() + 30) << false << true;
    QTest::newRow("both") << area.size() * 2 << true << true;
}

// Centred in each direction where it fits, from the screen's left or top edge where it does not.
void VclWindowDescriptions::windowLargerThanTheScreenKeepsItsCornerOnIt() {
    QFETCH(QSize, size);
    QFETCH(bool, widerThanTheScreen);
    QFETCH(bool, tallerThanTheScreen);
    TTestForm form(Described(bsSizeable, false, size));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Includes the title bar and borders, so it is the frame's corner, not the client area's, that
    // must be on the screen.
    const QRect frame = form.Widget()->frameGeometry();
    // The two directions are judged apart: the "wider" row starts at the left edge but is still
    // centred vertically. Centres are whole pixels, so an odd difference in size can move them by
    // one, which the tolerance allows.
    if (widerThanTheScreen)
        QCOMPARE(frame.left(), area.left());
    else
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
    if (tallerThanTheScreen)
        QCOMPARE(frame.top(), area.top());
    else
        QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
}

VCL_TEST_MAIN(VclWindowDescriptions)
#include "tst_vcl_window_descriptions.moc"
