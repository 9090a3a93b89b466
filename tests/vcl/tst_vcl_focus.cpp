// Who holds the keyboard: hidden controls give it back to their form, buttons take Return, memos
// pass Tab on, and a form hears when one of its controls takes the keys from it.
#include "VclTest.h"

#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

// A key as the window system delivers it: to whatever holds the keyboard.
void Press(int key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), Qt::Key(key));
}

TButton* NewButton(TControl* parent, int top, int* clicks) {
    return new TButton(parent, {.Left = 10,
                                .Top = top,
                                .Width = 75,
                                .Height = 25,
                                .Caption = "b",
                                .OnClick = [clicks](TObject*) { ++*clicks; }});
}

} // namespace

class VclFocus : public QObject {
    Q_OBJECT
private slots:
    void hiddenFocusedControlLetsGoOfTheKeys_data();
    void hiddenFocusedControlLetsGoOfTheKeys();
    void hiddenButtonIsNeverClicked_data();
    void hiddenButtonIsNeverClicked();
    void focusedButtonClicksOnReturnAndSpace_data();
    void focusedButtonClicksOnReturnAndSpace();
    void speedButtonsNeverTakeTheFocus();
    void tabLeavesAMemo();
    void radioButtonTakesClicksOverItsWholeWidth();
    void formHearsWhenAControlTakesItsKeys();
};

void VclFocus::hiddenFocusedControlLetsGoOfTheKeys_data() {
    QTest::addColumn<QString>("hide");
    QTest::newRow("the control itself") << "button";
    QTest::newRow("its panel") << "panel";
    QTest::newRow("its page, left for another") << "page";
}

// Another button stays shown, which Qt would hand the focus to. A page left for another hands
// the keyboard to the page shown, which has no control to take it: it keeps it, and the keys
// reach no handler.
void VclFocus::hiddenFocusedControlLetsGoOfTheKeys() {
    QFETCH(QString, hide);
    TTestForm form;
    int clicks = 0, otherClicks = 0;
    auto* pages = new TPageControl(&form, {.Width = 300, .Height = 150});
    auto* first = new TTabSheet(pages, {.Caption = "one"});
    auto* second = new TTabSheet(pages, {.Caption = "two"});
    auto* panel = new TPanel(first, {.Width = 200, .Height = 100});
    TButton* button = NewButton(panel, 10, &clicks);
    NewButton(&form, 160, &otherClicks);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    button->Widget()->setFocus();
    QCOMPARE(QApplication::focusWidget(), button->Widget());

    if (hide == "button") Flip(button);
    if (hide == "panel") Flip(panel);
    if (hide == "page") pages->Tabs()->setCurrentIndex(1);
    const bool toThePage = hide == "page";
    QCOMPARE(QApplication::focusWidget(), toThePage ? second->Widget() : form.Widget());
    Press(Qt::Key_Space);
    Press(Qt::Key_W);
    QCOMPARE(form.keys, toThePage ? QList<WORD>() : QList<WORD>({vkSpace, vkW}));
    QCOMPARE(clicks, 0);
    QCOMPARE(otherClicks, 0);
}

void VclFocus::hiddenButtonIsNeverClicked_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Even a key sent to the hidden button itself, or a click made by code, does not reach it.
void VclFocus::hiddenButtonIsNeverClicked() {
    QFETCH(int, key);
    TTestForm form;
    int clicks = 0;
    auto* panel = new TPanel(&form, {.Width = 200, .Height = 100});
    TButton* button = NewButton(panel, 10, &clicks);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    Flip(panel);
    QTest::keyClick(button->Widget(), Qt::Key(key));
    button->Widget()->click();
    QCOMPARE(clicks, 0);
    Flip(panel);
    button->Widget()->click();
    QCOMPARE(clicks, 1);
}

void VclFocus::focusedButtonClicksOnReturnAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void VclFocus::focusedButtonClicksOnReturnAndSpace() {
    QFETCH(int, key);
    TTestForm form;
    int clicks = 0;
    TButton* button = NewButton(&form, 10, &clicks);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    QCOMPARE(QApplication::focusWidget(), button->Widget());
    Press(key);
    QCOMPARE(clicks, 1);
    QVERIFY(form.keys.isEmpty()); // the button used the key
}

void VclFocus::speedButtonsNeverTakeTheFocus() {
    TTestForm form;
    int clicks = 0;
    auto* speed = new TSpeedButton(&form, {.Left = 10,
                                           .Top = 10,
                                           .Width = 20,
                                           .Height = 20,
                                           .Caption = "+",
                                           .OnClick = [&](TObject*) { ++clicks; }});
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    form.SetFocus();
    QTest::mouseClick(speed->Widget(), Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(QApplication::focusWidget(), form.Widget());
    Press(Qt::Key_Space);
    QCOMPARE(clicks, 1);
    QCOMPARE(form.keys, QList<WORD>{vkSpace});
}

void VclFocus::tabLeavesAMemo() {
    TTestForm form;
    int clicks = 0;
    auto* memo = new TMemo(&form, {.Left = 10, .Top = 10, .Width = 100, .Height = 60, .Text = "x"});
    TButton* button = NewButton(&form, 100, &clicks);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    memo->Widget()->setFocus();
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button->Widget());
    QCOMPARE(memo->Text(), QString("x"));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo->Widget());
}

// Qt would take them only on the circle and the caption's text.
void VclFocus::radioButtonTakesClicksOverItsWholeWidth() {
    TTestForm form;
    int clicks = 0;
    auto* radio = new TRadioButton(&form, {.Left = 10,
                                           .Top = 10,
                                           .Width = 113,
                                           .Height = 17,
                                           .Caption = "Маг",
                                           .OnClick = [&](TObject*) { ++clicks; }});
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(105, 8));
    QVERIFY(radio->Checked());
    QCOMPARE(clicks, 1);
}

void VclFocus::formHearsWhenAControlTakesItsKeys() {
    TTestForm form;
    int clicks = 0;
    TButton* button = NewButton(&form, 10, &clicks);
    TButton* other = NewButton(&form, 50, &clicks);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    form.SetFocus();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button->Widget());
    QCOMPARE(form.keysTaken, 1);
    QTest::mouseClick(other->Widget(),
                      Qt::LeftButton); // from control to control: the form had nothing
    QCOMPARE(form.keysTaken, 1);
    form.SetFocus();
    Press(Qt::Key_Tab);
    QCOMPARE(form.keysTaken, 2);
}

VCL_TEST_MAIN(VclFocus)
#include "tst_vcl_focus.moc"
