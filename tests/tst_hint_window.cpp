// The hint window: its layout from the buffer, the two hover timers, and its closing.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Newgame.h"

#include <QFile>
#include <QFontMetrics>
#include <QTimer>
#include <QWindow>

using THintLines = std::array<QString, 10>;
using THintColors = std::array<TColor, 10>;

namespace {

// Texts fill the buffer from the front and the rest stay empty. More than ten texts would run past
// the array, since the index goes unchecked.
THintLines LinesOf(const QStringList& texts) {
    THintLines lines;
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines[i] = texts[i];
    return lines;
}

// Called with clWhite it gives the ten whites that the closing tests expect to find in an emptied
// buffer.
THintColors ColoursWithFirst(TColor first) {
    THintColors colors;
    colors.fill(clWhite);
    colors[0] = first;
    return colors;
}

// The colour is read from the palette role that draws a label's text, so it shows what was really
// applied to the label.
QColor FontColour(const TLabel* label) {
    return label->Widget()->palette().color(QPalette::WindowText);
}

// Ten texts, none empty and of varied length, so that every label is in use and the shorter ones
// have to be centred.
const QStringList kTenLines = {
    "Первая строка подсказки", "2", "три",     "Четвёртая", "5 пять", "шестая",
    "Седьмая строка",          "8", "девятая", "Десятая"};

const QStringList kMapHint = {"Карта игрового мира.", "Идите на другие закладки - ",
                              "здесь ничего интересного", "(можно ходить стрелками)"};

// The hover timer of either window, ticked by hand.
using TTick = std::function<void()>;
// The lambdas look up Game and NGForm only when called, so these constants can be built before
// BuildForms has made the windows.
const TTick kGameTick = [] { Game->Timer2Timer(Game->Timer2); };
const TTick kDialogTick = [] { NGForm->Timer1Timer(NGForm->Timer1); };

// ClearHint comes first because only the first colour is set here; the other nine must not be left
// over from an earlier hint.
void SetPendingHint(const QStringList& texts, TColor first) {
    ClearHint();
    hintLines = LinesOf(texts);
    hintColors[0] = first;
}

} // namespace

// Lets a data column hold a tick, so that one test body can run against either window's timer.
Q_DECLARE_METATYPE(TTick)

class HintWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void emptyFirstLineOnlyNarrowsTheWindow();
    void cornerStaysAtTheCursorPastTheScreenEdge();
    void windowIsBorderlessOnTopAndActive();

    void restingCursorOpensThePendingHint_data();
    void restingCursorOpensThePendingHint();
    void movedCursorWaitsForTheNextTick_data();
    void movedCursorWaitsForTheNextTick();
    void secondReadingIsRemembered_data();
    void secondReadingIsRemembered();
    void eachTimerRemembersItsOwnPosition();
    void openWindowKeepsItsTextAndDoesNotReopen();
    void timersTickEveryHalfSecond();

    void clickClosesAndEmpties_data();
    void clickClosesAndEmpties();
    void activatingAnotherWindowClosesAndEmpties();
    void keysGoToTheOpenHint();
    void realCursorRestingOverTheModalDialog();

    void screenshots_data();
    void screenshots();
};

void HintWindow::initTestCase() { BuildForms(); }

// Every test starts from a window laid out for ten long lines, so that whatever a call fails to
// reset shows up.
void HintWindow::init() {
    // The cursor's place is set by the test, so the expected corner does not depend on where the
    // real mouse lies.
    CursorSeam cursor;
    cursor.at = {50, 60};
    ShowHintWindow(LinesOf(kTenLines), ColoursWithFirst(clRed));
    QCOMPARE(hint->Widget()->pos(),
             QPoint(50, 60)); // also at the very first showing: never centred
    // Closing leaves the captions and positions in the labels, so the ten-line layout is still
    // there when the test begins. Only the buffer is emptied.
    hint->Close();
    ClearHint();
}

