// Where forms appear, and which of them takes input and the keyboard, on real windows.
#include "VclTest.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Position is left at its default, which the first test expects to mean centred on the first
// showing; designed differs in that field alone.
const TFormProps centred{.Caption = "test", .ClientWidth = 200, .ClientHeight = 100};
const TFormProps designed{
    .Caption = "test", .ClientWidth = 200, .ClientHeight = 100, .Position = poDesigned};

} // namespace

class VclForms : public QObject {
    Q_OBJECT
private slots:
    void firstShowingCentresUnlessDesigned();
    void formShownOverAModalOneTakesClicks();
    void closingTheActiveFormHandsTheKeyboardBack();
};

// Both forms are moved to the same place beforehand, so Position alone decides where they end up.
void VclForms::firstShowingCentresUnlessDesigned() {
    TTestForm atCentre{centred};
    TTestForm atItsPlace{designed};
    atCentre.Widget()->move(5, 6);
    atItsPlace.Widget()->move(5, 6);
    atCentre.Show();
    atItsPlace.Show();
    QVERIFY(QTest::qWaitForWindowExposed(atItsPlace.Widget()));
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so one pixel of difference on each axis is let
    // through.
    QVERIFY((atCentre.Widget()->geometry().center() - middle).manhattanLength() <= 2);
    QCOMPARE(atItsPlace.Widget()->pos(), QPoint(5, 6));
}

void VclForms::formShownOverAModalOneTakesClicks() {
    TTestForm dialog{centred};
    TTestForm later{designed};
    later.Widget()->move(500, 500);
    // ShowModal() holds this function until the dialog closes, so the checks are queued first and
    // run from inside its event loop.
    QTimer::singleShot(0, [&] {
        // A failing QVERIFY returns from the function around it. The inner lambda takes that
        // return, so both Close() calls below still run and ShowModal() can end.
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(dialog.Widget()));
            later.Show();
            QVERIFY(QTest::qWaitForWindowActive(later.Widget()));
            // Sent to the QWindow, the click goes through Qt's test for windows blocked by a modal
            // one, which a click sent straight to the widget would skip.
            QTest::mouseClick(later.Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(later.clicks, 1);
        }();
        later.Close();
        dialog.Close();
    });
    dialog.ShowModal();
    // A failure inside the lambda does not stop this function by itself.
    QVERIFY(!QTest::currentTestFailed());
    later.Show(); // no modal form now: clicks reach it just the same
    QVERIFY(QTest::qWaitForWindowExposed(later.Widget()));
    QTest::mouseClick(later.Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(later.clicks, 2);
}

void VclForms::closingTheActiveFormHandsTheKeyboardBack() {
    TTestForm first{centred}, second{centred}, popup{designed};
    first.Show();
    QVERIFY(QTest::qWaitForWindowActive(first.Widget()));
    popup.Show();
    QVERIFY(QTest::qWaitForWindowActive(popup.Widget()));
    popup.Close();
    QVERIFY(QTest::qWaitForWindowActive(first.Widget()));

    popup.Show();
    QVERIFY(QTest::qWaitForWindowActive(popup.Widget()));
    second.Show(); // takes over: closing the popup now gives nothing back
    QVERIFY(QTest::qWaitForWindowActive(second.Widget()));
    popup.Close();
    QCOMPARE(QApplication::activeWindow(), second.Widget());
}

VCL_TEST_MAIN(VclForms)
#include "tst_vcl_forms.moc"
