// A hint window closed before its activation has arrived: the activation, arriving for a hidden
// window, goes back to the window the hint opened over, and a click on the name field gives the
// keyboard to the name field. Clicks and keys go through Qt's window system layer, to the window
// that holds the keyboard, as a player's do.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/HintsCatalogue.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QWindow>

class HintKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clickAfterAHintClosedEarlyGivesTheKeys_data();
    void clickAfterAHintClosedEarlyGivesTheKeys();
};

void HintKeyboard::initTestCase() {
    BuildForms();
    MenuForm->Show();
    NGForm->Show();
    QTRY_VERIFY(NGForm->Widget()->isActiveWindow());
}

void HintKeyboard::clickAfterAHintClosedEarlyGivesTheKeys_data() {
    QTest::addColumn<int>("passesBeforeClose");
    QTest::addColumn<bool>("clicked");
    for (int passes : {0, 1, 3}) {
        QTest::addRow("closed after %d passes, then a click", passes) << passes << true;
        QTest::addRow("closed after %d passes, no click", passes) << passes << false;
    }
}

void HintKeyboard::clickAfterAHintClosedEarlyGivesTheKeys() {
    QFETCH(int, passesBeforeClose);
    QFETCH(bool, clicked);
    NGForm->Edit1->Widget()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), NGForm->Edit1->Widget());
    NGForm->Memo1->Widget()->setFocus(); // somewhere else, for the click to move it
    SetHint(nameHint);
    ShowHintWindow(hintLines, hintColors);
    for (int pass = 0; pass < passesBeforeClose; ++pass)
        QCoreApplication::processEvents();
    hint->Close();
    ClearHint();
    QTest::qWait(50);
    QVERIFY(QApplication::activeWindow() != hint->Widget());
    NGForm->Edit1->Widget()->clear();
    QWidget* typedInto = NGForm->Memo1->Widget();
    if (clicked) {
        QTest::mouseClick(NGForm->Widget()->windowHandle(), Qt::LeftButton, {},
                          NGForm->Edit1->Widget()->mapTo(NGForm->Widget(), QPoint(5, 5)));
        typedInto = NGForm->Edit1->Widget();
    }
    QTRY_VERIFY(NGForm->Widget()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), typedInto);
    QTest::keyClick(static_cast<QWindow*>(nullptr), Qt::Key_X); // to the window with the keys
    if (clicked)
        QCOMPARE(NGForm->Edit1->Text(), QString("x"));
    else
        QVERIFY(NGForm->Memo1->Text().endsWith('x'));
}

GRIM_TEST_MAIN(HintKeyboard)
#include "tst_hint_keyboard.moc"
