// Where forms appear, and which of them takes input and the keyboard, on real windows.
#include "GrimTest.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

const TFormProps centred{.Caption = "test", .ClientWidth = 200, .ClientHeight = 100};
const TFormProps designed{
    .Caption = "test", .ClientWidth = 200, .ClientHeight = 100, .Position = poDesigned};

} // namespace

// Uses real windows, so a test waits until a window is exposed or active before it clicks or goes
// on; both happen some time after Show.
class VclForms : public QObject {
    Q_OBJECT
private slots:
    void firstShowingCentresUnlessDesigned();
    void formShownOverAModalOneTakesClicks();
    void closingTheActiveFormHandsTheKeyboardBack();
};

void VclForms::firstShowingCentresUnlessDesigned() {
    TTestForm atCentre{centred};
    TTestForm atItsPlace{designed};
    // Both start from the same place, so the first showing alone accounts for where each ends up.
    atCentre.move(5, 6);
    atItsPlace.move(5, 6);
    atCentre.Show();
    atItsPlace.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&atItsPlace));
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows for rounding when a size is odd and has no exact middle.
    QVERIFY((atCentre.geometry().center() - middle).manhattanLength() <= 2);
    QCOMPARE(atItsPlace.pos(), QPoint(5, 6));
}

void VclForms::formShownOverAModalOneTakesClicks() {
    TTestForm dialog{centred};
    TTestForm later{designed};
    later.move(500, 500);
    QTimer::singleShot(0, [&] {
        // A failing QVERIFY returns from the function it stands in. The inner lambda confines that
        // return, so both windows are still closed and ShowModal below can end.
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            later.Show();
            QVERIFY(QTest::qWaitForWindowActive(&later));
            QTest::mouseClick(later.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(later.clicks, 1);
        }();
        later.Close();
        dialog.Close();
    });
    dialog.ShowModal();
    // A failure inside the lambda does not leave this function, so it is asked for here.
    QVERIFY(!QTest::currentTestFailed());
    later.Show(); // no modal form now: clicks reach it just the same
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QTest::mouseClick(later.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    // The counter goes on from the click made during the modal dialog.
    QCOMPARE(later.clicks, 2);
}

void VclForms::closingTheActiveFormHandsTheKeyboardBack() {
    TTestForm first{centred}, second{centred}, popup{designed};
    first.Show();
    QVERIFY(QTest::qWaitForWindowActive(&first));
    popup.Show();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    popup.Close();
    QVERIFY(QTest::qWaitForWindowActive(&first));

    popup.Show();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    second.Show(); // takes over: closing the popup now gives nothing back
    QVERIFY(QTest::qWaitForWindowActive(&second));
    popup.Close();
    // The keyboard must stay with the second form, not jump back to the first, which was active
    // when the popup appeared.
    QCOMPARE(QApplication::activeWindow(), &second);
}

GRIM_TEST_MAIN(VclForms)
#include "tst_vcl_forms.moc"