// QtTest runs this after a failed test too, and a failed check leaves its test at once, so every
// window a test may have opened is closed here.
void HintWindow::cleanup() {
    hint->Close();
    NGForm->Close();
    Game->Close();
    ClearHint();
}

// The expected height is 4 plus 20 for each line counted: 24 for one line, 84 for four, 204 for
// ten.
void HintWindow::layout_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("firstColour");
    QTest::addColumn<int>("clientHeight");
    QTest::newRow("one line") << QStringList{"Жми сюды, чтобы начать драку"} << clWhite << 24;
    QTest::newRow("two lines") << QStringList{"Разум.", "Влияет на ману. "} << clAqua << 44;
    // The empty third line ends the count, so the height is 4 + 2 * 20 = 44. The fourth text still
    // takes part in the width and its label is still marked visible.
    QTest::newRow("lines 1, 2 and 4")
        << QStringList{"Сила.", "Влияет почти на все:", "", "Стоит того, чтобы прокачать"} << clAqua
        << 44;
    QTest::newRow("four lines") << kMapHint << clRed << 84;
    QTest::newRow("ten lines") << kTenLines << clAqua << 204;
}

void HintWindow::layout() {
    QFETCH(QStringList, texts);
    QFETCH(int, firstColour);
    QFETCH(int, clientHeight);
    const THintLines lines = LinesOf(texts);
    CursorSeam cursor;
    cursor.at = {123, 77};

    ShowHintWindow(lines, ColoursWithFirst(firstColour));

    // Widths are measured with the label's own font, so the expected numbers follow whatever font
    // the machine supplies.
    const QFontMetrics metrics(hint->Label1->Widget()->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    QVERIFY(hint->Showing());
    QCOMPARE(hint->Widget()->pos(), QPoint(123, 77));
    QCOMPARE(hint->ClientHeight(), clientHeight);
    // The widest line has 8 pixels free on either side.
    QCOMPARE(hint->ClientWidth(), widest + 16);
    const auto labels = hint->Labels();
    for (int i = 0; i < 10; ++i) {
        const TLabel* label = labels[i];
        const int width = metrics.horizontalAdvance(lines[i]);
        QCOMPARE(label->Caption(), lines[i]);
        QCOMPARE(label->Visible(), !lines[i].isEmpty());
        QCOMPARE(label->Width(), width);
        QCOMPARE(label->Left(), width < widest ? (widest - width) / 2 + 8 : 8);
        // Rows are fixed by index, not by how many lines are shown: label 0 lies at 2, label 3 at
        // 62, hidden labels included.
        QCOMPARE(label->Top(), 2 + 20 * i);
        QCOMPARE(FontColour(label), ToQColor(i == 0 ? firstColour : clWhite));
    }
}

// An empty first line means there is no hint to show. The call may change the client width and
// nothing else, so the test records a real layout first and compares everything against it
// afterwards.
void HintWindow::emptyFirstLineOnlyNarrowsTheWindow() {
    CursorSeam cursor;
    cursor.at = {200, 150};
    ShowHintWindow(LinesOf(kMapHint), ColoursWithFirst(clRed));
    hint->Close();
    const int height = hint->ClientHeight();
    QStringList captions;
    QList<int> lefts;
    for (const TLabel* label : hint->Labels()) {
        captions << label->Caption();
        lefts << label->Left();
    }

    // The cursor is moved and its counter zeroed, so a window wrongly placed or opened would show
    // both in its position and in the number of reads.
    cursor.at = {10, 20};
    cursor.reads = 0;
    ShowHintWindow(LinesOf({"", "вторая строка"}), ColoursWithFirst(clAqua));

    // The width becomes 20 although the second line has text, so that line is not measured.
    QCOMPARE(hint->ClientWidth(), 20);
    QCOMPARE(hint->ClientHeight(), height);
    QVERIFY(!hint->Showing());
    QCOMPARE(hint->Widget()->pos(), QPoint(200, 150));
    QCOMPARE(cursor.reads, 0);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(hint->Labels()[i]->Caption(), captions[i]);
        QCOMPARE(hint->Labels()[i]->Left(), lefts[i]);
    }
    QCOMPARE(FontColour(hint->Label1), ToQColor(clRed));
}

