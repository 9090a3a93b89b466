// Start-up, the main menu, its dialogs and the end of the program.
#include "GrimTest.h"

#include "game/Help.h"
#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Imgs.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "game/Options.h"

#include <QTimer>

// Builds the forms once and drives them through their real widgets, comparing captions, geometry,
// windows shown and the global hero with expected values. Qt Test runs the slots in order of
// declaration, and the forms live on from one to the next, so a test that changes them has to put
// them back. A slot ending in _data fills the table that QFETCH reads in the slot it is named
// after. Dialogs are met in two ways: under ModalSeam the menu's click returns while the dialog is
// still showing, while WhenModal and the timer test act from inside a dialog that really blocks.
class Startup : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of the other slots: the _data slots already reach into MenuForm,
    // OptionsForm, HelpForm and NGForm while filling their tables.
    void initTestCase() { BuildForms(); }

    void windowsAreCreatedInOrder();
    void menuLayout();
    void iconHoldsEverySize();
    void loadHasNothingToLoad_data();
    void loadHasNothingToLoad();
    void dialogsOpenModallyAndClose_data();
    void dialogsOpenModallyAndClose();
    void escapeClosesTheDialogs_data();
    void escapeClosesTheDialogs();
    void gameWindowFrame();
    void closingAWindowOnlyHidesIt();
    void regenerationTicksDuringARealModalDialog();
    // Last: it ends the application's event loop for good.
    void closingTheMenuEndsTheProgram();
};

// Stands first among the tests because it expects all seven forms to be still hidden.
void Startup::windowsAreCreatedInOrder() {
    QCOMPARE(Application->MainForm->Widget(), MenuForm->Widget());
    const QList<TForm*> forms{MenuForm, Game, NGForm, HelpForm, OptionsForm, hint, Img};
    // Lists compare element by element, so a form created too early or too late fails here even
    // when all seven exist.
    QVERIFY(Application->Forms() == forms);
    for (const TForm* form : forms) {
        QVERIFY(form);
        QVERIFY(!form->Showing());
    }
    QCOMPARE(hintColors[0], clWhite);
}

void Startup::menuLayout() {
    QCOMPARE(MenuForm->Widget()->windowTitle(), QString("Меню"));
    QCOMPARE(MenuForm->ClientWidth(), 115);
    QCOMPARE(MenuForm->ClientHeight(), 195);
    const Qt::WindowFlags flags = MenuForm->Widget()->windowFlags();
    QCOMPARE(MenuForm->Widget()->windowType(), Qt::Window); // listed and stacked as any program's window
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Listed from top to bottom as on the screen, not by number: Button5 stands third.
    const QList<TButton*> buttons{MenuForm->Button1, MenuForm->Button2, MenuForm->Button5,
                                  MenuForm->Button3, MenuForm->Button4};
    const QStringList captions{"Новая игра", "Загрузить", "Настройки", "Помощь", "Выход"};
    for (int i = 0; i < buttons.size(); ++i) {
        // Tops are 32 apart and buttons 25 high, which leaves gaps of 7. The last button, i = 4,
        // starts at 16 + 128 = 144 and ends at 169, inside the client height of 195.
        QCOMPARE(buttons[i]->Widget()->geometry(), QRect(16, 16 + 32 * i, 75, 25));
        QCOMPARE(buttons[i]->Caption(), captions[i]);
    }
    // Tab follows the numbers of the buttons, not their places: from Button2 it skips the third
    // button on the screen, Button5, and reaches it last.
    QCOMPARE(MenuForm->Button1->Widget()->nextInFocusChain(), MenuForm->Button2->Widget());
    QCOMPARE(MenuForm->Button2->Widget()->nextInFocusChain(), MenuForm->Button3->Widget());
    QCOMPARE(MenuForm->Button3->Widget()->nextInFocusChain(), MenuForm->Button4->Widget());
    QCOMPARE(MenuForm->Button4->Widget()->nextInFocusChain(), MenuForm->Button5->Widget());
}

void Startup::iconHoldsEverySize() {
    const QIcon icon = GameIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage picture = icon.pixmap(size).toImage();
        // QIcon may hand out a smaller picture than the one asked for, so the size is checked
        // before pixels are read at places worked out from it.
        QCOMPARE(picture.size(), size);
        // Transparent around the sword and shield, drawn in the middle.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QVERIFY(qAlpha(picture.pixel(size.width() / 2, size.height() / 2)) > 0);
    }
}

// No row fights with the window closed, because a fight is started by clicking a button on a page
// of the game window.
void Startup::loadHasNothingToLoad_data() {
    QTest::addColumn<bool>("gameOpen");
    QTest::addColumn<bool>("fighting");
    QTest::newRow("before any character") << false << false;
    QTest::newRow("with the game window open") << true << false;
    QTest::newRow("during a fight") << true << true;
}

