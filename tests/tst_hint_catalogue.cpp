// Every hint of both windows, the surfaces that withdraw a hint, and the font that draws them.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Newgame.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

using THintLines = std::array<QString, 10>;

namespace {

using TMove = std::function<void()>;
using TGameMove = void (TGame::*)(TObject*, TShiftState, int, int);
using TDialogMove = void (TNGForm::*)(TObject*, TShiftState, int, int);

// Wraps a mouse-move handler of the game window as a call without arguments, so that it can stand
// in a data row. Only the member pointer is captured; Game is read when the move is run. The
// handler is called directly, without any cursor event, so the window need not be shown.
TMove OverGame(TGameMove handler) {
    return [handler] { (Game->*handler)(Game->Widget(), {}, 1, 1); };
}
// The same for handlers of the new-character dialog, which are members of another class and need a
// pointer type of their own.
TMove OverDialog(TDialogMove handler) {
    return [handler] { (NGForm->*handler)(NGForm->Widget(), {}, 1, 1); };
}

// What no handler writes, so that every entry it leaves alone is seen.
QString OldLine(int i) { return "старая строка " + IntToStr(i + 1); }
// Differs from the white, aqua and red that the rows expect, so an untouched colour cannot pass
// for a written one.
constexpr TColor kOldColour = 0x123456;

// Each line gets its own number, so a line left in place can be told from one moved to another
// index.
void FillWithOldHint() {
    for (int i = 0; i < 10; ++i) {
        hintLines[i] = OldLine(i);
        hintColors[i] = kOldColour;
    }
}

// Shared by the row for Label1 and by sheetLabelsOverwriteWithoutClearing, whose loop relies on
// there being four lines.
const QStringList kStrength = {"Сила.", "Влияет почти на все:", "Урон, жизнь, броню",
                               "Стоит того, чтобы прокачать"};
const QStringList kMap = {"Карта игрового мира.", "Идите на другие закладки - ",
                          "здесь ничего интересного", "(можно ходить стрелками)"};

} // namespace

// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH pass
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TMove)

class HintCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hints_data();
    void hints();
    void everyHintIsDrawnInOneFont_data();
    void everyHintIsDrawnInOneFont();
    void movingOntoAnotherHintReplacesIt();
    void sheetLabelsOverwriteWithoutClearing();

    void dialogMovesReachTheirHandlers_data();
    void dialogMovesReachTheirHandlers();
    void gameWindowBackgroundWithdrawsTheHint();
    void mapHintStaysPendingOverThePanelBelow();
    void confirmingWithdrawsThePendingHint();
};

void HintCatalogue::initTestCase() { BuildForms(); }

// Runs before each data row as well, so every row starts with all ten lines and colours holding
// old values.
void HintCatalogue::init() { FillWithOldHint(); }

// Runs after a failed check too, so a test that stops early leaves no window open for the next.
// The hint buffer is shared by all tests and is emptied last.
void HintCatalogue::cleanup() {
    hint->Close();
    NGForm->Close();
    Game->Close();
    ClearHint();
}

