// What assistive technology learns about the game's controls through QAccessible: a name for
// every control, the gauges' percentages, the forms' roles and the hint's text. Qt passes on
// change events only to an active platform bridge, which offscreen has none of; the interfaces
// themselves are read here (tests/x11/atspi reads them over the real bus).
#include "GrimTest.h"

#include "game/Help.h"
#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "vcl/System.h"

#include <QAccessible>
#include <map>

namespace {

// Qt keeps the interface it returns in its own cache, so callers don't delete it. A widget that
// has none gives null.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// The notification the window last put on the screen for a screen reader.
QString Said(TForm* form) {
    QAccessibleInterface* window = Accessible(form->Widget());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // The role alone is not enough, since a notification that is no longer shown can still be
        // among the children. With no visible one the result is the empty string.
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            return child->text(QAccessible::Name);
    }
    return QString();
}

// The key goes to whatever widget holds the keyboard, so a caller picks the target by moving the
// focus first. Some widget has to have it by then.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// All three are functions because the table is built once, while the steps and the expected text
// depend on the hero, the enemy and the windows as they are when a row runs.
struct Change {
    std::function<void()> setUp;
    std::function<void()> done;
    std::function<QString()> said; // read after it was done
};

// Pages count from 0: the changes below use 0 for the map, 1 for the hero's sheet and 4 for the
// fight. The test itself opens on 2, the town page.
void ShowPage(int page) { Game->PageControl1->SetActivePageIndex(page); }

// What a player does on the game window, from the town page with the window holding the keyboard.
const std::map<QString, Change>& Changes() {
    // Built on the first call and shared: the data function makes a row of each key, and the test
    // finds its steps again by that key. Each row starts on page 2, so Ctrl+Tab is expected to
    // announce page 3 and Ctrl+PageUp page 1.
    static const std::map<QString, Change> changes{
        {"ctrl+tab from the window",
         {[] {}, [] { Key(Qt::Key_Tab, Qt::ControlModifier); },
          [] { return QString("Инвентарь"); }}},
        {"ctrl+pgup from the window",
         {[] {}, [] { Key(Qt::Key_PageUp, Qt::ControlModifier); }, [] { return QString("Инфо"); }}},
        {"a tab clicked from a button",
         {[] { Game->Button3->Widget()->setFocus(); },
          [] { Game->PageControl1->Tabs()->setCurrentIndex(4); },
          [] { return QString("Драка: Начать!"); }}},
        {"a fight started by keyboard",
         {[] {
              // The page is shown before the focus moves, because a button on a hidden page cannot
              // take the keyboard and the space would go elsewhere.
              ShowPage(4);
              Game->Button1->Widget()->setFocus();
          },
          [] { Key(Qt::Key_Space); },
          [] {
              // Both life figures are read when the texts are compared, so the expected text
              // follows the numbers the fight has by then.
              return "Драка: КОЦАТЬ!, УБЕЖАТЬ. Жизнь: вы " + IntToStr(hero.life) + ", зомби " +
                     IntToStr(enemy.life);
          }}},
        {"a point spent by keyboard",
         {[] {
              hero.freePoints = 2;
              // The timer's handler brings the sheet in line with the points just given, so that
              // the "+" button is there to take the keyboard.
              Game->Timer1Timer(nullptr);
              ShowPage(1);
              Game->SpeedButton1->Widget()->setFocus();
          },
          [] { Key(Qt::Key_Return); }, [] { return "Сила " + IntToStr(hero.strength); }}},
        {"the map clicked by keyboard",
         {[] {
              // Here the page itself holds the keyboard, and Return has to count as a click on the
              // map. The expected text is the start the test sets: heading 0 reads "вправо" and
              // both coordinates are 0.
              ShowPage(0);
              Game->TabSheet1->Widget()->setFocus();
          },
          [] { Key(Qt::Key_Return); }, [] { return QString("Карта: вправо, x 0, y 0"); }}},
        {"a turn",
         {[] { ShowPage(0); }, [] { Key(Qt::Key_Left); },
          [] { return QString("вправо, чуть вверх"); }}},
        {"a step",
         {[] {
              ShowPage(0);
              // The length of a step depends on the speed: at 22, one step from x 0 with heading 0
              // is announced as x 2. Another speed could make the expected text wrong.
              hero.speed = 22; // a warrior's
          },
          [] { Key(Qt::Key_Up); }, [] { return QString("x 2, y 0"); }}},
    };
    return changes;
}

} // namespace

