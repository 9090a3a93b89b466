// The new-character dialog: classes, preview, confirmation, and a second character.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QScrollBar>
#include <QTimer>

class NewGame : public QObject {
    Q_OBJECT
private slots:
    // The forms are built once and no init() resets them or the hero, so a test run alone starts
    // from another state than in the full run.
    void initTestCase() { BuildForms(); }

    // In order: the dialog keeps its state from one test to the next, as from one opening to the
    // next.
    void menuOpensTheDialogModally();
    void firstOpeningRefusesConfirmation();
    void classes_data();
    void classes();
    void switchingClassesLeavesLifeAlone();
    void reselectingTheSameClassRunsNothing();
    void confirmationStartsTheGame();
    void secondCharacterKeepsExperienceAndAddsPoints();
    void secondOpeningConfirmsAtOnce();
    void emptyNameIsAccepted();
    void nameIsPlainText();
    void tabOrder();
    // Last: it ends the application's event loop for good.
    void exitEndsTheProgramWithTheGameOpen();
};

void NewGame::menuOpensTheDialogModally() {
    ModalSeam modal;
    MenuForm->Button1->Widget()->click();
    // Compares the whole list: the dialog must be shown modally exactly once, and no other form
    // with it.
    QVERIFY(modal.shown == QList<TForm*>{NGForm});
    QCOMPARE(NGForm->Widget()->windowTitle(), QString("Создание персонажа"));
    QCOMPARE(NGForm->Edit1->Text(), QString("Игрок"));
    QVERIFY(NGForm->Memo1->Text().isEmpty());
    NGForm->Close();
}

void NewGame::firstOpeningRefusesConfirmation() {
    NGForm->Show();
    // Must exist before the click, so that the message is collected in texts.
    MessageSeam messages;
    NGForm->Button1->Widget()->click();
    QCOMPARE(messages.texts, QStringList{"Выберите хоть что нибудь!"});
    QVERIFY(NGForm->Showing());
    QVERIFY(!Game->Showing());
    // An empty name and a life of 0 show that the refusal comes before anything is copied to the
    // hero or filled up.
    QVERIFY(hero.name.isEmpty());
    QCOMPARE(hero.life, 0);
}

void NewGame::classes_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QStringList>("preview");
    QTest::addColumn<QList<int>>("derived"); // maxLife, maxMana, damageMin, damageMax, speed
    // Matched to heroClasses by index, so the order here must follow that table. Attributes and
    // derived values are read from the table; only the preview lines are written out.
    const QStringList previews[] = {
        {"Воин", "Сила: 20", "Ловкость: 15", "Живучесть: 15", "Разум: 8", "Удача: 12",
         "Сила воли(дух): 10", "Здоровье: 300", "Урон: 1-3"},
        {"Палладин", "Сила: 15", "Ловкость: 15", "Живучесть: 12", "Разум: 13", "Удача: 13",
         "Сила воли(дух): 12", "Здоровье: 180", "Урон: 1-2"},
        {"Эльф", "Сила: 12", "Ловкость: 20", "Живучесть: 13", "Разум: 15", "Удача: 8",
         "Сила воли(дух): 12", "Здоровье: 156", "Урон: 1-2"},
        {"Маг", "Сила: 12", "Ловкость: 15", "Живучесть: 10", "Разум: 20", "Удача: 8",
         "Сила воли(дух): 15", "Здоровье: 120", "Урон: 0-1"}};
    for (int button = 0; button < 4; ++button) {
        const THeroClass& c = heroClasses[button];
        const TDerived& d = c.derived;
        // The row's tag is also test data: classes() reads it back as the expected class name.
        QTest::newRow(c.name.toUtf8().constData())
            << button << c.attributes << previews[button]
            << QList<int>{d.maxLife, d.maxMana, d.damageMin, d.damageMax, d.speed};
    }
}

