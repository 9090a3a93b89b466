// The layer's semantics that the game relies on, on real widgets.
#include "VclTest.h"

#include "vcl/CGauges.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/System.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTimer>
#include <map>

#include <cstdio>
#include <unistd.h>

// A type used as a column of a test's data table has to be known to Qt's meta-type system, or
// addColumn and QFETCH do not compile.
Q_DECLARE_METATYPE(TProps)

class VclControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. One whose name ends in _data is not
    // a test: it fills the table for the slot of the same name without the ending, which then runs
    // once per row.
    void fieldsAControlIgnoresAreNamed_data();
    void fieldsAControlIgnoresAreNamed();
    void visibleFlagIsTheControlsOwn();
    void pageFlagIsItsPanes();
    void keyboardFollowsThePageShown_data();
    void keyboardFollowsThePageShown();
    void controlsTellWhatChanged_data();
    void controlsTellWhatChanged();
    void movesStopAtTheControlUnderTheCursor();
    void keysReachTheFormOnlyWhenItHoldsTheFocus();
    void virtualKeyCodes_data();
    void virtualKeyCodes();
    void labelsFitTheirPlainText();
    void hiddenLabelsFitAsTheyComeOnScreen_data();
    void hiddenLabelsFitAsTheyComeOnScreen();
    void unchangedCaptionDoesNoWork();
    void numbersAsCaptions();
    void timersTickDuringAMessageBox();
    void enablingARunningTimerKeepsItsSchedule();
    void exceptionInAHandlerIsReportedAndTheLoopGoesOn();
    void exceptionWithNoReporterIsOneLineOnStderr();
    void randomDrawsUniformlyBelowN();
    void windowsFontsMapOntoShippedFonts_data();
    void windowsFontsMapOntoShippedFonts();
    void editKeepsOneUndoStep_data();
    void editKeepsOneUndoStep();
};

void VclControls::fieldsAControlIgnoresAreNamed_data() {
    QTest::addColumn<TPropsFields>("reads");
    QTest::addColumn<TProps>("props");
    QTest::addColumn<QStringList>("ignored");
    QTest::newRow("nothing set") << TEdit::Reads << TProps{} << QStringList{};
    QTest::newRow("caption on an edit")
        << TEdit::Reads << TProps{.Caption = "c"} << QStringList{"Caption"};
    QTest::newRow("text on an edit") << TEdit::Reads << TProps{.Text = "t"} << QStringList{};
    QTest::newRow("text on a label") << TLabel::Reads << TProps{.Text = "t"} << QStringList{"Text"};
    // A field set to false is still a field set: AutoSize = false is named here, and so is Visible
    // = false on the page below. What counts is that the description mentions the field, not its
    // value.
    QTest::newRow("size off on a button")
        << TButton::Reads << TProps{.Caption = "b", .AutoSize = false} << QStringList{"AutoSize"};
    // Caption is set too but is not in the expected list, since a page reads it. The lists are
    // compared in order, so the names must come as Top, Height, Visible.
    QTest::newRow("bounds and flag on a page")
        << TTabSheet::Reads << TProps{.Top = 3, .Height = 5, .Caption = "p", .Visible = false}
        << QStringList{"Top", "Height", "Visible"};
    QTest::newRow("shown handler on a panel")
        << TPanel::Reads << TProps{.OnShow = [](TObject*) {}} << QStringList{"OnShow"};
    QTest::newRow("what a gauge reads")
        << TCGauge::Reads << TProps{.Left = 1, .Width = 9, .ForeColor = clRed, .MaxValue = 5}
        << QStringList{};
    // The same two fields as a gauge would take, but a bar reads just the maximum, so ForeColor
    // alone is named.
    QTest::newRow("a gauge's fields on a progress bar")
        << TProgressBar::Reads << TProps{.ForeColor = clRed, .MaxValue = 5}
        << QStringList{"ForeColor"};
    // AccessibleName, Color and OnClick are set as well and must stay out of the answer; the
    // picture is the one field a shape has no use for.
    QTest::newRow("picture on a shape, also fields every control reads")
        << TShape::Reads
        << TProps{.AccessibleName = "n",
                  .Color = clRed,
                  .OnClick = [](TObject*) {},
                  .Picture = "p.bmp"}
        << QStringList{"Picture"};
    QTest::newRow("what an image reads")
        << TImage::Reads << TProps{.Picture = "p.bmp"} << QStringList{};
}

