// Real mouse moves over the game window's pages: which surfaces set, keep and withdraw a hint.
#include "GrimTest.h"

#include "game/Hints.h"
#include "game/Igra.h"

class HintPages : public QObject {
    Q_OBJECT
    const KeptHero pristine;

    // Without the game window's hover timer, a slow machine cannot open the hint, and so withdraw
    // it, between a move and the look at the buffer.
    static void ShowPage(TTabSheet* page, bool hoverTimer = false) {
        Game->Timer2->SetEnabled(hoverTimer);
        Game->Show();
        Game->PageControl1->SetActivePageIndex(page->PageIndex());
        QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    }
    // The real cursor, so that the widget under it is found as for a player's mouse.
    static void MoveOver(QWidget* widget, QPoint at = {3, 3}) { QTest::mouseMove(widget, at); }
    static QString Line1() { return hintLines[0]; }

private slots:
    void initTestCase() { BuildForms(); }
    void init() {
        pristine.Restore();
        ClearHint();
        QTest::mouseMove(Game->Widget(), {790, 605}); // off every page
    }
    void cleanup() {
        Game->Close();
        Game->Timer2->SetEnabled(true);
    }

    void sheetSurfaces();
    void townPageWithdrawsAfterItsWorkStep();
    void fightPageSurfaces();
    void mapHintOpensOverThePanelBelow();
};

void HintPages::sheetSurfaces() {
    // The "+" buttons shown whether or not the sheet's refresh has ticked yet.
    hero.freePoints = 5;
    Game->Timer1Timer(nullptr);
    ShowPage(Game->TabSheet2);
    MoveOver(Game->Label1->Widget());
    QCOMPARE(Line1(), QString("Сила."));
    QCOMPARE(hintColors[0], clAqua);
    MoveOver(Game->Label3->Widget()); // another hinted control replaces it whole
    QCOMPARE(Line1(), QString("Живучесть."));
    QVERIFY(hintLines[2].isEmpty());

    MoveOver(Game->GroupBox1->Widget(), {180, 258}); // inside the bevel: no handler, the hint stays
    QCOMPARE(Line1(), QString("Живучесть."));
    MoveOver(Game->GroupBox2->Widget(), {60, 120});
    MoveOver(Game->SpeedButton1->Widget(), {2, 2}); // a control without a handler keeps it
    QCOMPARE(Line1(), QString("Живучесть."));
    MoveOver(Game->GroupBox1->Widget(), {150, 330}); // the group box itself
    QVERIFY(Line1().isEmpty());

    MoveOver(Game->Label6->Widget());
    QCOMPARE(Line1(), QString("Сила воли."));
    MoveOver(Game->TabSheet2->Widget(), {500, 400});
    QVERIFY(Line1().isEmpty());
}

void HintPages::townPageWithdrawsAfterItsWorkStep() {
    ShowPage(Game->TabSheet3);
    MoveOver(Game->Button3->Widget());
    QCOMPARE(Line1(), QString("Идти работать."));
    MoveOver(Game->Label56->Widget());
    QCOMPARE(Line1(), QString("Идти работать."));
    MoveOver(Game->TabSheet3->Widget(), {400, 300});
    QVERIFY(Line1().isEmpty());

    MoveOver(Game->Button4->Widget());
    QCOMPARE(Line1(), QString("Покупается зелье."));
    Game->ProgressBar1->SetVisible(true); // work under way: the step counts, then the hint goes
    Game->ProgressBar1->SetPosition(10);
    MoveOver(Game->TabSheet3->Widget(), {420, 310});
    QCOMPARE(Game->ProgressBar1->Position(), 11);
    QVERIFY(Line1().isEmpty());
    Game->ProgressBar1->SetPosition(0);
    Game->ProgressBar1->SetVisible(false);
}

void HintPages::fightPageSurfaces() {
    ShowPage(Game->TabSheet5);
    MoveOver(Game->Button1->Widget());
    QCOMPARE(Line1(), QString("Жми сюды, чтобы начать драку"));
    QCOMPARE(hintColors[0], clWhite);
    MoveOver(Game->PageControl1->Tabs(), {10, 10}); // the tabs keep it pending
    QCOMPARE(Line1(), QString("Жми сюды, чтобы начать драку"));
    MoveOver(Game->TabSheet5->Widget(), {600, 400});
    QVERIFY(Line1().isEmpty());
}

void HintPages::mapHintOpensOverThePanelBelow() {
    ShowPage(Game->TabSheet1, true);
    MoveOver(Game->Image1->Widget(), {100, 390});
    QCOMPARE(Line1(), QString("Карта игрового мира."));
    QCOMPARE(hintColors[0], clRed);
    MoveOver(Game->Panel1->Widget(), {200, 60}); // no handler there: the hint stays pending
    const QPoint rest = QCursor::pos();
    QTRY_VERIFY_WITH_TIMEOUT(hint->Showing(), 1500); // the game window's own hover timer
    QCOMPARE(hint->Widget()->pos(), rest);
    QCOMPARE(hint->Label1->Caption(), QString("Карта игрового мира."));
    QCOMPARE(hint->Label1->Widget()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(hint->Label4->Caption(), QString("(можно ходить стрелками)"));
    hint->Label1Click(nullptr);
    QVERIFY(!hint->Showing());
    QVERIFY(Line1().isEmpty());
}

GRIM_TEST_MAIN(HintPages)
#include "tst_hint_pages.moc"