void HintWindow::cornerStaysAtTheCursorPastTheScreenEdge() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    CursorSeam cursor;
    // Eleven columns and six rows of the screen remain from this point, while a four-line hint is
    // 84 high, so the window must stick out.
    cursor.at = {screen.right() - 10, screen.bottom() - 5};
    ShowHintWindow(LinesOf(kMapHint), ColoursWithFirst(clRed));
    QVERIFY(QTest::qWaitForWindowExposed(hint->Widget()));
    // The position is asked of the platform window after it has been exposed, which would reveal a
    // window pushed back onto the screen.
    QCOMPARE(hint->Widget()->windowHandle()->position(),
             QPoint(screen.right() - 10, screen.bottom() - 5));
    QVERIFY(!screen.contains(hint->Widget()->geometry()));
}

void HintWindow::windowIsBorderlessOnTopAndActive() {
    CursorSeam cursor;
    // The dialog is made active first, so that the hint has to take the activation from another
    // window and does not get it for want of a rival.
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(NGForm->Widget()));
    ShowHintWindow(LinesOf({"Маг."}), ColoursWithFirst(clAqua));
    QVERIFY(QTest::qWaitForWindowActive(hint->Widget()));
    QVERIFY(hint->Widget()->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(hint->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Equal rectangles mean that the window system has added no frame or title bar round the
    // client area.
    QCOMPARE(hint->Widget()->frameGeometry(), hint->Widget()->geometry());
    QCOMPARE(hint->Widget()->palette().color(QPalette::Window), QColor(Qt::black));
}

void HintWindow::restingCursorOpensThePendingHint_data() {
    QTest::addColumn<TTick>("tick");
    QTest::newRow("game window, Timer2") << kGameTick;
    QTest::newRow("new-character dialog, Timer1") << kDialogTick;
}

void HintWindow::restingCursorOpensThePendingHint() {
    QFETCH(TTick, tick);
    CursorSeam cursor;
    cursor.at = {300, 200};
    tick(); // nothing pending: only remembers where the cursor is
    QVERIFY(!hint->Showing());
    tick();
    QVERIFY(!hint->Showing());

    // The wait belongs to the cursor and not to the hint: the ticks above have already remembered
    // (300, 200), so the very next tick opens a hint set only now.
    SetPendingHint(kMapHint, clRed);
    tick();
    QVERIFY(hint->Showing());
    QCOMPARE(hint->Widget()->pos(), QPoint(300, 200));
    QCOMPARE(hint->Label1->Caption(), kMapHint[0]);
    QCOMPARE(hint->Label4->Caption(), kMapHint[3]);
    QCOMPARE(FontColour(hint->Label1), ToQColor(clRed));
    QCOMPARE(hintLines[0], kMapHint[0]); // showing leaves the buffer as it is
}

// The rows are shared, so both tests must fetch the same column name, "tick".
void HintWindow::movedCursorWaitsForTheNextTick_data() { restingCursorOpensThePendingHint_data(); }

void HintWindow::movedCursorWaitsForTheNextTick() {
    QFETCH(TTick, tick);
    CursorSeam cursor;
    cursor.at = {300, 200};
    tick();
    SetPendingHint({"Воин."}, clAqua);
    // A change in one coordinate is enough to hold the hint back. Each of these ticks also
    // remembers the new place, which is why the tick after the loop, still at (301, 199), opens
    // the window.
    for (const TPoint moved : {TPoint{301, 200}, TPoint{301, 199}}) { // x alone, then y alone
        cursor.at = moved;
        tick();
        QVERIFY(!hint->Showing());
    }
    tick();
    QVERIFY(hint->Showing());
    QCOMPARE(hint->Widget()->pos(), QPoint(301, 199));
}

void HintWindow::secondReadingIsRemembered_data() {
    QTest::addColumn<TTick>("tick");
    QTest::addColumn<bool>("restsAtSecondReading");
    QTest::newRow("game window, at the second reading") << kGameTick << true;
    QTest::newRow("game window, at the first reading") << kGameTick << false;
    QTest::newRow("dialog, at the second reading") << kDialogTick << true;
    QTest::newRow("dialog, at the first reading") << kDialogTick << false;
}

void HintWindow::secondReadingIsRemembered() {
    QFETCH(TTick, tick);
    QFETCH(bool, restsAtSecondReading);
    SetPendingHint({"Эльф."}, clAqua);
    CursorSeam cursor;
    const TPoint first{10, 10}, second{40, 30};
    // A tick compares its first reading with the remembered place and remembers its second. The
    // second tick finds (10, 10) against (500, 500), so nothing opens, and it keeps (40, 30).
    cursor.readings = {{500, 500}, {500, 500}, first, second};
    tick(); // moved since any earlier tick
    QCOMPARE(cursor.reads, 2);
    QVERIFY(!hint->Showing());
    tick(); // reads first, then second
    QCOMPARE(cursor.reads, 4);
    QVERIFY(!hint->Showing());

    // With the listed readings used up, the cursor rests at one place. At (40, 30) it matches what
    // was remembered and the hint opens; at (10, 10) it counts as moved.
    cursor.at = restsAtSecondReading ? second : first;
    tick();
    QCOMPARE(hint->Showing(), restsAtSecondReading);
}

void HintWindow::eachTimerRemembersItsOwnPosition() {
    CursorSeam cursor;
    // Both orders are tried, since a position shared in one direction only would pass with a
    // single order.
    for (const auto& [opens, other] :
         {std::pair{kGameTick, kDialogTick}, {kDialogTick, kGameTick}}) {
        // The buffer must be empty for the next two ticks, which are there only to remember
        // positions and must not open anything.
        ClearHint();
        cursor.at = {100, 100};
        opens();
        cursor.at = {600, 400};
        other();
        SetPendingHint({"Маг."}, clAqua);
        cursor.at = {100, 100};
        // Opens at once because this timer still remembers (100, 100). Had the other timer's tick
        // overwritten it with (600, 400), the cursor would count as moved.
        opens();
        QVERIFY(hint->Showing());
        hint->Close();
    }
}

void HintWindow::openWindowKeepsItsTextAndDoesNotReopen() {
    CursorSeam cursor;
    cursor.at = {250, 250};
    SetPendingHint(kMapHint, clRed);
    // The first tick remembers the place and the second finds the cursor at rest there.
    kGameTick();
    kGameTick();
    QVERIFY(hint->Showing());
    const QSize size = hint->Widget()->size();
    // Opening the window has read the cursor as well, so the count starts again here.
    cursor.reads = 0;

    SetPendingHint({"Жми сюды, чтобы начать драку"}, clWhite);
    kDialogTick();
    kDialogTick();
    kGameTick();
    QCOMPARE(hint->Label1->Caption(), kMapHint[0]);
    QCOMPARE(hint->Widget()->size(), size);
    // Three ticks with two readings each make 6. Placing the window anew would have read the
    // cursor again and raised the count.
    QCOMPARE(cursor.reads, 6); // the ticks still read the cursor twice

    // The click empties the buffer along with closing, so the hint set while the window was open
    // is gone too. That is why the two ticks below, with the cursor still at rest, open nothing.
    hint->Label1Click(hint->Label1->Widget());
    kGameTick();
    kDialogTick();
    QVERIFY(!hint->Showing());
}

void HintWindow::timersTickEveryHalfSecond() {
    for (const TTimer* timer : {Game->Timer2, NGForm->Timer1}) {
        QCOMPARE(timer->Interval(), 500);
        QVERIFY(timer->Enabled());
    }
    // Each timer is a child of its own window, which ties its lifetime to that window under Qt's
    // parent ownership.
    QCOMPARE(Game->Timer2->parent(), Game->Widget());
    QCOMPARE(NGForm->Timer1->parent(), NGForm->Widget());
}

void HintWindow::clickClosesAndEmpties_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("black margin") << QPoint(2, 1);
    QTest::newRow("margin below the last line") << QPoint(4, 82);
    QTest::newRow("line 1") << QPoint(-1, 10);
    QTest::newRow("line 4") << QPoint(-1, 70);
}

