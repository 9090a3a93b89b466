// The character sheet page: its refresh, the "+" buttons, and the page's controls.
#include "GrimTest.h"

#include "game/Igra.h"

namespace {

// A hero whose every shown value differs from the others.
void MakeMarkedHero() {
    // These fields are written straight into the hero without Recalculate(), so maxLife stays 300
    // even though vitality is 13. The refresh has to show what is stored. The negative life makes
    // sure a value below zero is shown as it is, not raised to 0.
    hero.strength = 11, hero.agility = 12, hero.vitality = 13, hero.mind = 14, hero.luck = 15;
    hero.willpower = 16, hero.freePoints = 3, hero.level = 4, hero.experience = 1234;
    hero.maxLife = 300, hero.maxMana = 80, hero.lifeRegen = 1, hero.manaRegen = 2;
    hero.armor = 5, hero.armorBonus = 7, hero.defense = 8, hero.attack = 9, hero.vigor = 150;
    hero.speed = 22, hero.attackSpeed = 17, hero.damageMin = 1, hero.damageMax = 3;
    hero.gold = 1, hero.silver = 2, hero.copper = 3, hero.life = -4, hero.mana = 40;
}

// Strength and vitality 15 give maxLife 225; mind 8 and willpower 10 give maxMana 80.
void MakeHero(int life, int mana) {
    // The six attributes must be set before Recalculate(), which derives the maxima from them.
    // Life and mana come after it, so the caller's numbers stand whatever the recalculation does
    // to them. freePoints is not touched here; tests that need points set them afterwards.
    hero.strength = 15, hero.agility = 15, hero.vitality = 15;
    hero.mind = 8, hero.luck = 12, hero.willpower = 10;
    hero.Recalculate();
    hero.life = life;
    hero.mana = mana;
}

QString Caption(QWidget* widget) {
    // The three widget classes are unrelated branches of Qt's widget tree, so at most one cast
    // succeeds and their order does not matter. QAbstractButton covers the "+" buttons whatever
    // their concrete button class.
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    return QString();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the tests share one set of forms and
// one hero. The hero is put back before each row, but captions, visibility and gauge values on the
// form carry over, so a test sets up whatever form state it depends on.
class GameSheet : public QObject {
    Q_OBJECT
    const KeptHero pristine;
private slots:
    void initTestCase();
    void init();
    // Stays ahead of the tests that call Timer1Timer: a refresh overwrites design captions such as
    // the "10" beside each attribute, and nothing puts them back.
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void fontsOfTheSheet_data();
    void fontsOfTheSheet();
    void refreshShowsEveryValue_data();
    void refreshShowsEveryValue();
    void refreshRunsEveryTenthOfASecond();
    void gaugesShowLifeAndMana();
    void buttonsAndNoticeFollowFreePoints_data();
    void buttonsAndNoticeFollowFreePoints();
    void spendingTheLastPointHidesTheButtonsAtTheRefresh();
    void plusRaisesItsAttribute_data();
    void plusRaisesItsAttribute();
    void plusWithoutPointsIsRefused_data();
    void plusWithoutPointsIsRefused();
    void unchangedRefreshDoesNoWork();
};

// The forms must exist before any _data function runs, because those read widget pointers through
// Game. Qt Test calls initTestCase first, so the pointers are valid by then.
void GameSheet::initTestCase() { BuildForms(); }

// Runs before each data row, not just once per test function. The sheet has to be the active page
// because Showing() and the real mouse click on a "+" button depend on it.
void GameSheet::init() {
    pristine.Restore();
    Game->PageControl1->SetActivePageIndex(1);
}

void GameSheet::controlsStandWhereDesigned_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QWidget*>("parent");
    QTest::addColumn<QRect>("place"); // width and height 0: sized by its text
    QTest::addColumn<QString>("caption");
    TGame* g = Game;
    QWidget* box1 = g->GroupBox1->Widget();
    QWidget* box2 = g->GroupBox2->Widget();
    QWidget* page = g->TabSheet2->Widget();
    // Fixes the argument types, so the braced rectangles and plain string literals below convert
    // to exactly the column types. Qt Test requires the streamed type to match the declared
    // column.
    const auto row = [](const char* name, QWidget* control, QWidget* parent, QRect place,
                        const QString& caption) {
        QTest::newRow(name) << control << parent << place << caption;
    };
    row("GroupBox1", g->GroupBox1->Widget(), page, {16, 16, 201, 489}, "Характеристики:");
    const char* attributes[] = {"Сила", "Ловкость", "Живучесть", "Разум", "Удача", "Сила воли"};
    TLabel* names[] = {g->Label1, g->Label2, g->Label3, g->Label4, g->Label5, g->Label6};
    TLabel* values[] = {g->Label7, g->Label8, g->Label9, g->Label10, g->Label11, g->Label12};
    for (int i = 0; i < 6; ++i) {
        // Attribute rows are 24 pixels apart: the first is at 24, the sixth at 24 + 24 * 5 = 144.
        // Name, value and button share the same top.
        const int top = 24 + 24 * i;
        row(attributes[i], names[i]->Widget(), box1, {8, top, 0, 0}, attributes[i]);
        // The temporary behind qPrintable lives until the whole call ends, and newRow copies the
        // tag, so building the name on the fly is fine.
        row(qPrintable("value of " + QString(attributes[i])), values[i]->Widget(), box1,
            {168, top, 0, 0}, "10");
        row(qPrintable("+ of " + QString(attributes[i])), statButtons[i]->Widget(), box1,
            {104, top, 15, 15}, "+");
    }
    row("Label39", g->Label39->Widget(), box1, {56, 176, 0, 0}, "Статы:");
    row("Label40", g->Label40->Widget(), box1, {128, 176, 0, 0}, "0");
    row("Label41", g->Label41->Widget(), box1, {48, 200, 0, 0}, "Уровень");
    row("Label42", g->Label42->Widget(), box1, {128, 200, 0, 0}, "0");
    row("Label13", g->Label13->Widget(), box1, {16, 224, 0, 0}, "Опыт:");
    row("Label15", g->Label15->Widget(), box1, {104, 224, 0, 0}, "0");
    row("Label14", g->Label14->Widget(), box1, {16, 248, 0, 0}, "Необходимо:");
    row("Label16", g->Label16->Widget(), box1, {104, 248, 0, 0}, "100");
    const char* derived[] = {"Макс.жизнь", "Макс.мана",     "Восст.жизни", "Восст.маны",
                             "Броня",      "Защита",        "Атака",       "Бодрость",
                             "Скорость",   "Скорость атаки"};
    TLabel* derivedNames[] = {g->Label17, g->Label18, g->Label19, g->Label20, g->Label21,
                              g->Label22, g->Label23, g->Label24, g->Label25, g->Label26};
    TLabel* derivedValues[] = {g->Label28, g->Label29, g->Label30, g->Label31, g->Label32,
                               g->Label33, g->Label34, g->Label35, g->Label36, g->Label37};
    for (int i = 0; i < 10; ++i) {
        // Derived rows are 16 pixels apart, from 280 to 280 + 16 * 9 = 424. Only the first two,
        // the life and mana maxima, have "1000" as their design caption.
        const int top = 280 + 16 * i;
        row(derived[i], derivedNames[i]->Widget(), box1, {16, top, 0, 0}, derived[i]);
        row(qPrintable("value of " + QString(derived[i])), derivedValues[i]->Widget(), box1,
            {104, top, 0, 0}, i < 2 ? "1000" : "1");
    }
    // The damage row breaks the 16-pixel step: the formula above would give 440, but the labels
    // sit at 444, inside Bevel2, which spans 440 to 465.
    row("Label27", g->Label27->Widget(), box1, {16, 444, 0, 0}, "Урон");
    row("Label38", g->Label38->Widget(), box1, {104, 444, 0, 0}, "1-2");
    row("Bevel1", g->Bevel1->Widget(), box1, {8, 220, 185, 45}, "");
    row("Bevel2", g->Bevel2->Widget(), box1, {8, 440, 185, 25}, "");
    row("GroupBox2", g->GroupBox2->Widget(), page, {248, 16, 185, 137}, "Деньги");
    row("Label57", g->Label57->Widget(), box2, {24, 24, 0, 0}, "Золото");
    row("Label60", g->Label60->Widget(), box2, {104, 24, 0, 0}, "0");
    row("Label58", g->Label58->Widget(), box2, {24, 48, 0, 0}, "Серебро");
    row("Label61", g->Label61->Widget(), box2, {104, 48, 0, 0}, "0");
    row("Label59", g->Label59->Widget(), box2, {24, 72, 0, 0}, "Медяки");
    row("Label62", g->Label62->Widget(), box2, {104, 72, 0, 0}, "0");
    row("Shape1", g->Shape1->Widget(), box2, {16, 94, 137, 3}, "");
    row("Label63", g->Label63->Widget(), box2, {24, 104, 0, 0}, "Итого");
    row("Label64", g->Label64->Widget(), box2, {104, 104, 0, 0}, "0");
    row("Label67", g->Label67->Widget(), page, {544, 16, 0, 0}, "Жизня");
    row("CGauge5", g->CGauge5->Widget(), page, {440, 40, 249, 17}, "");
    row("Label65", g->Label65->Widget(), page, {696, 40, 0, 0}, "1000");
    row("Label68", g->Label68->Widget(), page, {544, 64, 0, 0}, "Мана");
    row("CGauge6", g->CGauge6->Widget(), page, {440, 80, 249, 17}, "");
    row("Label66", g->Label66->Widget(), page, {696, 80, 0, 0}, "1000");
}

// Before any refresh: the design captions, in place.
void GameSheet::controlsStandWhereDesigned() {
    QFETCH(QWidget*, control);
    QFETCH(QWidget*, parent);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    // The parent is checked first because pos() is relative to it: the same coordinates in another
    // container would be a different place on the page.
    QCOMPARE(control->parentWidget(), parent);
    QCOMPARE(control->pos(), place.topLeft());
    // Labels sized by their text vary with the platform's font, so only controls with a designed
    // width have their size compared.
    if (place.width() > 0) QCOMPARE(control->size(), place.size());
    QCOMPARE(Caption(control), caption);
}

void GameSheet::fontsOfTheSheet_data() {
    QTest::addColumn<QWidget*>("label");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    const QColor black(Qt::black), teal(0x00, 0x80, 0x80);
    QTest::newRow("attribute") << static_cast<QWidget*>(Game->Label6->Widget()) << 13 << false
                               << false << black;
    QTest::newRow("attribute value")
        << static_cast<QWidget*>(Game->Label12->Widget()) << 13 << false << false << black;
    QTest::newRow("free points") << static_cast<QWidget*>(Game->Label40->Widget()) << 13 << true
                                 << false << black;
    QTest::newRow("level") << static_cast<QWidget*>(Game->Label41->Widget()) << 13 << true << true
                           << teal;
    QTest::newRow("level value") << static_cast<QWidget*>(Game->Label42->Widget()) << 13 << true
                                 << true << teal;
    QTest::newRow("damage") << static_cast<QWidget*>(Game->Label38->Widget()) << 13 << false
                            << false << black;
    QTest::newRow("derived value")
        << static_cast<QWidget*>(Game->Label33->Widget()) << 11 << false << false << black;
    QTest::newRow("money") << static_cast<QWidget*>(Game->Label64->Widget()) << 11 << false << false
                           << black;
}

void GameSheet::fontsOfTheSheet() {
    QFETCH(QWidget*, label);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    // The form's family in the label's style: wine's MS Sans Serif has no bold italic, for one. The
    // form draws "MS Sans Serif" in the family the platform has for it.
    QFont formFont(Game->Widget()->font().family());
    // The reference font needs the same size and style as the label before families are compared,
    // since the platform may choose a different family for bold italic than for plain text.
    formFont.setPixelSize(pixels);
    formFont.setBold(bold);
    formFont.setItalic(italic);
    QCOMPARE(QFontInfo(label->font()).family(), QFontInfo(formFont).family());
    // pixelSize() returns the requested size, and -1 if the font was set in points, so this also
    // requires the size to be given in pixels.
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
}

void GameSheet::refreshShowsEveryValue_data() {
    // The column holds the base type, so each label is cast up when its row is added and cast back
    // down in the test.
    QTest::addColumn<TControl*>("label");
    QTest::addColumn<QString>("caption");
    TGame* g = Game;
    // Most captions are a field as stored, but some are combined: Label32 is armor 5 plus
    // armorBonus 7 = 12, and Label38 joins the damage limits as "1-3". Label64 and Label56 show
    // the money as one total: of 171, the 3 copper leave 168 for one gold and two silver, so the
    // coins are weighted, not counted. Label16's 100 does not come from MakeMarkedHero, which sets
    // no such field.
    const struct {
        const char* name;
        TLabel* label;
        const char* caption;
    } rows[] = {
        {"Label7", g->Label7, "11"},     {"Label8", g->Label8, "12"},
        {"Label9", g->Label9, "13"},     {"Label10", g->Label10, "14"},
        {"Label11", g->Label11, "15"},   {"Label12", g->Label12, "16"},
        {"Label15", g->Label15, "1234"}, {"Label40", g->Label40, "3"},
        {"Label42", g->Label42, "4"},    {"Label16", g->Label16, "100"},
        {"Label28", g->Label28, "300"},  {"Label29", g->Label29, "80"},
        {"Label30", g->Label30, "1"},    {"Label31", g->Label31, "2"},
        {"Label32", g->Label32, "12"},   {"Label33", g->Label33, "8"},
        {"Label34", g->Label34, "9"},    {"Label35", g->Label35, "150"},
        {"Label36", g->Label36, "22"},   {"Label37", g->Label37, "17"},
        {"Label38", g->Label38, "1-3"},  {"Label60", g->Label60, "1"},
        {"Label61", g->Label61, "2"},    {"Label62", g->Label62, "3"},
        {"Label64", g->Label64, "171"},  {"Label56", g->Label56, "171"},
        {"Label65", g->Label65, "-4"},   {"Label66", g->Label66, "40"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << static_cast<TControl*>(r.label) << QString(r.caption);
}

void GameSheet::refreshShowsEveryValue() {
    QFETCH(TControl*, label);
    QFETCH(QString, caption);
    MakeMarkedHero();
    // Puts foreign text in the label first, so its row passes only if this refresh rewrites it,
    // not because an earlier one left the right total there.
    Game->Label56->SetCaption("written by the shop");
    // Calling the handler directly gives one refresh at a known moment, with no wait for the
    // timer.
    Game->Timer1Timer(Game->Timer1);
    QCOMPARE(dynamic_cast<TLabel*>(label)->Caption(), caption);
}

void GameSheet::refreshRunsEveryTenthOfASecond() {
    QCOMPARE(Game->Timer1->Interval(), 100);
    QVERIFY(Game->Timer1->Enabled());
    MakeMarkedHero();
    // 77 differs from the marked hero's 11, so a caption left by an earlier refresh cannot satisfy
    // the check. The wait below runs the event loop, letting the real timer tick; 1000 ms leaves
    // room for about ten intervals.
    hero.strength = 77;
    QTRY_COMPARE_WITH_TIMEOUT(Game->Label7->Caption(), QString("77"), 1000);
}

void GameSheet::gaugesShowLifeAndMana() {
    MakeHero(150, 20); // of 225 and 80
    // The old maximum of 100 is below the new life of 150. Progress written before the maximum
    // would be out of the gauge's range at that moment.
    Game->CGauge5->SetMaxValue(100);
    Game->CGauge5->SetProgress(100);
    Game->Timer1Timer(Game->Timer1);
    QCOMPARE(Game->CGauge5->MaxValue(), 225);
    QCOMPARE(Game->CGauge5->Progress(), 150); // the maximum came first
    // 150 * 100 / 225 is 66.67, and the fraction is dropped.
    QCOMPARE(Game->CGauge5->PercentDone(), 66);
    QCOMPARE(Game->CGauge6->MaxValue(), 80);
    QCOMPARE(Game->CGauge6->Progress(), 20);
    QCOMPARE(Game->Label65->Caption(), QString("150"));
    QCOMPARE(Game->Label66->Caption(), QString("20"));
}

void GameSheet::buttonsAndNoticeFollowFreePoints_data() {
    QTest::addColumn<int>("freePoints");
    QTest::addColumn<bool>("shown");
    QTest::newRow("five") << 5 << true;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("none") << 0 << false;
    // A negative count must hide the buttons as zero does, so a test for "not zero" in the refresh
    // would fail here.
    QTest::newRow("below zero") << -1 << false;
}

void GameSheet::buttonsAndNoticeFollowFreePoints() {
    QFETCH(int, freePoints);
    QFETCH(bool, shown);
    // Starting from both visible and hidden proves that the refresh sets the state itself; with
    // one starting state, a refresh that did nothing could pass half of the rows.
    for (bool before : {true, false}) {
        for (TSpeedButton* button : statButtons)
            button->SetVisible(before);
        Game->Label43->SetVisible(before);
        hero.freePoints = freePoints;
        Game->Timer1Timer(Game->Timer1);
        for (TSpeedButton* button : statButtons)
            QCOMPARE(button->Visible(), shown);
        QCOMPARE(Game->Label43->Visible(), shown);
    }
}

void GameSheet::spendingTheLastPointHidesTheButtonsAtTheRefresh() {
    MakeHero(225, 80);
    hero.freePoints = 1;
    // Showing() needs the window really on screen, unlike Visible(), which the other tests check
    // without opening it.
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    Game->Timer1Timer(Game->Timer1);
    QVERIFY(Game->SpeedButton5->Showing());
    QTest::mouseClick(Game->SpeedButton5->Widget(), Qt::LeftButton);
    // MakeHero gives luck 12, so one click makes 13 and uses up the only point.
    QCOMPARE(hero.luck, 13);
    QCOMPARE(hero.freePoints, 0);
    QVERIFY(Game->SpeedButton5->Showing()); // until the refresh
    Game->Timer1Timer(Game->Timer1);
    for (TSpeedButton* button : statButtons)
        QVERIFY(!button->Showing());
    QVERIFY(!Game->Label43->Visible());
    QCOMPARE(Game->Label40->Caption(), QString("0"));
    Game->Close();
}

void GameSheet::plusRaisesItsAttribute_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("mana");
    QTest::addColumn<int>("maxLife");
    QTest::addColumn<int>("maxMana");
    QTest::addColumn<int>("lifeAfter");
    QTest::addColumn<int>("manaAfter");
    // The hero starts with maxLife 225 (15 x 15) and maxMana 80 (8 x 10).
    QTest::newRow("strength, full life") << 0 << 225 << 40 << 240 << 80 << 240 << 40;
    // Raising strength to 16 lifts maxLife from 225 to 240, and life keeps its share: 100 * 240 /
    // 225 = 106.67, cut to 106.
    QTest::newRow("strength, part life") << 0 << 100 << 40 << 240 << 80 << 106 << 40;
    QTest::newRow("vitality, part life") << 2 << 100 << 40 << 240 << 80 << 106 << 40;
    // Zero life scales to zero, so spending a point must not revive the hero.
    QTest::newRow("vitality, no life") << 2 << 0 << 40 << 240 << 80 << 0 << 40;
    QTest::newRow("agility") << 1 << 100 << 40 << 225 << 80 << 100 << 40;
    QTest::newRow("luck") << 4 << 100 << 40 << 225 << 80 << 100 << 40;
    // Mind 9 times willpower 10 gives maxMana 90, so 40 of 80 becomes 45 of 90.
    QTest::newRow("mind, half mana") << 3 << 100 << 40 << 225 << 90 << 100 << 45;
    // 33 * 90 / 80 = 37.125, cut to 37.
    QTest::newRow("mind, part mana") << 3 << 100 << 33 << 225 << 90 << 100 << 37;
    QTest::newRow("willpower, full mana") << 5 << 100 << 80 << 225 << 88 << 100 << 88;
    // Willpower 11 gives maxMana 8 * 11 = 88, and 33 * 88 / 80 = 36.3, cut to 36.
    QTest::newRow("willpower, part mana") << 5 << 100 << 33 << 225 << 88 << 100 << 36;
}

void GameSheet::plusRaisesItsAttribute() {
    QFETCH(int, button);
    QFETCH(int, life);
    QFETCH(int, mana);
    QFETCH(int, maxLife);
    QFETCH(int, maxMana);
    QFETCH(int, lifeAfter);
    QFETCH(int, manaAfter);
    MakeHero(life, mana);
    hero.freePoints = 5;
    Game->Timer1Timer(Game->Timer1); // the refresh shows the "+" buttons
    // The order must match statButtons, because the row's button number indexes both arrays.
    int player::*const attributes[] = {&player::strength, &player::agility, &player::vitality,
                                       &player::mind,     &player::luck,    &player::willpower};
    // A full copy taken before the click, so the loop below can show that the chosen attribute
    // rose by one and the other five did not move.
    const player before = hero;
    statButtons[button]->Widget()->click();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(hero.*attributes[i], before.*attributes[i] + (i == button ? 1 : 0));
    QCOMPARE(hero.freePoints, 4);
    QCOMPARE(hero.maxLife, maxLife);
    QCOMPARE(hero.maxMana, maxMana);
    QCOMPARE(hero.life, lifeAfter);
    QCOMPARE(hero.mana, manaAfter);
    QCOMPARE(hero.level, before.level);
}

void GameSheet::plusWithoutPointsIsRefused_data() {
    QTest::addColumn<int>("freePoints");
    QTest::newRow("none left") << 0;
    // Catches a guard that refuses only at exactly zero.
    QTest::newRow("below zero") << -2;
}

// A click that arrives after the last point was spent, before the refresh hides the buttons.
void GameSheet::plusWithoutPointsIsRefused() {
    QFETCH(int, freePoints);
    MakeHero(100, 33);
    hero.freePoints = freePoints;
    // The refresh would hide the buttons at these counts, so they are shown by hand and no refresh
    // is run before the clicks.
    for (TSpeedButton* button : statButtons)
        button->SetVisible(true);
    for (TSpeedButton* button : statButtons)
        button->Widget()->click();
    QCOMPARE(hero.freePoints, freePoints);
    QCOMPARE(hero.strength, 15);
    QCOMPARE(hero.agility, 15);
    QCOMPARE(hero.vitality, 15);
    QCOMPARE(hero.mind, 8);
    QCOMPARE(hero.luck, 12);
    QCOMPARE(hero.willpower, 10);
    // Life and mana are below their maxima, so a raised maximum would show up here too: one point
    // of mind, for example, would turn mana 33 into 37.
    QCOMPARE(hero.life, 100);
    QCOMPARE(hero.mana, 33);
}

void GameSheet::unchangedRefreshDoesNoWork() {
    MakeMarkedHero();
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    // The waits below run the event loop, and a live timer would add refreshes of its own to the
    // counted ones.
    Game->Timer1->SetEnabled(false);
    Game->Timer1Timer(Game->Timer1);
    // Lets the repaints caused by showing the window and by the first refresh finish before the
    // spy starts watching.
    QTest::qWait(50);
    WorkSpy spy;
    QList<QWidget*> watched = Game->TabSheet2->Widget()->findChildren<QWidget*>();
    // findChildren collects only descendants of the sheet page; these two labels are added by name
    // because the refresh writes to them as well.
    watched << Game->Label43->Widget() << Game->Label56->Widget();
    for (QWidget* widget : watched)
        widget->installEventFilter(&spy);
    for (int i = 0; i < 5; ++i)
        Game->Timer1Timer(Game->Timer1);
    // Repaints are posted, not done at once, so the count means nothing until the event loop has
    // had time to deliver them.
    QTest::qWait(50);
    QCOMPARE(spy.Work(), 0);
    hero.life = 10; // one value changed: the work is there and the spy sees it
    Game->Timer1Timer(Game->Timer1);
    QTest::qWait(50);
    QVERIFY(spy.Work() > 0);
    // The form outlives this test, so the timer is switched back on before leaving. The spy's
    // filters go away with it, as Qt drops a destroyed object from the widgets it was filtering.
    Game->Timer1->SetEnabled(true);
    Game->Close();
}

GRIM_TEST_MAIN(GameSheet)
#include "tst_game_sheet.moc"