// One set of windows serves all the functions, so a page, gauge value or modality that one of them
// leaves behind is what the next one finds.
class Accessibility : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before any data function. That order is needed, as the data functions
    // already take widgets from the windows created here.
    void initTestCase() { BuildForms(); }

    void controlsAreNamed_data();
    void controlsAreNamed();
    void barsAreReadOnlyWithNothingToDo_data();
    void barsAreReadOnlyWithNothingToDo();
    void gaugePercentageFollowsTheGauge_data();
    void gaugePercentageFollowsTheGauge();
    void progressBarReportsItsPercentage();
    void formRoles_data();
    void formRoles();
    void hintIsAToolTipNamedByItsShownLines();
    void valuesAreLabelledByTheirCaptions_data();
    void valuesAreLabelledByTheirCaptions();
    void shownPageIsTheSelectedTab_data();
    void shownPageIsTheSelectedTab();
    void windowSaysWhatChanged_data();
    void windowSaysWhatChanged();
};

// Controls that show no text of their own by the names their descriptions give, the others by
// their captions.
void Accessibility::controlsAreNamed_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QString>("name");
    // The cast is needed because QTest wants a value of exactly the column's type, and a pointer
    // to a derived widget class is a different type. The plain literals are stored as QString.
    QTest::newRow("map") << static_cast<QWidget*>(Game->Image1->Widget()) << "Карта";
    QTest::newRow("sheet life") << static_cast<QWidget*>(Game->CGauge5->Widget()) << "Жизнь героя";
    QTest::newRow("sheet mana") << static_cast<QWidget*>(Game->CGauge6->Widget()) << "Мана героя";
    QTest::newRow("fight hero life")
        << static_cast<QWidget*>(Game->CGauge1->Widget()) << "Жизнь героя";
    QTest::newRow("fight hero mana")
        << static_cast<QWidget*>(Game->CGauge2->Widget()) << "Мана героя";
    QTest::newRow("fight zombie life")
        << static_cast<QWidget*>(Game->CGauge3->Widget()) << "Жизнь зомби";
    QTest::newRow("fight zombie mana")
        << static_cast<QWidget*>(Game->CGauge4->Widget()) << "Мана зомби";
    QTest::newRow("work") << static_cast<QWidget*>(Game->ProgressBar1->Widget()) << "Ход работы";
    // In the order of statButtons and in the case that "Добавить к" asks for: index 0 gives the
    // row "plus 1" and the name "Добавить к силе".
    const char* const stats[] = {"силе", "ловкости", "живучести", "разуму", "удаче", "силе воли"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("plus %d", i + 1)
            << static_cast<QWidget*>(statButtons[i]->Widget()) << QString("Добавить к ") + stats[i];
    QTest::newRow("hero's name") << static_cast<QWidget*>(NGForm->Edit1->Widget()) << "Имя героя";
    QTest::newRow("class preview")
        << static_cast<QWidget*>(NGForm->Memo1->Widget()) << "Описание класса";
    QTest::newRow("credit") << static_cast<QWidget*>(HelpForm->Memo1->Widget()) << "Об игре";
    QTest::newRow("menu button") << static_cast<QWidget*>(MenuForm->Button1->Widget())
                                 << "Новая игра";
    QTest::newRow("label") << static_cast<QWidget*>(Game->Label1->Widget()) << "Сила";
    QTest::newRow("town button") << static_cast<QWidget*>(Game->Button3->Widget())
                                 << "Идти работать";
    QTest::newRow("radio button") << static_cast<QWidget*>(NGForm->RadioButton1->Widget())
                                  << "Воин";
    QTest::newRow("group box") << static_cast<QWidget*>(Game->GroupBox1->Widget())
                               << "Характеристики:";
}

