// GetCursorPos on a real X server while another client moves the pointer over the program's
// windows, between them and outside them, and the hint opening where the pointer rests.
#include "GrimTest.h"
#include "XSession.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Newgame.h"
#include "vcl/Dialogs.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

TPoint AsPoint(QPoint p) { return {p.x(), p.y()}; }

// A player's pointer drifting over the bare desktop: 8 px left and 10 px down a move; every
// position must be read, none taken for the one before.
void DriftOverTheDesktop(QPoint from) {
    for (int move = 1; move <= 8; ++move) {
        const QPoint to = from + move * QPoint(-8, 10);
        XMoveToScreen(to);
        QTRY_COMPARE(GetCursorPos(), AsPoint(to));
    }
}

} // namespace

namespace QTest {
template <> char* toString(const TPoint& p) {
    return qstrdup(qPrintable(QString("(%1, %2)").arg(p.x).arg(p.y)));
}
} // namespace QTest

class PointerOnX : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readingFollowsThePointer_data();
    void readingFollowsThePointer();
    void windowHiddenUnderThePointer();
    void messageBoxClosedOverTheDesktop();
    void hintClickedClosedOverTheDesktop();
    void hintOpensAtTheRestingPointer();

private:
    TTestForm first{{.Caption = "first", .ClientWidth = 200, .ClientHeight = 150}};
    TTestForm second{{.Caption = "second", .ClientWidth = 200, .ClientHeight = 150}};
};

void PointerOnX::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    first.Show();
    second.Show();
    second.Widget()->move(first.Widget()->x() + 300, first.Widget()->y());
    QVERIFY(QTest::qWaitForWindowExposed(first.Widget()));
    QVERIFY(QTest::qWaitForWindowExposed(second.Widget()));
}

void PointerOnX::readingFollowsThePointer_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("offset");
    // In this order: each row starts where the one before left the pointer.
    QTest::newRow("into the first window") << "first" << QPoint(20, 30);
    QTest::newRow("within it") << "first" << QPoint(150, 100);
    QTest::newRow("outside every window") << "" << QPoint(5, 5);
    QTest::newRow("again outside") << "" << QPoint(40, 700);
    QTest::newRow("into the second window") << "second" << QPoint(10, 10);
    QTest::newRow("straight over to the first") << "first" << QPoint(100, 60);
    QTest::newRow("to the screen's corner") << "corner" << QPoint(0, 0);
}

void PointerOnX::readingFollowsThePointer() {
    QFETCH(QString, over);
    QFETCH(QPoint, offset);
    QPoint to = offset;
    if (over == "first") to = first.Widget()->mapToGlobal(offset);
    if (over == "second") to = second.Widget()->mapToGlobal(offset);
    if (over == "corner") to = QGuiApplication::primaryScreen()->geometry().bottomRight();
    XMoveToScreen(to);
    QTRY_COMPARE(GetCursorPos(), AsPoint(to));
    QCOMPARE(GetCursorPos(), AsPoint(QCursor::pos()));
    QTest::qWait(100); // at rest, the reading stays
    QCOMPARE(GetCursorPos(), AsPoint(to));
}

// The pointer stays where it was; the window it was in is gone, so its later moves outside every
// window must still be read.
void PointerOnX::windowHiddenUnderThePointer() {
    const QPoint inside = second.Widget()->mapToGlobal(QPoint(50, 50));
    XMoveToScreen(inside);
    QTRY_COMPARE(GetCursorPos(), AsPoint(inside));
    second.Close();
    QTest::qWait(100);
    QCOMPARE(GetCursorPos(), AsPoint(inside));
    XMoveToScreen(inside + QPoint(7, 3));
    QTRY_COMPARE(GetCursorPos(), AsPoint(inside + QPoint(7, 3)));
    second.Show();
    QVERIFY(QTest::qWaitForWindowExposed(second.Widget()));
}

// OK is clicked where no window of the program lies beneath the box; the box is gone at once.
void PointerOnX::messageBoxClosedOverTheDesktop() {
    QPoint ok;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !ok.isNull()) return;
        box->move(560, 600); // below the test's windows
        QTRY_VERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_COMPARE(box->pos(), QPoint(560, 600));
        QAbstractButton* button = box->button(QMessageBox::Ok);
        ok = button->mapToGlobal(button->rect().center());
        XClick(button);
    });
    answer.start(50);
    ShowMessage("Крути мышкой");
    answer.stop();
    QVERIFY(!ok.isNull());
    QVERIFY(!first.Widget()->geometry().contains(ok) && !second.Widget()->geometry().contains(ok));
    DriftOverTheDesktop(ok);
}

// The hint opens over the bare desktop, and a click closes it there.
void PointerOnX::hintClickedClosedOverTheDesktop() {
    BuildForms();
    const QPoint over(600, 560);
    XMoveToScreen(over);
    QTRY_COMPARE(GetCursorPos(), AsPoint(over));
    hintLines[0] = "Подсказка";
    ShowHintWindow(hintLines, hintColors);
    QVERIFY(QTest::qWaitForWindowExposed(hint->Widget()));
    QCOMPARE(hint->Widget()->pos(), over);
    const QPoint line =
        hint->Label1->Widget()->mapToGlobal(hint->Label1->Widget()->rect().center());
    XClick(hint->Label1->Widget());
    QTRY_VERIFY(!hint->Showing());
    DriftOverTheDesktop(line);
}

// A person's path: onto the elf's radio button of the dialog, where the pointer then rests.
void PointerOnX::hintOpensAtTheRestingPointer() {
    BuildForms();
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowExposed(NGForm->Widget()));
    const QPoint onElf = NGForm->RadioButton3->Widget()->mapToGlobal(QPoint(30, 8));
    XMoveToScreen(onElf - QPoint(0, 3));
    XMoveToScreen(onElf);
    QTRY_COMPARE(hintLines[0], QString("Эльф."));
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
    QCOMPARE(hint->Widget()->pos(), onElf);
    QVERIFY(QTest::qWaitForWindowExposed(hint->Widget()));

    // The hint now lies under the pointer; a move there and back is seen through it too.
    XMoveToScreen(onElf + QPoint(4, 4));
    QTRY_COMPARE(GetCursorPos(), AsPoint(onElf + QPoint(4, 4)));
    hint->Close();
    ClearHint();
    NGForm->Close();
}

GRIM_TEST_MAIN(PointerOnX)
#include "tst_x11_pointer.moc"