// A row holds the move, whether its handler empties the buffer before writing, the lines it writes
// from index 0, and the colour of the first line. Only Label1 and Label2 of the game window leave
// the remaining entries alone.
void HintCatalogue::hints_data() {
    QTest::addColumn<TMove>("move");
    QTest::addColumn<bool>("clearsFirst");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("colour");
    // Spares each row the conversions: the braces become a QStringList, and the colour is cast to
    // int to match its column.
    auto row = [](const char* name, TMove move, bool clears, QStringList lines, TColor colour) {
        QTest::newRow(name) << move << clears << lines << int(colour);
    };
    // The game window
    row("Image1", OverGame(&TGame::Image1MouseMove), true, kMap, clRed);
    row("Label1", OverGame(&TGame::Label1MouseMove), false, kStrength, clAqua);
    row("Label2", OverGame(&TGame::Label2MouseMove), false,
        {"Ловкость.", "Тоже важная характеристика.", "Влияет на :", "Скорость и уворачиваемость"},
        clAqua);
    row("Label3", OverGame(&TGame::Label3MouseMove), true,
        {"Живучесть.", "Влияет на здоровье и восстановление"}, clAqua);
    row("Label4", OverGame(&TGame::Label4MouseMove), true, {"Разум.", "Влияет на ману. "}, clAqua);
    row("Label5", OverGame(&TGame::Label5MouseMove), true,
        {"Удача.", "Влияет на все, но не", "в этой версии :-("}, clAqua);
    row("Label6", OverGame(&TGame::Label6MouseMove), true,
        {"Сила воли.", "Важна для восстановления"}, clAqua);
    row("Button3", OverGame(&TGame::Button3MouseMove), true,
        {"Идти работать.", "Крутите мышкой и ", "зарабатывайте деньги"}, clAqua);
    row("Button4", OverGame(&TGame::Button4MouseMove), true,
        {"Покупается зелье.", "Восстанавливает 10 здоровья"}, clAqua);
    row("Button1", OverGame(&TGame::Button1MouseMove), true, {"Жми сюды, чтобы начать драку"},
        clWhite);
    // A row with no lines stands for a surface that withdraws the hint: all ten lines must end
    // empty and all colours white.
    row("game window background", OverGame(&TGame::FormMouseMove), true, {}, clWhite);
    row("TabSheet2", OverGame(&TGame::TabSheet2MouseMove), true, {}, clWhite);
    row("GroupBox1", OverGame(&TGame::GroupBox1MouseMove), true, {}, clWhite);
    row("TabSheet5", OverGame(&TGame::TabSheet5MouseMove), true, {}, clWhite);
    // The new-character dialog; the o closing "Немногo" is Latin.
    row("RadioButton1", OverDialog(&TNGForm::RadioButton1MouseMove), true,
        {"Воин.", "Довольно силен.", "Магией владеет плохо."}, clAqua);
    row("RadioButton2", OverDialog(&TNGForm::RadioButton2MouseMove), true,
        {"Паладин.", "Достаточно силен.",
         QString("Немног") + QLatin1Char('o') + " владеет магией."},
        clAqua);
    row("RadioButton3", OverDialog(&TNGForm::RadioButton3MouseMove), true,
        {"Эльф.", "Ловкое создание к тому", " же владеющее магией."}, clAqua);
    row("RadioButton4", OverDialog(&TNGForm::RadioButton4MouseMove), true,
        {"Маг.", "Хорошо владеет магией,", " но довольно слаб."}, clAqua);
    row("dialog Label1", OverDialog(&TNGForm::Label1MouseMove), true,
        {"Введите сюда имя своего персонажа."}, clWhite);
    row("dialog Button1", OverDialog(&TNGForm::Button1MouseMove), true,
        {"Нажатием на эту кнопку", " вы подтверждаете выбранные параметры ",
         "своего персонажа. Больше вы их изменить", " не сможете! Так что будьте внимательны!"},
        clWhite);
    row("dialog background and GroupBox1", OverDialog(&TNGForm::FormMouseMove), true, {}, clWhite);
}

// Runs one handler on a buffer full of old text and checks all ten entries, including those the
// handler should not touch.
void HintCatalogue::hints() {
    QFETCH(TMove, move);
    QFETCH(bool, clearsFirst);
    QFETCH(QStringList, lines);
    QFETCH(int, colour);
    // Closed before the move, so that the check at the end speaks of this handler alone.
    hint->Close();

    move();

    for (int i = 0; i < 10; ++i) {
        // What is expected beyond the handler's own lines. For Label1, indexes 0 to 3 hold its
        // text and 4 to 9 keep the old lines; for Image1, 4 to 9 are empty.
        const QString left = clearsFirst ? QString() : OldLine(i);
        QCOMPARE(hintLines[i], i < lines.size() ? lines[i] : left);
        const TColor leftColour = clearsFirst ? clWhite : kOldColour;
        // Only the first line takes the handler's colour; the others are white after clearing or
        // keep the old colour.
        QCOMPARE(hintColors[i], i == 0 ? colour : leftColour);
    }
    QVERIFY(!hint->Showing()); // setters only fill the buffer
}

// Uses the same rows, of which the test reads only the lines. Rows without lines still check the
// font family.
void HintCatalogue::everyHintIsDrawnInOneFont_data() { hints_data(); }

#ifdef Q_OS_WIN
// Under wine, whose fonts have no Comic Sans MS, its substitute.
const QString kHintFamily = "Tahoma";
#else
// The family expected on other platforms. It is compared with the font Qt really resolves, so the
// test needs it to be available there.
const QString kHintFamily = "URW Gothic";
#endif