void VclControls::fieldsAControlIgnoresAreNamed() {
    QFETCH(TPropsFields, reads);
    QFETCH(TProps, props);
    QFETCH(QStringList, ignored);
    // No control is made here: the description is held against the class's static set of fields,
    // so the check needs neither a window nor a parent.
    QCOMPARE(IgnoredFields(props, reads), ignored);
}

// Tells Visible(), the control's own flag, from Showing(), whether it is on the screen. The
// label's flag goes on, off, on while its panel is switched off, and the panel's state must not
// leak into it at any step.
void VclControls::visibleFlagIsTheControlsOwn() {
    TTestForm form; // never shown
    auto* panel = new TPanel(&form, {.Width = 100, .Height = 100});
    auto* label = new TLabel(panel, {.Caption = "x"});
    QVERIFY(label->Visible());
    Flip(label);
    QVERIFY(!label->Visible());
    Flip(panel);
    Flip(label);
    QVERIFY(label->Visible());
    QVERIFY(!panel->Visible());
    form.Show();
    QVERIFY(!label->Showing()); // its parent is hidden, but its own flag holds
    Flip(panel);
    QVERIFY(label->Showing());
}

void VclControls::pageFlagIsItsPanes() {
    TTestForm form;
    auto* pages = new TPageControl(&form, {.Width = 300, .Height = 200});
    auto* first = new TTabSheet(pages, {.Caption = "one"});
    auto* second = new TTabSheet(pages, {.Caption = "two"});
    // The handler is set before the form is shown, so that a showing of the second page at the
    // wrong moment, along with the form for instance, would be counted too.
    int shows = 0;
    second->OnShow = [&](TObject*) { ++shows; };
    form.Show();
    QCOMPARE(pages->ActivePageIndex(), 0);
    QVERIFY(first->Visible() && !second->Visible());

    Flip(second); // behind the active page: flagged, but kept off the screen
    QVERIFY(second->Visible());
    QVERIFY(!second->Showing());
    QVERIFY(first->Showing());

    pages->Tabs()->setCurrentIndex(1); // as a click on the tab does
    QCOMPARE(pages->ActivePageIndex(), 1);
    // Leaving a page takes its flag away as well: the first page is now not merely off the screen,
    // it is no longer Visible().
    QVERIFY(second->Showing() && !first->Visible() && !first->Showing());
    // One showing in all: flagging the page while it was behind the active one did not count,
    // bringing it to the front did.
    QCOMPARE(shows, 1);
    // Two flips take the first page's flag from off to on and back to off. Choosing the page must
    // then show it whatever its flag went through, and must clear the flag of the page left.
    Flip(first);
    Flip(first);
    pages->SetActivePageIndex(0);
    QVERIFY(first->Showing() && !second->Visible());
    QCOMPARE(shows, 1);
}

// `keys` holds key combinations separated by spaces; an empty one stands for a click on the second
// tab. `page` is the index expected in the end, `keyboard` a name from the holders map in the
// test. Every row starts on page 0 of three.
void VclControls::keyboardFollowsThePageShown_data() {
    QTest::addColumn<bool>("onThePage");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("keyboard");
    QTest::newRow("a tab clicked") << true << "" << 1 << "shown";
    QTest::newRow("ctrl+tab") << true << "ctrl+tab" << 1 << "shown";
    // From page 0 the two presses lead to 1 and then 2. That page has just a label, so the page's
    // own widget takes the keyboard.
    QTest::newRow("ctrl+tab to a page with nothing to take it")
        << true << "ctrl+tab ctrl+tab" << 2 << "empty";
    // Goes 0, 1, 2 and round to 0, where the button must get the keyboard again.
    QTest::newRow("ctrl+tab round the end") << true << "ctrl+tab ctrl+tab ctrl+tab" << 0 << "first";
    QTest::newRow("ctrl+shift+tab round the start") << true << "ctrl+shift+tab" << 2 << "empty";
    // When the form itself had the keyboard, changing the page must not take it away, although the
    // page shown has a button that could hold it.
    QTest::newRow("form held it: a tab clicked") << false << "" << 1 << "form";
    QTest::newRow("ctrl+PgDown") << true << "ctrl+PgDown" << 1 << "shown";
    QTest::newRow("ctrl+pgup round the start") << true << "ctrl+PgUp" << 2 << "empty";
    QTest::newRow("form held it: ctrl+tab") << false << "ctrl+tab" << 1 << "form";
    QTest::newRow("form held it: ctrl+shift+tab") << false << "ctrl+shift+tab" << 2 << "form";
    QTest::newRow("form held it: ctrl+pgdown twice")
        << false << "ctrl+PgDown ctrl+PgDown" << 2 << "form";
    QTest::newRow("form held it: ctrl+pgup") << false << "ctrl+PgUp" << 2 << "form";
}

