// Pictures of the menu, the dialogs and the game window's frame, for a person to look at.
#include "GrimTest.h"

#include "game/Help.h"
#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "game/Options.h"

#include <QFileInfo>

class ScreensFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { BuildForms(); }
    void windows();
};

void ScreensFrame::windows() {
    const player before = hero;
    NGForm->RadioButton1->Widget()->click();
    NGForm->Button1->Widget()->click();
    const QList<QPair<QWidget*, QString>> shots{
        {MenuForm->Widget(), "menu"},
        {HelpForm->Widget(), "help"},
        {OptionsForm->Widget(), "options"},
        {NGForm->Widget(), "newgame_warrior"},
    };
    for (const auto& [widget, name] : shots) {
        widget->show(); // scroll bars and the like settle only on a shown window
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QVERIFY(QFileInfo(SaveScreenshot(widget, name)).size() > 0);
        widget->hide();
    }
    QVERIFY(QTest::qWaitForWindowExposed(Game->Widget()));
    QVERIFY(QFileInfo(SaveScreenshot(Game->Widget(), "game_town")).size() > 0);
    Game->PageControl1->SetActivePageIndex(3);
    QVERIFY(QFileInfo(SaveScreenshot(Game->Widget(), "game_inventory")).size() > 0);
    Game->PageControl1->SetActivePageIndex(2);
    Game->Close();
    hero = before;
}

GRIM_TEST_MAIN(ScreensFrame)
#include "tst_screens_frame.moc"
