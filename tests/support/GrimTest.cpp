#include "GrimTest.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

#include <QDir>
#include <QSaveFile>

MessageSeam::MessageSeam() {
    SetMessageHook([this](const QString& text) { texts << text; });
}
MessageSeam::~MessageSeam() { SetMessageHook({}); }

ModalSeam::ModalSeam() {
    SetModalHook([this](TForm* form) {
        shown << form;
        if (during) during(form);
    });
}
ModalSeam::~ModalSeam() { SetModalHook({}); }

ScriptedRandom::ScriptedRandom(QList<int> scripted) : values(std::move(scripted)) {
    SetRandomSource([this](int n) {
        asked << n;
        if (values.isEmpty()) {
            QTest::qFail("random() asked for more numbers than the test scripted", __FILE__,
                         __LINE__);
            return 0;
        }
        return values.takeFirst();
    });
}
ScriptedRandom::~ScriptedRandom() { SetRandomSource({}); }

CursorSeam::CursorSeam() {
    SetCursorSource([this] {
        ++reads;
        return readings.isEmpty() ? at : readings.takeFirst();
    });
}
CursorSeam::~CursorSeam() { SetCursorSource({}); }

void MakeWarrior() {
    SetAttributes(heroClasses[0].attributes);
    hero.Recalculate();
    hero.life = hero.maxLife;
    hero.mana = hero.maxMana;
}

void BuildForms() {
    if (!MenuForm) CreateForms();
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(GRIM_SCREENSHOT_DIR);
    const QString path = QString(GRIM_SCREENSHOT_DIR) + "/" + name + ".png";
    // Written whole, then renamed: the same test run under several window managers side by side
    // writes the same picture.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && widget->grab().save(&file, "PNG")) file.commit();
    return path;
}