// Three pages: one with a button holding the keyboard, one whose first control in tab order is
// hidden and its second disabled, so the third takes it, and one with nothing to take it.
void VclControls::keyboardFollowsThePageShown() {
    QFETCH(bool, onThePage);
    QFETCH(QString, keys);
    QFETCH(int, page);
    QFETCH(QString, keyboard);
    TTestForm form;
    auto* pages = new TPageControl(&form, {.Width = 300, .Height = 200});
    auto* first = new TTabSheet(pages, {.Caption = "one"});
    auto* second = new TTabSheet(pages, {.Caption = "two"});
    auto* empty = new TTabSheet(pages, {.Caption = "three"});
    auto* firstButton = new TButton(first, {.Caption = "a"});
    new TButton(second, {.Caption = "hidden", .Visible = false});
    auto* disabled = new TButton(second, {.Caption = "disabled"});
    disabled->Widget()->setEnabled(false);
    auto* shown = new TButton(second, {.Caption = "shown"});
    new TLabel(empty, {.Caption = "nothing here takes the keyboard"});
    form.Show();
    // Qt has no focus widget while none of its windows is active, so the focus set below and the
    // keys sent to it depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    if (onThePage)
        firstButton->Widget()->setFocus();
    else
        form.SetFocus();

    if (keys.isEmpty()) pages->Tabs()->setCurrentIndex(1); // as a click on the tab does
    // The focus widget is asked for anew at each key: the press before may have moved the keyboard
    // to another page, and a real key would go there.
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(key);
        // A combination is sent as its key and its modifiers, "ctrl+PgDown" as PageDown with
        // Control. QTest sends the modifier's own press along with it, which is why vkControl and
        // vkShift are taken off the count at the end: two ctrl+PgDown must leave exactly two keys.
        QTest::keyClick(QApplication::focusWidget(), sequence[0].key(),
                        sequence[0].keyboardModifiers());
    }
    QCOMPARE(pages->ActivePageIndex(), page);
    // Names from the table mapped to widgets of this run, as the table is filled before they
    // exist. at() throws on a name that is not here, so a misspelt row cannot pass.
    const std::map<QString, QWidget*> holders{{"first", firstButton->Widget()},
                                              {"shown", shown->Widget()},
                                              {"empty", empty->Widget()},
                                              {"form", form.Widget()}};
    QCOMPARE(QApplication::focusWidget(), holders.at(keyboard));
    // The form's own handler hears every key it held, page keys as well.
    if (!onThePage)
        QCOMPARE(form.keys.size() - form.keys.count(vkControl) - form.keys.count(vkShift),
                 keys.count("ctrl+"));
}