// A letter missing from the font would be taken from another one, mixing two fonts in a line.
void HintCatalogue::everyHintIsDrawnInOneFont() {
    QFETCH(QStringList, lines);
    const QFont font = hint->Label1->Widget()->font();
    // QFontInfo describes the font actually matched, not the one asked for, so a silent
    // substitution shows here.
    QVERIFY(QFontInfo(font).family().startsWith(kHintFamily));
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName().toLower(), kHintFamily.toLower());
    for (const QString& line : lines) {
        // Checks every character of the text against the font itself, spaces and the Latin o
        // included, and names the whole line on failure.
        for (const QChar letter : line)
            QVERIFY2(raw.supportsCharacter(letter), qPrintable(line));
        // Lays the line out as Qt would draw it. Glyph runs are split where the font changes, so a
        // single run in the same family means that nothing was borrowed. An empty string would
        // give no run at all, so the rows must not contain empty lines.
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].rawFont().familyName(), raw.familyName());
    }
}

// Each hint here is shorter than the one before, so leftovers would show: the map has four lines,
// Label5 three and Button1 one. The last step also turns the first colour from aqua back to white.
void HintCatalogue::movingOntoAnotherHintReplacesIt() {
    Game->Image1MouseMove(Game->Widget(), {}, 5, 5);
    Game->Label5MouseMove(Game->Widget(), {}, 5, 5);
    QCOMPARE(hintLines[0], QString("Удача."));
    QCOMPARE(hintLines[3], QString());
    Game->Button1MouseMove(Game->Widget(), {}, 5, 5);
    QCOMPARE(hintLines[0], QString("Жми сюды, чтобы начать драку"));
    QCOMPARE(hintLines[1], QString());
    QCOMPARE(hintColors[0], clWhite);
}

// Works because both labels write four lines: the second covers the first completely, and index 4
// still holds the old text from init.
void HintCatalogue::sheetLabelsOverwriteWithoutClearing() {
    Game->Label1MouseMove(Game->Widget(), {}, 5, 5);
    Game->Label2MouseMove(Game->Widget(), {}, 5, 5);
    QCOMPARE(hintLines[0], QString("Ловкость."));
    QCOMPARE(hintLines[3], QString("Скорость и уворачиваемость"));
    QCOMPARE(hintLines[4], OldLine(4));
    QCOMPARE(hintColors[1], kOldColour);

    // The second half starts from an empty buffer and puts the map hint under Label1, which
    // replaces its four lines and its red.
    ClearHint();
    Game->Image1MouseMove(Game->Widget(), {}, 5, 5);
    Game->Label1MouseMove(Game->Widget(), {}, 5, 5); // red map hint under it: line 1 turns aqua
    for (int i = 0; i < 4; ++i)
        QCOMPARE(hintLines[i], kStrength[i]); // all four overwritten
    QCOMPARE(hintColors[0], clAqua);
}

// Positions are in the control's own coordinates. An empty first line means that the move withdrew
// the hint; the old line means that it reached no handler that changes it.
void HintCatalogue::dialogMovesReachTheirHandlers_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("RadioButton1") << "RadioButton1" << QPoint(20, 8) << "Воин.";
    QTest::newRow("RadioButton2") << "RadioButton2" << QPoint(21, 8) << "Паладин.";
    QTest::newRow("RadioButton3") << "RadioButton3" << QPoint(22, 8) << "Эльф.";
    QTest::newRow("RadioButton4") << "RadioButton4" << QPoint(23, 8) << "Маг.";
    QTest::newRow("Label1") << "Label1" << QPoint(3, 3) << "Введите сюда имя своего персонажа.";
    QTest::newRow("Button1") << "Button1" << QPoint(30, 12) << "Нажатием на эту кнопку";
    QTest::newRow("GroupBox1 beside the classes") << "GroupBox1" << QPoint(180, 60) << "";
    QTest::newRow("dialog background") << "NGForm" << QPoint(300, 170) << "";
    QTest::newRow("name field keeps it") << "Edit1" << QPoint(40, 10) << OldLine(0);
    QTest::newRow("class description keeps it") << "Memo1" << QPoint(90, 50) << OldLine(0);
}