// A click as a person makes it, on the window, while the dialog is open.
void HintWindow::clickClosesAndEmpties() {
    QFETCH(QPoint, at);
    CursorSeam cursor;
    cursor.at = {120, 130};
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(NGForm->Widget()));
    ShowHintWindow(LinesOf(kMapHint), ColoursWithFirst(clRed));
    QVERIFY(QTest::qWaitForWindowExposed(hint->Widget()));
    if (at.x() < 0) at.setX(hint->ClientWidth() / 2);
    SetPendingHint({"Паладин.", "Достаточно силен."}, clAqua); // set while open: discarded too

    // The click is given to the window and not to a chosen widget, so Qt itself finds whether a
    // label or the bare margin lies under the point.
    QTest::mouseClick(hint->Widget()->windowHandle(), Qt::LeftButton, {}, at);

    // Checked without waiting: the closing must be complete by the time the click has been
    // handled.
    QVERIFY(!hint->Showing());
    QCOMPARE(hintLines, THintLines{});
    QCOMPARE(hintColors, ColoursWithFirst(clWhite));
}

void HintWindow::activatingAnotherWindowClosesAndEmpties() {
    CursorSeam cursor;
    NGForm->Show();
    QVERIFY(QTest::qWaitForWindowActive(NGForm->Widget()));
    // The window is shown from the buffer itself, so that emptying the buffer later can be seen.
    SetPendingHint({"Маг.", "Хорошо владеет магией,"}, clAqua);
    ShowHintWindow(hintLines, hintColors);
    QVERIFY(QTest::qWaitForWindowActive(hint->Widget()));
    // The hint's own activation must not count as a reason to close and empty.
    QVERIFY(!hintLines[0].isEmpty());

    NGForm->Widget()->activateWindow();
    // Activation arrives through the event loop some time after the request, so the closing has to
    // be waited for.
    QTRY_VERIFY(!hint->Showing());
    QCOMPARE(hintLines, THintLines{});
    QCOMPARE(hintColors, ColoursWithFirst(clWhite));
}