void Accessibility::controlsAreNamed() {
    QFETCH(QWidget*, control);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = Accessible(control);
    // Stops the row with a failure when the control has no interface, where the next line would
    // read through a null pointer.
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void Accessibility::barsAreReadOnlyWithNothingToDo_data() {
    QTest::addColumn<QWidget*>("bar");
    QTest::newRow("gauge") << static_cast<QWidget*>(Game->CGauge5->Widget());
    QTest::newRow("work") << static_cast<QWidget*>(Game->ProgressBar1->Widget());
}

// A value interface would make Qt's bridge offer raising and lowering it, which does nothing.
void Accessibility::barsAreReadOnlyWithNothingToDo() {
    QFETCH(QWidget*, bar);
    QAccessibleInterface* accessible = Accessible(bar);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->valueInterface());
    // Either form of "nothing to do" passes: no action interface at all, or one whose list of
    // actions is empty.
    QVERIFY(!accessible->actionInterface() ||
            accessible->actionInterface()->actionNames().isEmpty());
}

void Accessibility::gaugePercentageFollowsTheGauge_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("percent");
    // The percentage is held between 0 and 100: 20 of 80 is 25%, while 40 of 20 stays at 100% and
    // -5 of 80 at 0%. A maximum of 0 has to give 0% and not a division by zero.
    QTest::newRow("part") << 80 << 20 << "25%";
    QTest::newRow("full") << 80 << 80 << "100%";
    QTest::newRow("beyond the maximum") << 20 << 40 << "100%";
    QTest::newRow("below zero") << 80 << -5 << "0%";
    QTest::newRow("no maximum") << 0 << 10 << "0%";
}

void Accessibility::gaugePercentageFollowsTheGauge() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(QString, percent);
    // Read once before, so that a stale interface would show.
    QAccessibleInterface* accessible = Accessible(Game->CGauge6->Widget());
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    Game->CGauge6->SetMaxValue(maximum);
    Game->CGauge6->SetProgress(progress);
    // The interface fetched before the change is asked again, with no new query. Description and
    // value must both follow the gauge, while the name stays the same.
    QCOMPARE(accessible->text(QAccessible::Description), percent);
    QCOMPARE(accessible->text(QAccessible::Value), percent);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Мана героя"));
}

void Accessibility::progressBarReportsItsPercentage() {
    // The position is not itself a percentage: 250 has to be reported as 25%, a quarter of the
    // bar's range.
    Game->ProgressBar1->SetPosition(250);
    QCOMPARE(Accessible(Game->ProgressBar1->Widget())->text(QAccessible::Description),
             QString("25%"));
}

void Accessibility::formRoles_data() {
    QTest::addColumn<QWidget*>("form");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<int>("role");
    QTest::newRow("menu") << MenuForm->Widget() << false << int(QAccessible::Window);
    QTest::newRow("game window") << Game->Widget() << false << int(QAccessible::Window);
    // This row and the next use the same form and differ only in modality, so the role has to
    // follow how the form is shown and not which form it is.
    QTest::newRow("dialog shown modally") << HelpForm->Widget() << true << int(QAccessible::Dialog);
    QTest::newRow("the same form shown plainly")
        << HelpForm->Widget() << false << int(QAccessible::Window);
    QTest::newRow("hint") << hint->Widget() << false << int(QAccessible::ToolTip);
}

void Accessibility::formRoles() {
    QFETCH(QWidget*, form);
    QFETCH(bool, modal);
    QFETCH(int, role);
    form->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    QAccessibleInterface* accessible = Accessible(form);
    QCOMPARE(int(accessible->role()), role);
    // The state's flags are one-bit fields of an integer type; the cast gives QCOMPARE two values
    // of the same type.
    QCOMPARE(bool(accessible->state().modal), modal);
    form->setWindowModality(Qt::NonModal);
}

// Lines 1, 2 and 4: the hint shows the first two only, and is named by them.
void Accessibility::hintIsAToolTipNamedByItsShownLines() {
    // The hint is expected to end at the empty third line, so the fourth is passed in but must
    // stay out of the name. The six entries not given are empty strings.
    std::array<QString, 10> lines{"Сила.", "Влияет почти на все:", "", "не видно"};
    std::array<TColor, 10> colors;
    colors.fill(clWhite);
    ShowHintWindow(lines, colors);
    QCOMPARE(Accessible(hint->Widget())->text(QAccessible::Name),
             QString("Сила.\nВлияет почти на все:"));
    hint->Close();
}