// Real moves of the cursor over the dialog, through the bindings of its description.
void HintCatalogue::dialogMovesReachTheirHandlers() {
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, firstLine);
    // Turns the names in the rows into widgets, with NGForm standing for the dialog itself. A name
    // without an entry here would give a null pointer, so a new row may need a new entry.
    const QHash<QString, QWidget*> controls = {{"RadioButton1", NGForm->RadioButton1->Widget()},
                                               {"RadioButton2", NGForm->RadioButton2->Widget()},
                                               {"RadioButton3", NGForm->RadioButton3->Widget()},
                                               {"RadioButton4", NGForm->RadioButton4->Widget()},
                                               {"Label1", NGForm->Label1->Widget()},
                                               {"Button1", NGForm->Button1->Widget()},
                                               {"GroupBox1", NGForm->GroupBox1->Widget()},
                                               {"NGForm", NGForm->Widget()},
                                               {"Edit1", NGForm->Edit1->Widget()},
                                               {"Memo1", NGForm->Memo1->Widget()}};
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowExposed(NGForm->Widget()));
    QTest::mouseMove(NGForm->Widget(),
                     QPoint(415, 190)); // a known start, so that the next move is one
    // Has to follow the starting move, which goes over the dialog and can itself clear the hint.
    // Filled earlier, the buffer would already be empty in the rows that expect the old line.
    FillWithOldHint();

    QTest::mouseMove(controls[control], at);

    // The first line is enough to tell which handler ran; the hints test checks the full contents.
    QCOMPARE(hintLines[0], firstLine);
}

void HintCatalogue::gameWindowBackgroundWithdrawsTheHint() {
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    QTest::mouseMove(Game->PageControl1->Widget(), QPoint(200, 300));
    // The hint is set by a direct call after the cursor has been placed over the pages, so that
    // the next move, onto the bare window, is what empties it.
    Game->Button3MouseMove(Game->Widget(), {}, 1, 1);
    QTest::mouseMove(Game->Widget(),
                     QPoint(100, Game->PageControl1->Height() + 5)); // below the pages
    QCOMPARE(hintLines[0], QString());
}

// The panel and its notice have no handler: the map hint stays and opens over them.
void HintCatalogue::mapHintStaysPendingOverThePanelBelow() {
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    Game->PageControl1->SetActivePageIndex(0);
    QTest::mouseMove(Game->PageControl1->Widget(), QPoint(200, 200));
    // Called after the cursor is placed over the pages, so that this earlier move cannot disturb
    // the hint. The two moves below must then leave the first line as it is.
    Game->Image1MouseMove(Game->Widget(), {}, 200, 399); // leaving the map downward
    QTest::mouseMove(Game->Panel1->Widget(), QPoint(300, 60));
    QTest::mouseMove(Game->Label43->Widget(), QPoint(10, 5));
    QCOMPARE(hintLines[0], kMap[0]);

    // The hint window opens later, not during the move, so the check is repeated with events being
    // processed for up to three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
    // The window opens where the cursor is by then, over Label43, and not at the coordinates given
    // to the map's handler.
    QCOMPARE(hint->Widget()->pos(), QCursor::pos());
    QCOMPARE(hint->Label1->Caption(), kMap[0]);
    // The colour of the first line must reach the label as well as its text; red is the map hint's
    // own colour.
    QCOMPARE(hint->Label1->Widget()->palette().color(QPalette::WindowText), ToQColor(clRed));
    QCOMPARE(hint->ClientHeight(), 84);
}

void HintCatalogue::confirmingWithdrawsThePendingHint() {
    const KeptHero pristine;
    MessageSeam messages;
    // The class is chosen first, then the move over the button sets its hint, so that the
    // confirming click finds one pending.
    NGForm->RadioButton1Click(NGForm->RadioButton1->Widget());
    NGForm->Button1MouseMove(NGForm->Widget(), {}, 1, 1);
    NGForm->Button1Click(NGForm->Button1->Widget());
    QVERIFY(messages.texts.isEmpty());
    // Compares all ten lines at once with an array of empty strings; the colours are not checked
    // here.
    QCOMPARE(hintLines, THintLines{});
}

GRIM_TEST_MAIN(HintCatalogue)
#include "tst_hint_catalogue.moc"
