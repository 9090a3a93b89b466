// The game as a screen reader reads it: over the accessibility bus, through the screen readers'
// own client library (reader.py, beside the test all the while, as a screen reader lives beside
// the programs it reads), with accessibility switched on only after the game started.
#include "GrimTest.h"
#include "Helper.h"
#include "XSession.h"

#include "game/Help.h"
#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "game/Options.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

QString AppName() { return QCoreApplication::applicationName(); }

// The tree of one window, as read; also written beside the screenshots.
QStringList ReadWindow(THelper& reader, const QString& name, const QString& file) {
    const QStringList lines = reader.Ask({"tree", AppName(), name}).value_or(QStringList());
    if (lines.isEmpty()) qWarning("%s", qPrintable(reader.error));
    QDir().mkpath(GRIM_SCREENSHOT_DIR);
    QFile out(QString(GRIM_SCREENSHOT_DIR) + "/" + file + ".txt");
    if (out.open(QIODevice::WriteOnly)) out.write(lines.join('\n').toUtf8() + '\n');
    return lines;
}

// The first line naming the object, without its indentation.
QString LineOf(const QStringList& tree, const QString& start) {
    for (const QString& line : tree)
        if (line.trimmed().startsWith(start)) return line.trimmed();
    return QString();
}

} // namespace

class ScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void gameAppearsWhenSwitchedOnAfterItStarted();
    void windowRoles_data();
    void windowRoles();
    void infoPage_data();
    void infoPage();
    void nothingOffersADeadAction();
    void hintIsReadWhenItOpens();

private:
    WindowManager* windowManager = nullptr;
    THelper* reader = nullptr;
    QStringList infoTree;
};

void ScreenReader::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    windowManager = new WindowManager();
    BuildFormsWithMenuAside();
    reader = new THelper({"/usr/bin/python3", GRIM_SCREEN_READER});
}

void ScreenReader::cleanupTestCase() {
    delete reader;
    delete windowManager;
}

// As when a screen reader starts after the game.
void ScreenReader::gameAppearsWhenSwitchedOnAfterItStarted() {
    QVERIFY2(reader->Ask({"enable"}), qPrintable(reader->error));
    const std::optional<QStringList> tree = reader->Ask({"tree", AppName()});
    QVERIFY2(tree, qPrintable(reader->error));
    QCOMPARE(LineOf(*tree, "frame 'Меню'"), QString("frame 'Меню'"));
}

void ScreenReader::windowRoles_data() {
    QTest::addColumn<QString>("open"); // how the window is opened
    QTest::addColumn<QString>("expected");
    QTest::newRow("menu") << ""
                          << "frame 'Меню'";
    QTest::newRow("game window") << "show"
                                 << "frame 'Grimhollow'";
    QTest::newRow("new character") << "Новая игра"
                                   << "dialog 'Создание персонажа' [modal]";
    QTest::newRow("help") << "Помощь"
                          << "dialog 'Помощь' [modal]";
    QTest::newRow("options") << "Настройки"
                             << "dialog 'Опции' [modal]";
}

// The dialogs are opened from the menu, modally, as a player opens them.
void ScreenReader::windowRoles() {
    QFETCH(QString, open);
    QFETCH(QString, expected);
    const QString title = expected.section('\'', 1, 1);
    QString read;
    if (open.isEmpty() || open == "show") {
        if (open == "show") Game->Show();
        read = ReadWindow(*reader, title, "atspi_window").value(0);
        if (open == "show") Game->Close();
    } else {
        const std::map<QString, std::pair<TButton*, TForm*>> dialogs{
            {"Новая игра", {MenuForm->Button1, NGForm}},
            {"Помощь", {MenuForm->Button3, HelpForm}},
            {"Настройки", {MenuForm->Button5, OptionsForm}}};
        const auto& [button, form] = dialogs.at(open);
        bool done = false;
        const WhenModal whileModal(form->Widget(), [&, form = form](QWidget*) {
            read = ReadWindow(*reader, title, "atspi_window").value(0);
            done = true;
            form->Close();
        });
        XClick(button->Widget());
        QTRY_VERIFY_WITH_TIMEOUT(done, 40000);
    }
    QCOMPARE(read, expected);
}