void Accessibility::valuesAreLabelledByTheirCaptions_data() {
    QTest::addColumn<QWidget*>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("strength") << static_cast<QWidget*>(Game->Label7->Widget()) << "Сила";
    QTest::newRow("maximum life") << static_cast<QWidget*>(Game->Label28->Widget()) << "Макс.жизнь";
    QTest::newRow("damage") << static_cast<QWidget*>(Game->Label38->Widget()) << "Урон";
    QTest::newRow("purse") << static_cast<QWidget*>(Game->Label64->Widget()) << "Итого";
    QTest::newRow("sheet life") << static_cast<QWidget*>(Game->Label65->Widget()) << "Жизня";
    QTest::newRow("fight: hero's damage")
        << static_cast<QWidget*>(Game->Label53->Widget()) << "Ваш урон:";
    QTest::newRow("fight: zombie's damage")
        << static_cast<QWidget*>(Game->Label52->Widget()) << "Урон врага:";
}

void Accessibility::valuesAreLabelledByTheirCaptions() {
    QFETCH(QWidget*, value);
    QFETCH(QString, caption);
    QStringList labels;
    // The relations lead from the value to the widgets that label it. One with the right caption
    // is enough, and a failure lists the names that were found.
    for (const auto& [other, relation] : Accessible(value)->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    QVERIFY2(labels.contains(caption), qPrintable(labels.join(", ")));
}

void Accessibility::shownPageIsTheSelectedTab_data() {
    QTest::addColumn<int>("page");
    // With 3 not among these pages, pressing tab 3 at the end of the test is a real change of page
    // in each row.
    for (int page : {0, 1, 4})
        QTest::addRow("page %d", page) << page;
}

void Accessibility::shownPageIsTheSelectedTab() {
    QFETCH(int, page);
    Game->PageControl1->SetActivePageIndex(page);
    QAccessibleInterface* tabs = Accessible(Game->PageControl1->Tabs());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->childCount(), 5);
    for (int i = 0; i < tabs->childCount(); ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name),
                 Game->PageControl1->Page(i)->Widget()->windowTitle());
        // Just one tab may be selected: for page 1 that is the tab at i = 1, and the other four
        // must say they are not.
        QCOMPARE(bool(tab->state().selected), i == page);
        QVERIFY(!tab->state().focused);
        QCOMPARE(tabs->indexOfChild(tab), i);
    }
    // Pressing a tab shows its page, as a click does.
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Game->PageControl1->ActivePageIndex(), 3);
}

void Accessibility::windowSaysWhatChanged_data() {
    QTest::addColumn<QString>("change");
    // The map is sorted by key, so the rows run in alphabetical order and not as written above. No
    // row may rely on the one before it.
    for (const auto& [name, change] : Changes())
        QTest::newRow(qPrintable(name)) << name;
}

// A warrior at the start, in the game window opened on the town page.
void Accessibility::windowSaysWhatChanged() {
    QFETCH(QString, change);
    // Taken before the class button changes the hero. Its destructor puts the hero back even when
    // a failed check leaves the function early.
    const KeptHero kept;
    NGForm->RadioButton1->Widget()->click();
    hero.x = hero.y = 0;
    hero.heading = 0;
    Game->Timer1Timer(nullptr); // the sheet as the hero is: no "+" shown
    Game->PageControl1->SetActivePageIndex(2);
    Game->Show();
    // Until a window of the application is active, QApplication::focusWidget() is null and Key()
    // has no target, so this wait comes before the focus is set.
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    Game->SetFocus();
    Changes().at(change).setUp();
    QTest::qWait(0); // what the setting up said is said
    Changes().at(change).done();
    // Retries while the event loop runs, so the announcement may come a little after the change.
    // Both sides are worked out again at each attempt.
    QTRY_COMPARE(Said(Game), Changes().at(change).said());
    // The next row uses the same windows, so a fight still going on would carry over into it.
    // Button2 being visible is taken as the sign of one.
    if (Game->Button2->Visible()) Game->Button5->Widget()->click(); // the fight is left
    Game->Close();
}

GRIM_TEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