// Whatever the state of the game, the message changes nothing.
void Startup::loadHasNothingToLoad() {
    QFETCH(bool, gameOpen);
    QFETCH(bool, fighting);
    // Taken before MakeWarrior and the new name touch the hero, so it keeps the hero as this row
    // found him.
    const KeptHero pristine;
    if (gameOpen) {
        MakeWarrior();
        hero.name = "Гром";
        Game->Show();
    }
    if (fighting) {
        Game->PageControl1->SetActivePageIndex(4);
        // Fixed rolls give the fight the same start on each run. The script lasts only to the end
        // of this block, so the click that uses it has to be inside.
        ScriptedRandom rolls({0, 0, 0});
        Game->Button1->Widget()->click();
    }
    // Turns the hero, the enemy and the state of the window into text, so that one comparison
    // covers them all. It captures nothing and reads the globals at each call, so the second call
    // sees whatever the click changed.
    const auto state = [] {
        return QStringList{hero.name, hero.className}
               << QString::number(hero.life) << QString::number(hero.experience)
               << QString::number(hero.copper) << QString::number(enemy.life)
               << QString::number(Game->Showing()) << QString::number(Game->Button2->Visible())
               << QString::number(Game->Regenerate->Enabled());
    };
    const QStringList before = state();
    // Created after the fight has begun, so the list holds just what the click on the menu says.
    MessageSeam messages;
    MenuForm->Button2->Widget()->click();
    QCOMPARE(messages.texts, QStringList{"Сохраненок нету - грузить нечего!"});
    QCOMPARE(state(), before);
    // Equal states alone would also pass if the set-up had failed. These two checks prove that the
    // window and the fight really were as the row asks.
    QCOMPARE(Game->Showing(), gameOpen);
    QCOMPARE(Game->Button2->Visible(), fighting);
    if (fighting) Game->Button5->Widget()->click();
    // Index 2 is the page that gameWindowFrame expects to find active later on.
    Game->PageControl1->SetActivePageIndex(2);
    Game->Close();
}

// Forms and buttons travel through the table as TControl*, hence the casts in the rows and the
// dynamic_cast back to the real class after fetching.
void Startup::dialogsOpenModallyAndClose_data() {
    QTest::addColumn<TControl*>("menuButton");
    QTest::addColumn<TControl*>("dialog");
    QTest::addColumn<TControl*>("closeButton");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closeCaption");
    QTest::newRow("options") << static_cast<TControl*>(MenuForm->Button5)
                             << static_cast<TControl*>(OptionsForm)
                             << static_cast<TControl*>(OptionsForm->Button1) << "Опции"
                             << "ОК";
    QTest::newRow("help") << static_cast<TControl*>(MenuForm->Button3)
                          << static_cast<TControl*>(HelpForm)
                          << static_cast<TControl*>(HelpForm->Button1) << "Помощь"
                          << "OK";
}

void Startup::dialogsOpenModallyAndClose() {
    QFETCH(TControl*, menuButton);
    QFETCH(TControl*, dialog);
    QFETCH(TControl*, closeButton);
    QFETCH(QString, title);
    QFETCH(QString, closeCaption);
    auto* form = dynamic_cast<TForm*>(dialog);
    auto* close = dynamic_cast<TButton*>(closeButton);
    // Has to exist before the click. Without it the click would block inside the dialog, and the
    // lines below would not run until something closed it.
    ModalSeam modal;
    dynamic_cast<TButton*>(menuButton)->Widget()->click();
    // Comparing the whole list also rules out a second dialog, or the same one opened twice.
    QVERIFY(modal.shown == QList<TForm*>{form});
    QVERIFY(form->Showing());
    QCOMPARE(form->Widget()->windowTitle(), title);
    QCOMPARE(close->Caption(), closeCaption);
    close->Widget()->click();
    QVERIFY(!form->Showing());
}

// The rows put the keyboard on different kinds of control, a button, a memo, an edit and radio
// button, since a control could keep Escape to itself.
void Startup::escapeClosesTheDialogs_data() {
    QTest::addColumn<TControl*>("menuButton");
    QTest::addColumn<TControl*>("keyboardOn"); // in the dialog
    QTest::newRow("options, on its OK") << static_cast<TControl*>(MenuForm->Button5)
                                        << static_cast<TControl*>(OptionsForm->Button1);
    QTest::newRow("help, in its text") << static_cast<TControl*>(MenuForm->Button3)
                                       << static_cast<TControl*>(HelpForm->Memo1);
    QTest::newRow("new character, in the name") << static_cast<TControl*>(MenuForm->Button1)
                                                << static_cast<TControl*>(NGForm->Edit1);
    QTest::newRow("new character, on a class")
        << static_cast<TControl*>(MenuForm->Button1)
        << static_cast<TControl*>(NGForm->RadioButton2);
}

