// What assistive technology learns about the game's controls through QAccessible: a name for
// every control and the gauges' values. Qt passes on change events only to an active platform
// bridge, which offscreen has none of; the interfaces themselves are read here.
#include "GrimTest.h"

#include "game/Help.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QAccessible>

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { BuildForms(); }

    void controlsAreNamed_data();
    void controlsAreNamed();
    void gaugeIsAProgressBarWithItsValue();
    void gaugeValueFollowsTheGauge_data();
    void gaugeValueFollowsTheGauge();
    void progressBarReportsItsPosition();
};

// Controls that show no text of their own by the names their descriptions give, the others by
// their captions.
void Accessibility::controlsAreNamed_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QString>("name");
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
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void Accessibility::gaugeIsAProgressBarWithItsValue() {
    Game->CGauge5->SetMaxValue(300);
    Game->CGauge5->SetProgress(75);
    QAccessibleInterface* accessible = Accessible(Game->CGauge5->Widget());
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 75);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 300);
    QCOMPARE(accessible->text(QAccessible::Value), "25%");
    // A gauge only shows: a value written from outside changes nothing.
    value->setCurrentValue(200);
    QCOMPARE(Game->CGauge5->Progress(), 75);
}

void Accessibility::gaugeValueFollowsTheGauge_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("percent");
    QTest::newRow("part") << 80 << 20 << 20 << "25%";
    QTest::newRow("full") << 80 << 80 << 80 << "100%";
    QTest::newRow("beyond the maximum") << 20 << 40 << 20 << "100%";
    QTest::newRow("below zero") << 80 << -5 << 0 << "0%";
    QTest::newRow("no maximum") << 0 << 10 << 0 << "0%";
}

void Accessibility::gaugeValueFollowsTheGauge() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, value);
    QFETCH(QString, percent);
    // Read once before, so that a stale interface would show.
    QAccessibleInterface* accessible = Accessible(Game->CGauge6->Widget());
    QVERIFY(accessible->valueInterface());
    Game->CGauge6->SetMaxValue(maximum);
    Game->CGauge6->SetProgress(progress);
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(accessible->valueInterface()->maximumValue().toInt(), maximum);
    QCOMPARE(accessible->text(QAccessible::Value), percent);
}

void Accessibility::progressBarReportsItsPosition() {
    Game->ProgressBar1->SetPosition(250);
    QAccessibleValueInterface* value = Accessible(Game->ProgressBar1->Widget())->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 250);
    QCOMPARE(value->maximumValue().toInt(), 1000);
}

GRIM_TEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