void HintWindow::keysGoToTheOpenHint() {
    const TKeyEvent gameKeys = Game->OnKeyDown;
    int gameKeyDowns = 0;
    // The counter takes the place of the game's key handler, so the keys have no effect on the
    // game while they are counted.
    Game->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++gameKeyDowns; };
    CursorSeam cursor;
    Game->Show();
    Game->SetFocus();
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    // With no target given, QtTest sends the key to whatever holds the keyboard, and that is the
    // thing under test.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);
    QCOMPARE(gameKeyDowns, 1);

    ShowHintWindow(LinesOf({"Карта игрового мира."}), ColoursWithFirst(clRed));
    QVERIFY(QTest::qWaitForWindowActive(hint->Widget()));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Left);
    // The count stays at 1, so neither key reached the game window, and the next check shows that
    // keys do not close the hint either.
    QCOMPARE(gameKeyDowns, 1);
    QVERIFY(hint->Showing());

    QTest::mouseClick(hint->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget())); // the closed hint hands the keyboard back
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);
    // Put back ahead of the comparison, which leaves the test when it fails.
    Game->OnKeyDown = gameKeys;
    QCOMPARE(gameKeyDowns, 2);
}

// The real cursor, the real timers and a real modal showing of the dialog.
void HintWindow::realCursorRestingOverTheModalDialog() {
    const QStringList elf = {"Эльф.", "Ловкое создание к тому", " же владеющее магией."};
    // ShowModal does not return until the dialog closes, so the checks are queued beforehand and
    // run inside its event loop. The captured locals stay alive for the same reason.
    QTimer::singleShot(0, [&] {
        // A failed check returns only from this inner lambda. The dialog is then still closed
        // below, without which ShowModal would never return and the test would hang.
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(NGForm->Widget()));
            QTest::mouseMove(NGForm->RadioButton3->Widget(), QPoint(30, 8));
            QCOMPARE(hintLines[0], elf[0]);
            // After the move one tick has to remember the cursor and the next to find it at rest,
            // about a second at 500 ms a tick; the rest of the limit is for slow machines.
            QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
            QCOMPARE(hint->Widget()->pos(), QCursor::pos());
            for (int i = 0; i < 3; ++i)
                QCOMPARE(hint->Labels()[i]->Caption(), elf[i]);
            QVERIFY(!hint->Label4->Visible());
            // Three lines: 4 + 3 * 20 = 64.
            QCOMPARE(hint->ClientHeight(), 64);
            QCOMPARE(FontColour(hint->Label1), ToQColor(clAqua));
            QVERIFY(QTest::qWaitForWindowActive(hint->Widget()));

            QTest::mouseClick(hint->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
            QVERIFY(!hint->Showing());
            QVERIFY(hintLines[0].isEmpty());
            // Longer than two ticks, so the timer has had time to see the cursor at rest and would
            // have opened a pending hint.
            QTest::qWait(1200); // at rest, but nothing pending
            QVERIFY(!hint->Showing());
        }();
        NGForm->Close();
    });
    NGForm->ShowModal();
}

