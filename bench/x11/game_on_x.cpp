// The game as it starts, watched for the X11 benchmark: the menu's first paint, then the game
// window opened the way a player opens it (new game, warrior, confirm). Nothing else differs
// from build/bin/grimhollow: main() is the game's.
#include "Probe.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"

#include <QTabBar>
#include <QTimer>

namespace {

void ConfirmAWarrior() {
    NGForm->RadioButton1->Widget()->click();
    NGForm->Button1->Widget()->click();
    const QTabBar* tabs = Game->PageControl1->Tabs();
    const QWidget* map = Game->Image1->Widget();
    ReportOpened(Game->Widget(),
                 {{"map", tabs, tabs->tabRect(0)},
                  {"fight", tabs, tabs->tabRect(4)},
                  {"image", map, map->rect()},
                  {"start", Game->Button1->Widget(), Game->Button1->Widget()->rect()},
                  {"strike", Game->Button2->Widget(), Game->Button2->Widget()->rect()}});
}

void StartANewGame() {
    // The dialog is modal: the choice is made from inside its loop.
    QTimer::singleShot(0, ConfirmAWarrior);
    MenuForm->Button1->Widget()->click();
}

// Runs inside the application object's constructor, before any window exists.
void Watch() { ReportFirstPaint(StartANewGame); }

} // namespace

int main(int argc, char** argv) {
    qAddPreRoutine(Watch);
    return GameMain(argc, argv);
}