namespace {

// Hears what the controls tell, in place of the accessibility unit while it lives.
class ToldChanges {
public:
    // The former listener is kept first and put back by the destructor. The list is cleared
    // because it is static and still holds what earlier rows were told.
    ToldChanges() : kept(TControl::ListenToChanges(Hear)) { told().clear(); }
    ~ToldChanges() { TControl::ListenToChanges(kept); }
    // "name change" for each change told by a control named in `names`.
    QStringList Of(const std::map<const TControl*, QString>& names) const {
        // Indexed by the change's own value, so these words must stand in the order of
        // TControlChange's values; a value added there needs its word here.
        static const char* const changes[] = {"shown", "hidden", "keyboard given back",
                                              "page shown", "value"};
        QStringList lines;
        // Changes told by a control outside `names` are left out, so a row need not list what the
        // form or the page control itself says.
        for (const auto& [control, change] : told())
            if (names.count(control)) lines << names.at(control) + ' ' + changes[change];
        return lines;
    }

private:
    // Static, because Hear is a static member with no object to write to. All ToldChanges objects
    // share this one list, so two alive at once would mix their records.
    static QList<std::pair<const TControl*, TControlChange>>& told() {
        static QList<std::pair<const TControl*, TControlChange>> changes;
        return changes;
    }
    static void Hear(const TControl* control, TControlChange change) {
        // The pointer serves as a key to look up a name and is not followed, so the record may
        // outlive the control.
        told() << std::pair(control, change);
    }
    TChangeListener kept;
};

// A form with two pages, a button on the first, a gauge and a bar.
struct ChangingControls {
    // Must stay the first member: members are made in the order declared, and the controls below
    // are given the form, or a page made before them, as their parent.
    TTestForm form;
    TPageControl* pages = new TPageControl(&form, {.Width = 300, .Height = 150});
    TTabSheet* first = new TTabSheet(pages, {.Caption = "one"});
    TTabSheet* second = new TTabSheet(pages, {.Caption = "two"});
    TButton* button = new TButton(first, {.Caption = "b"});
    TCGauge* gauge = new TCGauge(&form, {.Top = 160, .Width = 100, .Height = 20, .MaxValue = 10});
    TProgressBar* bar = new TProgressBar(&form, {.Top = 180, .Width = 100, .MaxValue = 10});
    std::map<const TControl*, QString> Names() const {
        return {{first, "first"},
                {second, "second"},
                {button, "button"},
                {gauge, "gauge"},
                {bar, "bar"}};
    }
};

using Change = std::function<void(ChangingControls&)>;

} // namespace

// Stands outside the unnamed namespace because the macro specializes a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(Change)

void VclControls::controlsTellWhatChanged_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("a gauge's progress")
        << Change([](ChangingControls& c) { c.gauge->SetProgress(4); })
        << QStringList{"gauge value"};
    // A new maximum is told as a new value, as it changes how full the gauge is even though the
    // progress stays.
    QTest::newRow("a gauge's maximum")
        << Change([](ChangingControls& c) { c.gauge->SetMaxValue(20); })
        << QStringList{"gauge value"};
    // A gauge starts at 0, so writing 0 changes nothing and must tell nothing; the bar's row below
    // checks the same.
    QTest::newRow("the progress it holds")
        << Change([](ChangingControls& c) { c.gauge->SetProgress(0); }) << QStringList{};
    QTest::newRow("a bar's position")
        << Change([](ChangingControls& c) { c.bar->SetPosition(3); }) << QStringList{"bar value"};
    QTest::newRow("the position it holds")
        << Change([](ChangingControls& c) { c.bar->SetPosition(0); }) << QStringList{};
    // The button has the keyboard when the change is made, so hiding it tells two things, the
    // hiding first. Hidden controls without the keyboard, like the gauge below, tell the hiding
    // alone.
    QTest::newRow("hidden with the keyboard")
        << Change([](ChangingControls& c) { c.button->SetVisible(false); })
        << QStringList{"button hidden", "button keyboard given back"};
    QTest::newRow("hidden and shown again") << Change([](ChangingControls& c) {
        Flip(c.gauge);
        Flip(c.gauge);
    }) << QStringList{"gauge hidden", "gauge shown"};
    // The keyboard went to the page shown before the page left was hidden.
    QTest::newRow("a page shown") << Change([](ChangingControls& c) {
        // The button is hidden along with the page it lies on and tells so itself. The page change
        // is told last, when the screen already shows the new page.
        c.pages->SetActivePageIndex(1);
    }) << QStringList{"second shown", "first hidden", "button hidden", "second page shown"};
}

// What the accessibility unit hears of: a control says what changed, and only that.
void VclControls::controlsTellWhatChanged() {
    QFETCH(Change, change);
    QFETCH(QStringList, told);
    ChangingControls controls;
    controls.form.Show();
    QVERIFY(QTest::qWaitForWindowActive(controls.form.Widget()));
    controls.button->Widget()->setFocus();
    // Made after the form is shown and the button focused, so that neither is on the record. Being
    // declared after `controls`, it is also destroyed first and does not hear them go.
    const ToldChanges heard;
    change(controls);
    QCOMPARE(heard.Of(controls.Names()), told);
}