void ScreenReader::infoPage_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");
    QTest::newRow("strength") << "label '20'"
                              << "label '20' [read-only] (labelled by 'Сила', 'Характеристики:')";
    QTest::newRow("maximum life")
        << "label '300'"
        << "label '300' [read-only] (labelled by 'Макс.жизнь', 'Характеристики:')";
    QTest::newRow("purse") << "label '171'"
                           << "label '171' [read-only] (labelled by 'Итого', 'Деньги')";
    QTest::newRow("mana gauge") << "progress bar 'Мана героя'"
                                << "progress bar 'Мана героя' \"50%\" [read-only]";
    QTest::newRow("life number") << "label '250'"
                                 << "label '250' [read-only] (labelled by 'Жизня')";
    QTest::newRow("life gauge") << "progress bar 'Жизнь героя'"
                                << "progress bar 'Жизнь героя' \"83%\" [read-only]";
    // The keyboard was on "Идти работать" as the page was left, and the sheet has no control for
    // it.
    QTest::newRow("page holding the keyboard") << "filler 'Инфо'"
                                               << "filler 'Инфо' [focused]";
    QTest::newRow("page shown") << "page tab 'Инфо'"
                                << "page tab 'Инфо' [selected] {Press}";
    QTest::newRow("page not shown") << "page tab 'Карта'"
                                    << "page tab 'Карта' {Press}";
    QTest::newRow("a page not shown is not offered") << "label 'Ваши деньги'"
                                                     << "";
}

// A warrior with 250 of 300 life, 40 of 80 mana and a purse of 1 gold, 2 silver and 3 copper, on
// the sheet, reached by a click on its tab from the town, where "Идти работать" held the keyboard.
void ScreenReader::infoPage() {
    QFETCH(QString, object);
    QFETCH(QString, expected);
    if (infoTree.isEmpty()) {
        NGForm->RadioButton1->Widget()->click();
        hero.life = 250;
        hero.mana = 40;
        Game->Regenerate->SetEnabled(false); // life stays as set while it is read
        hero.gold = 1;
        hero.silver = 2;
        hero.copper = 3;
        Game->PageControl1->SetActivePageIndex(2);
        Game->Show();
        QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
        Game->Button3->Widget()->setFocus();
        QTabBar* tabs = Game->PageControl1->Tabs();
        XClick(tabs, tabs->tabRect(1).center());
        QTRY_COMPARE(QApplication::focusWidget(), Game->TabSheet2->Widget());
        QTRY_COMPARE(Game->Label65->Caption(), QString("250"));
        infoTree = ReadWindow(*reader, "Grimhollow", "atspi_info_page");
        Game->Regenerate->SetEnabled(true);
    }
    QString line = LineOf(infoTree, object + ' ');
    if (line.isEmpty()) line = LineOf(infoTree, object);
    QCOMPARE(line, expected);
}

void ScreenReader::nothingOffersADeadAction() {
    QVERIFY(!infoTree.isEmpty());
    for (const QString& line : infoTree)
        QVERIFY2(!line.contains("Increase") && !line.contains("Decrease"), qPrintable(line));
}

// The pointer comes to rest on "Сила"; the hint that opens is read from the event of its opening.
void ScreenReader::hintIsReadWhenItOpens() {
    Game->PageControl1->SetActivePageIndex(1);
    Game->Show();
    QVERIFY(QTest::qWaitForWindowActive(Game->Widget()));
    QCOMPARE(reader->Ask({"listen", AppName()}).value_or(QStringList{reader->error}),
             QStringList{"ready"});
    XMoveTo(Game->Label1->Widget(), QPoint(5, 5));
    XMoveTo(Game->Label1->Widget(), QPoint(6, 5));
    QTRY_VERIFY(!hintLines[0].isEmpty());
    QStringList lines;
    for (const QString& line : hintLines)
        if (!line.isEmpty()) lines << line;
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 3000);
    const QString toolTip = "tool tip '" + lines.join("\\n") + "'";
    QVERIFY2(reader->Hears("window:activate: " + toolTip, 10000) ||
                 reader->heard.contains("object:state-changed:showing: " + toolTip),
             qPrintable(reader->heard.join(" | ")));
    qInfo("heard: %s", qPrintable(reader->heard.join(" | ")));
    const QStringList tree = ReadWindow(*reader, lines.join('\n'), "atspi_hint");
    QCOMPARE(tree.value(0), toolTip);
    XClick(hint->Label1->Widget());
    QTRY_VERIFY(!hint->Showing());
}

GRIM_TEST_MAIN(ScreenReader)
#include "tst_x11_screen_reader.moc"