// The row names double as the names of the saved pictures, so each must be unique and fit for a
// file name.
void HintWindow::screenshots_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("firstColour");
    QTest::newRow("hint_one_line") << QStringList{"Жми сюды, чтобы начать драку"} << clWhite;
    QTest::newRow("hint_map_red") << kMapHint << clRed;
    QTest::newRow("hint_confirm") << QStringList{"Нажатием на эту кнопку",
                                                 " вы подтверждаете выбранные параметры ",
                                                 "своего персонажа. Больше вы их изменить",
                                                 " не сможете! Так что будьте внимательны!"}
                                  << clWhite;
}

void HintWindow::screenshots() {
    QFETCH(QStringList, texts);
    QFETCH(int, firstColour);
    CursorSeam cursor;
    cursor.at = {40, 40};
    ShowHintWindow(LinesOf(texts), ColoursWithFirst(firstColour));
    QVERIFY(QTest::qWaitForWindowExposed(hint->Widget()));
    const QImage picture = hint->Widget()->grab().toImage();
    // A grabbed picture is measured in device pixels and a widget in logical ones, so this holds
    // at a pixel ratio of 1. The edge checks below rely on the two being the same.
    QCOMPARE(picture.size(), hint->Widget()->size());
    // Black all round: no line reaches the window's edge.
    for (int x = 0; x < picture.width(); ++x) {
        QCOMPARE(picture.pixelColor(x, 0), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(x, picture.height() - 1), QColor(Qt::black));
    }
    for (int y = 0; y < picture.height(); ++y) {
        QCOMPARE(picture.pixelColor(0, y), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(picture.width() - 1, y), QColor(Qt::black));
    }
    QVERIFY(QFile::exists(SaveScreenshot(hint->Widget(), QTest::currentDataTag())));
}

GRIM_TEST_MAIN(HintWindow)
#include "tst_hint_window.moc"