void VclControls::movesStopAtTheControlUnderTheCursor() {
    TTestForm form;
    int formMoves = 0, labelMoves = 0, boxMoves = 0;
    form.OnMouseMove = [&](TObject*, TShiftState, int, int) { ++formMoves; };
    auto* box =
        new TGroupBox(&form, {.Left = 100,
                              .Top = 0,
                              .Width = 150,
                              .Height = 150,
                              .OnMouseMove = [&](TObject*, TShiftState, int, int) { ++boxMoves; }});
    auto* label =
        new TLabel(&form, {.Left = 10,
                           .Top = 10,
                           .Caption = "label",
                           .OnMouseMove = [&](TObject*, TShiftState, int, int) { ++labelMoves; }});
    auto* button =
        new TButton(&form, {.Left = 10, .Top = 50, .Width = 75, .Height = 25, .Caption = "b"});
    auto* inBox =
        new TButton(box, {.Left = 10, .Top = 30, .Width = 75, .Height = 25, .Caption = "c"});
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));

    // (5, 190) lies left of the group box and below the button, on the form's free area.
    QTest::mouseMove(form.Widget(), QPoint(5, 190));
    QCOMPARE(formMoves, 1);
    QTest::mouseMove(label->Widget(), QPoint(2, 2));
    QCOMPARE(labelMoves, 1);
    // Neither button has a move handler. A move over them must still end there, not climb to the
    // form or to the box around the second one: both counts stay as they were.
    QTest::mouseMove(button->Widget(), QPoint(5, 5));
    QTest::mouseMove(inBox->Widget(), QPoint(5, 5));
    QCOMPARE(formMoves, 1);
    QCOMPARE(boxMoves, 0);
    // The button in the box covers 10 to 85 across and 30 to 55 down, so (120, 120) is the box's
    // own area. This shows that its handler works and that the zero above was not a dead handler.
    QTest::mouseMove(box->Widget(), QPoint(120, 120));
    QCOMPARE(boxMoves, 1);
    QCOMPARE(formMoves, 1);
    QCOMPARE(labelMoves, 1);
}

void VclControls::keysReachTheFormOnlyWhenItHoldsTheFocus() {
    TTestForm form;
    QList<WORD> downs, ups;
    // Takes the place of the handler TTestForm sets, so `downs` is the record here and form.keys
    // stays empty.
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) { downs << key; };
    form.OnKeyUp = [&](TObject*, WORD& key, TShiftState) { ups << key; };
    auto* button =
        new TButton(&form, {.Left = 10, .Top = 10, .Width = 75, .Height = 25, .Caption = "b"});
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    QCOMPARE(QApplication::focusWidget(), button->Widget()); // the first control takes it on show

    // A null widget sends the key to whichever has the focus, here the button. The cast picks the
    // QWidget overload, since a bare nullptr would fit the QWindow one too. A button has no use
    // for W, and it must not pass it up to the form.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);
    QVERIFY(downs.isEmpty());
    QTest::mouseClick(form.Widget(), Qt::LeftButton, {},
                      QPoint(200, 150)); // the free area keeps no focus
    QCOMPARE(QApplication::focusWidget(), button->Widget());

    form.SetFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Left);
    QCOMPARE(downs, QList<WORD>({vkW, vkLeft}));
    QCOMPARE(ups, QList<WORD>({vkW, vkLeft}));

    // The last argument marks the release as an auto-repeat one, as a held key sends between its
    // presses. The form must not take it for the key let go, so `ups` keeps its two entries.
    QKeyEvent repeatedUp(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier, "s", true);
    QApplication::sendEvent(form.Widget(), &repeatedUp);
    QCOMPARE(ups.size(), 2);
}

// The platform's codes as numbers, so that a wrong name is caught too.
void VclControls::virtualKeyCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("a") << int(Qt::Key_A) << "a" << 0x41;
    QTest::newRow("Z") << int(Qt::Key_Z) << "Z" << 0x5A;
    // Qt reports a letter key by its capital's code, so ц arrives as 0x0426. The expected code
    // belongs to the Latin letter on the same physical key: ц shares its key with W, 0x57. The
    // game's letter keys thus work with the Russian layout switched on.
    QTest::newRow("ц on W") << 0x0426 << "ц" << 0x57;
    QTest::newRow("ф on A") << 0x0424 << "ф" << 0x41;
    QTest::newRow("ы on S") << 0x042B << "ы" << 0x53;
    QTest::newRow("в on D") << 0x0412 << "в" << 0x44;
    QTest::newRow("я on Z") << 0x042F << "я" << 0x5A;
    QTest::newRow("left") << int(Qt::Key_Left) << "" << 0x25;
    QTest::newRow("up") << int(Qt::Key_Up) << "" << 0x26;
    QTest::newRow("right") << int(Qt::Key_Right) << "" << 0x27;
    QTest::newRow("down") << int(Qt::Key_Down) << "" << 0x28;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << 0x20;
}