void NewGame::classes() {
    QFETCH(int, button);
    QFETCH(QList<int>, attributes);
    QFETCH(QStringList, preview);
    QFETCH(QList<int>, derived);
    // In the order of heroClasses, as the button column is an index into both.
    TRadioButton* radios[] = {NGForm->RadioButton1, NGForm->RadioButton2, NGForm->RadioButton3,
                              NGForm->RadioButton4};
    hero.level = 4; // a class choice starts again from level 0
    QScrollBar* scroll = NGForm->Memo1->Widget()->verticalScrollBar();
    scroll->setValue(scroll->maximum()); // the last preview read to its end
    radios[button]->Widget()->click();
    // Checked against the button's text and against the row's tag, so a button standing for
    // another class than its place in the table fails too.
    QCOMPARE(hero.className, radios[button]->Widget()->text());
    QCOMPARE(hero.className, QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE((QList<int>{hero.strength, hero.agility, hero.vitality, hero.mind, hero.luck,
                         hero.willpower}),
             attributes);
    QCOMPARE(hero.level, 0);
    QCOMPARE((QList<int>{hero.maxLife, hero.maxMana, hero.damageMin, hero.damageMax, hero.speed}),
             derived);
    QCOMPARE(NGForm->Memo1->Lines(), preview);
    QCoreApplication::processEvents(); // the memo's layout, which is put off, and its scroll bar
    // The class name is the line at the memo's top.
    QCOMPARE(NGForm->Memo1->Widget()->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
    QCOMPARE(scroll->value(), 0);
    SaveScreenshot(NGForm->Widget(), "newgame_preview_" + QString::number(button + 1));
}

void NewGame::switchingClassesLeavesLifeAlone() {
    hero.life = 42;
    hero.mana = 7;
    // The last row of classes() left the fourth button checked, so both clicks here are real
    // changes of class. Life and mana must keep 42 and 7 although their maximums change.
    NGForm->RadioButton1->Widget()->click();
    NGForm->RadioButton2->Widget()->click();
    QCOMPARE(hero.life, 42);
    QCOMPARE(hero.mana, 7);
    QCOMPARE(hero.className, QString("Палладин"));
    QCOMPARE(NGForm->Memo1->Lines().first(), QString("Палладин"));
}

void NewGame::reselectingTheSameClassRunsNothing() {
    // A marker: the second button is still checked from the test before, and if the click ran the
    // class choice again, the preview would overwrite this text.
    NGForm->Memo1->SetText("unchanged");
    NGForm->RadioButton2->Widget()->click();
    QCOMPARE(NGForm->Memo1->Text(), QString("unchanged"));
    // Puts the real preview back in place of the marker, as the dialog is used on by the next
    // tests.
    NGForm->ShowClassPreview();
}

void NewGame::confirmationStartsTheGame() {
    NGForm->RadioButton1->Widget()->click();
    // Set to something other than the expected result, so that the clearing at confirmation can be
    // seen.
    hintLines[0] = "pending";
    hintColors[0] = clRed;
    NGForm->Edit1->Widget()->setText("Гоша");
    NGForm->Button1->Widget()->click();
    QVERIFY(!NGForm->Showing());
    QVERIFY(Game->Showing());
    QCOMPARE(Game->PageControl1->ActivePage()->Widget(), Game->TabSheet3->Widget());
    QCOMPARE(hero.name, QString("Гоша"));
    // Life was left at 42 earlier; confirmation fills it to the 300 that the preview of this class
    // promises.
    QCOMPARE(hero.life, 300);
    QCOMPARE(hero.mana, 80);
    QVERIFY(hintLines[0].isEmpty());
    QCOMPARE(hintColors[0], clWhite);
}

void NewGame::secondCharacterKeepsExperienceAndAddsPoints() {
    Game->Close();
    // Enough experience for level 2. The class choice sets the level to 0, and the levels regained
    // from experience add 10 free points in all.
    hero.experience = 415;
    hero.freePoints = 6;
    hero.copper = 33;
    hero.x = 12.5;
    hero.heading = 3;
    NGForm->Show();
    NGForm->RadioButton3->Widget()->click();
    QCOMPARE(hero.level, 2);
    QCOMPARE(hero.freePoints, 16);
    QCOMPARE(hero.life, hero.maxLife); // a regained level refills at once
    // The same happens again for the second choice: the level ends at 2 once more, while the
    // points go from 6 to 16 to 26.
    NGForm->RadioButton4->Widget()->click();
    QCOMPARE(hero.level, 2);
    QCOMPARE(hero.freePoints, 26);
    NGForm->Button1->Widget()->click();
    QVERIFY(Game->Showing());
    QCOMPARE(hero.experience, 415);
    QCOMPARE(hero.copper, 33);
    // The fraction survives too, so the position is neither reset nor truncated.
    QCOMPARE(hero.x, 12.5);
    QCOMPARE(hero.heading, 3);
    // The strength of the class chosen last; the first character had 20.
    QCOMPARE(hero.strength, 12);
}

void NewGame::secondOpeningConfirmsAtOnce() {
    // Low values, so that the refill at confirmation shows.
    hero.life = 1;
    hero.mana = 0;
    NGForm->Show();
    // No class is clicked in this test: the choice left by the test before still counts, which is
    // why no message may appear.
    QVERIFY(NGForm->RadioButton4->Checked());
    NGForm->Edit1->Widget()->setText("Второй");
    MessageSeam messages;
    NGForm->Button1->Widget()->click();
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(hero.name, QString("Второй"));
    QCOMPARE(hero.life, hero.maxLife);
    QCOMPARE(hero.mana, hero.maxMana);
    QCOMPARE(hero.className, QString("Маг"));
}

void NewGame::emptyNameIsAccepted() {
    NGForm->Show();
    NGForm->Edit1->Widget()->clear();
    NGForm->Button1->Widget()->click();
    QVERIFY(!NGForm->Showing());
    // The name was set by the test before, so an empty one here shows that it was overwritten and
    // not merely skipped.
    QVERIFY(hero.name.isEmpty());
}

// The fight page shows the name as typed, every character of it, in the label's red.
void NewGame::nameIsPlainText() {
    // Read as markup, this would show a bold x and an image in place of the tags.
    const QString typed = "<b>x</b><img src=x>";
    NGForm->Show();
    NGForm->Edit1->Widget()->setText(typed);
    NGForm->Button1->Widget()->click();
    QCOMPARE(hero.name, typed);
    Game->PageControl1->SetActivePageIndex(4);
    ScriptedRandom rolls({0, 0, 0});
    Game->Button1->Widget()->click();
    TLabel* name = Game->Label51;
    QCOMPARE(name->Caption(), typed);
    // The caption is the same string whether or not the label interprets it, so the drawn pixels
    // have to be looked at.
    const QImage shown = name->Widget()->grab().toImage();
    SaveScreenshot(name->Widget(), "fight_name_as_typed");
    // Stays -1 when no red is found, which fails the check below.
    int rightmostRed = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y) {
            const QColor c = shown.pixelColor(x, y);
            // The limits are loose enough to take in blended edges of the letters. Columns are
            // visited from left to right, so the last match is the rightmost.
            if (c.red() > 160 && c.green() < 100 && c.blue() < 100) rightmostRed = x;
        }
    // The width of the whole string with its tags. Drawn as markup, the red would end after a
    // single letter, far short of it; the 12 pixels leave room for the last character's margin and
    // faint edge.
    const int textWidth = QFontMetrics(name->Widget()->font()).horizontalAdvance(typed);
    QVERIFY2(rightmostRed >= textWidth - 12, qPrintable(QString::number(rightmostRed)));
    // Leaves the fight, so that the next tests do not start in the middle of one.
    Game->Button5->Widget()->click();
    Game->PageControl1->SetActivePageIndex(2);
}

void NewGame::tabOrder() {
    // The focus chain also holds widgets that take no focus, so each comparison means that nothing
    // at all stands between the two.
    QCOMPARE(NGForm->Button1->Widget()->nextInFocusChain(), NGForm->RadioButton1->Widget());
    QCOMPARE(NGForm->RadioButton4->Widget()->nextInFocusChain(), NGForm->Edit1->Widget());
    QCOMPARE(NGForm->Edit1->Widget()->nextInFocusChain(), NGForm->Memo1->Widget());
}

void NewGame::exitEndsTheProgramWithTheGameOpen() {
    // Run() does not return until the loop ends, so the click is queued beforehand and happens
    // once the loop is running.
    QTimer::singleShot(0, [] {
        // With the game window open, closing the menu alone would not be closing the last window;
        // the exit button has to end the loop all the same.
        Game->Show();
        MenuForm->Button4->Widget()->click();
    });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(Application->Terminated());
}

GRIM_TEST_MAIN(NewGame)
#include "tst_newgame.moc"
