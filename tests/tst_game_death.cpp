// The hero's death ends the program: the real message box, then the real event loop ends.
#include "GrimTest.h"

#include "game/Help.h"
#include "game/Igra.h"
#include "game/Main.h"

#include <QMessageBox>
#include <QTimer>

class GameDeath : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void deathEndsTheRun_data();
    void deathEndsTheRun();
};

void GameDeath::initTestCase() {
    BuildForms();
    MakeWarrior();
    // Other windows are open when the hero dies.
    MenuForm->Show();
    Game->Show();
    HelpForm->Show();
    Game->PageControl1->SetActivePageIndex(4);
    ScriptedRandom rolls({0, 0, 0}); // zombie: life 100, damage 0-1
    Game->Button1->Widget()->click();
}

void GameDeath::deathEndsTheRun_data() {
    QTest::addColumn<int>("zombieLife");
    QTest::addColumn<bool>("zombieKilled");
    QTest::newRow("the zombie lives") << 100 << false;
    QTest::newRow("both fall in one click") << 1 << true;
}

void GameDeath::deathEndsTheRun() {
    QFETCH(int, zombieLife);
    QFETCH(bool, zombieKilled);
    QVERIFY(Game->Button2->Visible());
    hero.life = 1;
    enemy.life = zombieLife;
    ScriptedRandom rolls({0, 1}); // the hero hits for 1, the zombie for 1
    QStringList boxes;
    QObject scope; // the timers below die with this row
    QTimer::singleShot(0, &scope,
                       [] { QTest::mouseClick(Game->Button2->Widget(), Qt::LeftButton); });
    QTimer::singleShot(300, &scope, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        boxes << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(1); }); // the run did not end
    const int status = Application->exec();
    QCOMPARE(status, 0);
    QCOMPARE(boxes, QStringList({"Вы умерли"}));
    QVERIFY(Application->Terminated());
    // The click's remaining steps ran before the end.
    QCOMPARE(hero.life, 0);
    QCOMPARE(Game->Label46->Caption(), QString("0"));
    QCOMPARE(Game->Label48->Caption(), QString::number(zombieLife - 1));
    QCOMPARE(Game->Button6->Visible(), zombieKilled);
    QCOMPARE(Game->Button2->Visible(), !zombieKilled);
    QCOMPARE(hero.experience, 0); // no victory collected
    QCOMPARE(hero.copper, 0);
}

GRIM_TEST_MAIN(GameDeath)
#include "tst_game_death.moc"