void VclControls::virtualKeyCodes() {
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, code);
    // The event is only built and handed to VirtualKeyOf; no widget or window takes part.
    const QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCOMPARE(int(VirtualKeyOf(&e)), code);
}

void VclControls::labelsFitTheirPlainText() {
    TTestForm form;
    auto* label = new TLabel(&form, {.Caption = "<b>Игрок</b>"});
    QCOMPARE(label->Widget()->textFormat(), Qt::PlainText);
    const QFontMetrics metrics(label->Widget()->font());
    // The tags count as text: the width is that of all 12 characters, not of the five letters a
    // rich-text label would draw.
    QCOMPARE(label->Width(), metrics.horizontalAdvance("<b>Игрок</b>"));
    // One character after twelve: the label must shrink as well as grow.
    label->SetCaption("1");
    QCOMPARE(label->Width(), metrics.horizontalAdvance("1"));
    QCOMPARE(label->Height(), metrics.height());
}

// The three ways a label can come on the screen: its window, its parent or the label itself was
// what kept it off.
enum class TOnScreen { WindowShown, PanelShown, LabelShown };
Q_DECLARE_METATYPE(TOnScreen)

void VclControls::hiddenLabelsFitAsTheyComeOnScreen_data() {
    QTest::addColumn<TOnScreen>("way");
    QTest::newRow("its window shown") << TOnScreen::WindowShown;
    QTest::newRow("its panel shown") << TOnScreen::PanelShown;
    QTest::newRow("itself shown") << TOnScreen::LabelShown;
}

