// Pictures of the sheet, the fight and the town, to look at.
#include "GrimTest.h"

#include "game/Igra.h"
#include "vcl/Dialogs.h"

// Takes the shared form through three pages and saves a picture of each state worth looking at.
// The checks only make sure that the state was reached and that a file was written; nobody
// compares the pixels. The scripted rolls and the fixed hero keep the pictures alike from run to
// run.
class GameScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void infoPage();
    void fightPage();
    void townPageWhileWorking();
};

void GameScreenshots::initTestCase() {
    BuildForms();
    // Set before MakeWarrior, which derives the level from it.
    hero.experience = 130;
    MakeWarrior(); // level 1, five free points
    hero.life = 210;
    hero.mana = 60;
    hero.copper = 37;
    hero.name = "Игрок";
    Game->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
}

void GameScreenshots::infoPage() {
    Game->PageControl1->SetActivePageIndex(1);
    Game->Timer1Timer(Game->Timer1);
    QVERIFY(Game->SpeedButton1->Showing());
    QCOMPARE(Game->Label42->Caption(), QString("1"));
    QVERIFY(QFile::exists(SaveScreenshot(Game->Widget(), "game_info")));
}

void GameScreenshots::fightPage() {
    Game->PageControl1->SetActivePageIndex(4);
    {
        ScriptedRandom rolls({40, 0, 0}); // zombie: life 140, damage 0-1
        Game->Button1->Widget()->click();
    }
    {
        ScriptedRandom rolls({2, 1});
        Game->Button2->Widget()->click();
    }
    QVERIFY(Game->Button2->Showing());
    SaveScreenshot(Game->Widget(), "game_fight");
    // Lowered by hand so that the next blow of 3 wins.
    enemy.life = 2;
    {
        ScriptedRandom rolls({2, 1});
        Game->Button2->Widget()->click();
    }
    QVERIFY(Game->Button6->Showing());
    QVERIFY(QFile::exists(SaveScreenshot(Game->Widget(), "game_fight_won")));
    // The victory is collected so that the following page starts without a fight.
    MessageSeam messages;
    ScriptedRandom rolls({0});
    Game->Button6->Widget()->click();
}

void GameScreenshots::townPageWhileWorking() {
    Game->PageControl1->SetActivePageIndex(2);
    {
        MessageSeam messages;
        Game->Button3->Widget()->click();
    }
    // Alternating between x 600 and 601 makes each event a real movement, and 400 of them bring
    // the bar to 400.
    for (int i = 0; i < 400; ++i)
        QTest::mouseMove(Game->TabSheet3->Widget(), QPoint(600 + i % 2, 300));
    QCOMPARE(Game->ProgressBar1->Position(), 400);
    Game->Timer1Timer(Game->Timer1);
    QVERIFY(QFile::exists(SaveScreenshot(Game->Widget(), "game_town_working")));
}

GRIM_TEST_MAIN(GameScreenshots)
#include "tst_game_screenshots.moc"