// Really modal: the menu's click returns once Escape has closed the dialog, and nothing else
// happened: no character was confirmed.
void Startup::escapeClosesTheDialogs() {
    QFETCH(TControl*, menuButton);
    QFETCH(TControl*, keyboardOn);
    const KeptHero kept;
    QWidget* dialog = keyboardOn->Widget()->window();
    bool pressed = false;
    // The click below blocks until the dialog closes, so the key press is arranged beforehand and
    // runs from within the dialog.
    const WhenModal whileModal(dialog, [&](QWidget*) {
        keyboardOn->Widget()->setFocus();
        QTest::keyClick(keyboardOn->Widget(), Qt::Key_Escape);
        pressed = true;
    });
    dynamic_cast<TButton*>(menuButton)->Widget()->click();
    // A dialog that never opened would be invisible too; the flag shows that Escape was really
    // pressed in it.
    QVERIFY(pressed);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!Game->Showing());
}

void Startup::gameWindowFrame() {
    QCOMPARE(Game->Widget()->windowTitle(), QString("Grimhollow"));
    QCOMPARE(Game->PageControl1->Widget()->geometry(), QRect(0, 0, 801, 599));
    QCOMPARE(Game->PageControl1->PageCount(), 5);
    const QStringList captions{"Карта", "Инфо", "Город", "Инвентарь", "Драка"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Game->PageControl1->Tabs()->tabText(i), captions[i]);
    QCOMPARE(Game->PageControl1->ActivePage()->Widget(), Game->TabSheet3->Widget());
    QCOMPARE(Game->PageControl1->Tabs()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Game->Label54->Caption(), QString("Типа, пока только меч у вас и все!"));
    // Positions are relative to the parent, so the parent is checked as well: the same numbers on
    // another page would be a different place.
    QCOMPARE(Game->Label54->Widget()->parentWidget(), Game->TabSheet4->Widget());
    QCOMPARE(Game->Label54->Widget()->pos(), QPoint(96, 48));
    QCOMPARE(Game->Label43->Widget()->parentWidget(), Game->Panel1->Widget());
    QCOMPARE(Game->Panel1->Widget()->geometry(), QRect(0, 400, 401, 113));
    QCOMPARE(OptionsForm->Label1->Caption(), QString("Пока ничего нет!"));
    QCOMPARE(OptionsForm->Label1->Widget()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(OptionsForm->Label1->Widget()->font().pixelSize(), 32);
    QCOMPARE(HelpForm->Memo1->Lines().size(), 2);
}

void Startup::closingAWindowOnlyHidesIt() {
    Game->Show();
    QVERIFY(Game->Showing());
    Game->Close();
    QVERIFY(!Game->Showing());
    QVERIFY(!Application->Terminated());
    // Hiding the window does not stop its timer, so regeneration goes on while the game window is
    // closed.
    QVERIFY(Game->Regenerate->Enabled());
}

// The game's timer ticks every 5 s; here on a short interval, so that its first tick, which closes
// the dialog, comes at once.
void Startup::regenerationTicksDuringARealModalDialog() {
    TTimer* timer = Game->Regenerate;
    QCOMPARE(timer->Interval(), 5000);
    const player before = hero;
    hero.maxLife = 100;
    hero.life = 50;
    hero.lifeRegen = 4;
    int lifeSeen = 0;
    bool modalAtTick = false;
    // Copied, because the replacement still has to call the real handler and the timer gets it
    // back at the end.
    const TNotifyEvent regenerate = timer->OnTimer;
    timer->OnTimer = [&](TObject* sender) {
        regenerate(sender);
        // Only the first tick is recorded. It leaves 50 + 4 = 54 in lifeSeen, which is not zero,
        // so a later tick regenerates and returns here.
        if (lifeSeen) return;
        lifeSeen = hero.life;
        modalAtTick = HelpForm->Showing();
        HelpForm->Button1->Widget()->click();
    };
    timer->SetInterval(50);
    HelpForm->ShowModal(); // blocks until the first tick closes it
    // The replacement refers to locals of this function and must not outlive it. It is taken off
    // before the checks, because a failing check returns at once.
    timer->OnTimer = regenerate;
    timer->SetInterval(5000);
    QVERIFY(!HelpForm->Showing());
    QVERIFY(modalAtTick);
    QCOMPARE(lifeSeen, 54);
    hero = before;
}

void Startup::closingTheMenuEndsTheProgram() {
    QStringList visibleAtStart;
    // Queued now but run only when Run has started the event loop, so it sees the windows as they
    // are at the start. The captured list stays valid because Run blocks.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) visibleAtStart << w->windowTitle();
        // With a second window open, the end of the program can only come from closing the menu,
        // not from the last window having gone.
        Game->Show();
        MenuForm->Widget()->close(); // its close box
    });
    QCOMPARE(Application->Run(), 0);
    QCOMPARE(visibleAtStart, QStringList{"Меню"});
    QVERIFY(Application->Terminated());
}

GRIM_TEST_MAIN(Startup)
#include "tst_startup.moc"