// The widget's own size is what Qt draws and finds under the cursor: it must be the text's by
// the time the label is on the screen, although the caption changed while it was not.
void VclControls::hiddenLabelsFitAsTheyComeOnScreen() {
    QFETCH(TOnScreen, way);
    TTestForm form;
    auto* panel = new TPanel(&form, {.Width = 300, .Height = 200});
    auto* label = new TLabel(panel, {.Caption = "1", .Font = {.Name = "Arial", .Height = 19}});
    // The form is shown in advance unless showing it is the step under test. Then one thing alone
    // is switched off, and the same thing is switched on again after the caption has changed.
    if (way != TOnScreen::WindowShown) form.Show();
    if (way == TOnScreen::PanelShown) Flip(panel);
    if (way == TOnScreen::LabelShown) Flip(label);
    QVERIFY(!label->Showing());
    const QString caption = "Сила героя: 100";
    label->SetCaption(caption);
    if (way == TOnScreen::WindowShown) form.Show();
    if (way == TOnScreen::PanelShown) Flip(panel);
    if (way == TOnScreen::LabelShown) Flip(label);
    QVERIFY(label->Showing());
    const QFontMetrics metrics(label->Widget()->font());
    QCOMPARE(label->Widget()->size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
}

void VclControls::unchangedCaptionDoesNoWork() {
    TTestForm form;
    auto* label = new TLabel(&form, {.Caption = "10"});
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    WorkSpy spy;
    // Watched from here on, after the window is exposed, so the first layout and painting are not
    // counted.
    label->Widget()->installEventFilter(&spy);
    for (int i = 0; i < 10; ++i) {
        label->SetCaption("10");
        // Writes the same "10" by the other road: a number equal to the text on show must cost no
        // more than the equal caption.
        label->SetNumber(10);
    }
    // Qt posts repaints and layout requests for later, so the counts mean nothing until the event
    // loop has run.
    QTest::qWait(30);
    QCOMPARE(spy.paints, 0);
    QCOMPARE(spy.geometry, 0);
    // The counter-check: a caption that does differ must be seen by the spy, otherwise the zeros
    // above would prove nothing.
    label->SetCaption("1000");
    QTest::qWait(30);
    QVERIFY(spy.paints > 0);
    QVERIFY(spy.geometry > 0);
}

// The numbers a caption was written from are forgotten once a caption is written over them.
void VclControls::numbersAsCaptions() {
    TTestForm form;
    auto* label = new TLabel(&form, {.Caption = "10"});
    label->SetNumber(-3);
    QCOMPARE(label->Caption(), QString("-3"));
    label->SetRange(1, 3);
    QCOMPARE(label->Caption(), QString("1-3"));
    // Equal ends are still written as a range, not shortened to "1".
    label->SetRange(1, 1);
    QCOMPARE(label->Caption(), QString("1-1"));
    label->SetNumber(1);
    QCOMPARE(label->Caption(), QString("1"));
    label->SetCaption("written over");
    // The same number as the one written last. Were it still remembered, the label would take the
    // call for no change and go on showing "written over".
    label->SetNumber(1);
    QCOMPARE(label->Caption(), QString("1"));
}

void VclControls::timersTickDuringAMessageBox() {
    TTestForm form;
    int ticks = 0;
    TTimer timer(&form, {.Interval = 20, .OnTimer = [&](TObject*) { ++ticks; }});
    // Set up before ShowMessage, which does not return until the box is answered; the shot is
    // fired by the box's own event loop.
    QTimer::singleShot(200, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QString("<b>Сообщение</b>"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessage("<b>Сообщение</b>"); // the real box, answered above
    // About ten ticks fit into the 200 ms the box is open. Asking for three leaves room for a slow
    // machine, while a timer held up by the box would have none.
    QVERIFY(ticks >= 3);
}

void VclControls::enablingARunningTimerKeepsItsSchedule() {
    TTestForm form;
    int ticks = 0;
    TTimer timer(&form, {.Interval = 100, .Enabled = false, .OnTimer = [&](TObject*) { ++ticks; }});
    timer.SetEnabled(true);
    // Six rounds of 40 ms make 240 ms, more than two intervals. If SetEnabled(true) restarted the
    // count each time, the timer would never get past 40 of its 100 ms.
    for (int i = 0; i < 6; ++i) { // re-enabling every 40 ms must not push the tick back
        QTest::qWait(40);
        timer.SetEnabled(true);
    }
    QVERIFY(ticks >= 1);
    Flip(&timer);
    QVERIFY(!timer.Enabled());
    const int stopped = ticks;
    // Longer than one interval, so a timer still running would tick in this time.
    QTest::qWait(150);
    QCOMPARE(ticks, stopped);
}

void VclControls::exceptionInAHandlerIsReportedAndTheLoopGoesOn() {
    TTestForm form;
    int clicks = 0;
    auto* button =
        new TButton(&form, {.Width = 75, .Height = 25, .Caption = "b", .OnClick = [&](TObject*) {
                                ++clicks;
                                throw std::runtime_error("Сбой");
                            }});
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    // Takes the place of the real box, which would wait for an answer. The exception's text has to
    // arrive here as a message.
    MessageSeam messages;
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    // The second click proves that the first exception neither ended the event loop nor left the
    // button unable to fire its handler.
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(messages.texts, QStringList({"Сбой", "Сбой"}));
}

// As before the application object exists or after it is gone.
void VclControls::exceptionWithNoReporterIsOneLineOnStderr() {
    QTemporaryFile captured;
    QVERIFY(captured.open());
    const TExceptionReporter application = SetExceptionReporter({});
    // Sends out what is still buffered before the descriptor is changed, so that earlier output
    // does not land in the file.
    std::fflush(stderr);
    const int stderrCopy = dup(STDERR_FILENO);
    dup2(captured.handle(), STDERR_FILENO);
    Fire(TNotifyEvent([](TObject*) { throw std::runtime_error("Сбой"); }), nullptr);
    // Flushed while the descriptor still leads to the file; later the line would go to the real
    // stderr and the file would stay empty.
    std::fflush(stderr);
    dup2(stderrCopy, STDERR_FILENO);
    close(stderrCopy);
    // Stderr and the reporter are both put back before anything is compared: QCOMPARE returns from
    // the test when it fails, and the tests after it need both.
    SetExceptionReporter(application);
    // The duplicated descriptor shares its position with the file, so the write has moved it to
    // the end.
    captured.seek(0);
    QCOMPARE(QString::fromUtf8(captured.readAll()), QString("Сбой\n"));
}

void VclControls::randomDrawsUniformlyBelowN() {
    // The empty range answers 0, the same as a range with one number.
    QCOMPARE(random(0), 0);
    QCOMPARE(random(1), 0);
    QList<int> counts(6, 0);
    for (int i = 0; i < 6000; ++i) {
        const int r = random(6);
        QVERIFY(r >= 0 && r < 6);
        ++counts[r];
    }
    // Each number is expected about 1000 times, 6000 / 6, with a standard deviation of about 29.
    // Bounds 200 away let chance pass and still catch a number that is favoured or left out.
    for (int count : counts)
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
    // From here on random() answers from the script, and the n of each call is recorded in order.
    // The real draws therefore have to come before this line.
    ScriptedRandom scripted({4, 2});
    QCOMPARE(random(10), 4);
    QCOMPARE(random(3), 2);
    QCOMPARE(scripted.asked, QList<int>({10, 3}));
}

void VclControls::windowsFontsMapOntoShippedFonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("shipped");
#ifdef Q_OS_WIN
    // Under wine, with its fonts: a family it has is drawn as named, the others in Tahoma.
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "MS Sans Serif";
    QTest::newRow("Arial") << "Arial"
                           << "Tahoma";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Tahoma";
    QTest::newRow("Courier") << "Courier"
                             << "Courier";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Tahoma";
#else
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Courier") << "Courier"
                             << "Liberation Mono";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "URW Gothic";
#endif
}

void VclControls::windowsFontsMapOntoShippedFonts() {
    QFETCH(QString, family);
    QFETCH(QString, shipped);
    // A QFont keeps the name it was asked for, whatever is drawn. QFontInfo gives the family that
    // was really matched, and that is what the table is compared with.
    QFont font(family);
    font.setPixelSize(13);
    // A family installed from two foundries is reported with the foundry's name after it.
    const QString used = QFontInfo(font).family();
    QVERIFY2(used == shipped || used.startsWith(shipped + " ["), qPrintable(used));
}

// A name pasted or typed again and again must not grow the box's history: undo goes back one
// edit and no further, and undoing again brings the edit back.
void VclControls::editKeepsOneUndoStep_data() {
    QTest::addColumn<QString>("set");
    // Each step pastes its text over the whole box; a step starting with '+' types its letters
    // at the end.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("undone");
    // The first undo returns to the second name, the next brings the third back, and one more
    // gives the second again. The first name is never reached.
    QTest::newRow("three pasted names")
        << "Игрок" << QStringList{"Первый", "Второй", "Третий"} << "Второй";
    // Each letter typed is an edit of its own: the text ends as "Первыйab" and undo takes away the
    // b alone.
    QTest::newRow("letters typed after a paste")
        << "Игрок" << QStringList{"Первый", "+ab"} << "Первыйa";
    // Text set by the program counts as the state before the first edit, so undo can return to it.
    QTest::newRow("one paste after the text was set")
        << "Задан" << QStringList{"Вставлен"} << "Задан";
    // The first and third names are equal, so undo must give the middle one; a step that went
    // nowhere or too far would show я instead of ю.
    QTest::newRow("long names pasted over each other")
        << "" << QStringList{QString(10000, u'я'), QString(10000, u'ю'), QString(10000, u'я')}
        << QString(10000, u'ю');
}

void VclControls::editKeepsOneUndoStep() {
    QFETCH(QString, set);
    QFETCH(QStringList, steps);
    QFETCH(QString, undone);
    TTestForm form;
    auto* edit = new TEdit(&form, {.Width = 120, .Height = 21});
    edit->Widget()->setText(set);
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(edit->Widget(), k, modifiers);
        // Work that an edit posts for later is done before the next key, as it would be between a
        // player's keystrokes.
        QCoreApplication::processEvents();
    };
    for (const QString& step : steps) {
        if (step.startsWith('+')) {
            for (QChar letter : step.mid(1)) {
                QTest::keyClicks(edit->Widget(), letter);
                QCoreApplication::processEvents();
            }
            continue;
        }
        QGuiApplication::clipboard()->setText(step);
        // Selecting everything first makes the paste replace the text and not add to it.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    const QString last = edit->Text();
    // Three presses of the same Ctrl+Z: back one edit, forward to the last text, back again. A
    // longer history would show an older text at the second press.
    for (const QString& expected : {undone, last, undone}) {
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->Text(), expected);
    }
}

VCL_TEST_MAIN(VclControls)
#include "tst_vcl_controls.moc"
