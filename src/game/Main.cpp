/*
 * Starts the game, runs it to its exit and answers the main menu's buttons. GameMain goes in a
 * fixed order: resources, display check, random seed, application object, then icon, sprite check
 * and windows. The menu's handlers reach the other forms through global pointers, so they rely on
 * CreateForms, which RunGame calls before it enters the event loop.
 */
#include "Main.h"

#include "Help.h"
#include "Hints.h"
#include "Igra.h"
#include "Imgs.h"
#include "Newgame.h"
#include "Options.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"
#include "vcl/Platform.h"
#include "vcl/System.h"

#include <QFile>
#include <QPixmap>
#include <cstdio>

TMenuForm* MenuForm = nullptr;

TMenuForm::TMenuForm() { CreateControls(); }

void TMenuForm::Button1Click(TObject*) { NGForm->ShowModal(); }

void TMenuForm::Button2Click(TObject*) { ShowMessage("Сохраненок нету - грузить нечего!"); }

void TMenuForm::Button5Click(TObject*) { OptionsForm->ShowModal(); }

void TMenuForm::Button3Click(TObject*) { HelpForm->ShowModal(); }

void TMenuForm::Button4Click(TObject*) { Application->Terminate(); }

// The macro declares a function at global scope, so this call cannot move into a namespace.
void InitResources() { Q_INIT_RESOURCE(resources); }

void CreateForms() {
    Application->CreateForm(MenuForm);
    Application->CreateForm(Game);
    Application->CreateForm(NGForm);
    Application->CreateForm(HelpForm);
    Application->CreateForm(OptionsForm);
    Application->CreateForm(hint);
    Application->CreateForm(Img);
}

void ReportWaylandLimitation() {
    // The platform's name is known only once the application object exists. Matching the prefix
    // also catches variants such as wayland-egl.
    if (QGuiApplication::platformName().startsWith("wayland"))
        std::fprintf(stderr, "%s\n", WaylandLimitationMessage().toUtf8().constData());
}

bool ReportSpriteFailure() {
    if (spriteLoadFailure.isEmpty()) return false;
    std::fprintf(stderr, "%s\n", spriteLoadFailure.toUtf8().constData());
    ShowMessageBox(spriteLoadFailure, QMessageBox::Critical);
    return true;
}

QIcon GameIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QFile file(QString(":/icons/%1.png").arg(size));
        file.open(QIODevice::ReadOnly);
        icon.addPixmap(QPixmap::fromImage(DecodePicture(&file, "png")));
    }
    return icon;
}

void RunGame() {
    try {
        Application->Initialize();
        CreateForms();
        Application->Run();
    } catch (...) {
        // The message is taken inside the handler, while the exception is still the current one.
        Application->ShowException(CaughtExceptionMessage());
    }
}

int GameMain(int argc, char** argv, std::chrono::milliseconds displayAnswerLimit) {
    InitResources();
    if (!PrepareWindowSystem(argc, argv, NoDisplayMessage, displayAnswerLimit)) return 1;
    Randomize();
    TApplication application(argc, argv);
    ReportWaylandLimitation();
    application.SetTitle("Grimhollow");
    application.setWindowIcon(GameIcon());
    // Names the desktop entry, whose icon Wayland compositors show.
    application.setDesktopFileName("org.grimhollow.grimhollow");
    // Needs the application object, since a message box cannot open without one.
    if (ReportSpriteFailure()) return 1;
    RunGame();
    return 0;
}
