// The map view and steering the hero on it.
#include "Hints.h"
#include "Igra.h"
#include "Imgs.h"
#include "vcl/System.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <numbers>

TBitmap* mapBuffer = nullptr;
TControlCanvas* mapCanvas = nullptr;

namespace {

bool TurnsLeft(WORD key) { return key == vkA || key == vkLeft; }
bool TurnsRight(WORD key) { return key == vkD || key == vkRight; }
bool StepsForward(WORD key) { return key == vkW || key == vkUp; }
bool WalksBackward(WORD key) { return key == vkS || key == vkDown; }

constexpr int kSpriteSize = 30;

// Heading h faces (h - 1) x pi / 8 clockwise from growing x; heading 0, before the first turn,
// faces like heading 1.
constexpr std::array<double, 17> headingAngles = [] {
    std::array<double, 17> angles{};
    for (int h = 1; h <= 16; ++h)
        angles[h] = (h - 1) * std::numbers::pi / 8;
    return angles;
}();

// The folder holding data/player: the current directory, else the game's own data folder,
// beside the executable in the build tree or where the install puts it.
QString SpriteFolder() {
    const QString exeDir = QFileInfo(ExeName()).absolutePath();
    for (const QString& folder : {QDir::currentPath(), exeDir, exeDir + "/../share/grimhollow"})
        if (QDir(folder).exists("data/player")) return QDir::cleanPath(folder);
    return QDir::currentPath();
}

TBitmap* NewSprite() {
    auto* sprite = new TBitmap();
    sprite->SetTransparent(true);
    sprite->SetTransparentColor(clWhite);
    return sprite;
}

} // namespace

player::player() {
    sprites[0] = NewSprite();
    for (int h = 1; h <= 16; ++h)
        spriteFiles[h - 1] = "data/player/pl" + IntToStr(h) + ".bmp";
    const QString folder = SpriteFolder();
    for (int h = 1; h <= 16; ++h) {
        sprites[h] = NewSprite();
        try {
            sprites[h]->LoadFromFile(folder + '/' + spriteFiles[h - 1]);
        } catch (const EInvalidGraphic& e) {
            if (spriteLoadFailure.isEmpty())
                spriteLoadFailure =
                    "Не удалось загрузить спрайт героя: " + QString::fromUtf8(e.what()) + '.';
        }
    }
}

void player::SetSprite(int heading) { sprites[0]->Assign(sprites[heading]); }

void player::Step(double distance) {
    const double angle = headingAngles[heading];
    const double nx = x + distance * std::cos(angle);
    const double ny = y + distance * std::sin(angle);
    // A step that would leave the map is refused whole: no sliding along an edge.
    if (nx + kSpriteSize <= mapWidth && nx >= 0 && ny + kSpriteSize <= mapHeight && ny >= 0) {
        x = nx;
        y = ny;
    }
}

void DrawMap() {
    mapBuffer->SetHeight(1000);
    mapBuffer->SetWidth(1000);
    mapBuffer->Canvas()->Draw(0, 0, Img->Image1->Picture());
    mapBuffer->Canvas()->Draw(int(hero.x), int(hero.y), hero.sprites[0]);
    mapCanvas->Draw(0, 0, mapBuffer);
}

void TGame::FormShow(TObject*) { DrawMap(); }

void TGame::Timer3Timer(TObject*) { DrawMap(); }

void TGame::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (PageControl1->ActivePageIndex() == 0) {
        if (TurnsLeft(Key)) {
            hero.heading = hero.heading - 1;
            if (hero.heading <= 0) hero.heading = 16;
        }
        if (WalksBackward(Key)) Timer4->SetEnabled(true);
        if (StepsForward(Key)) hero.Step(hero.speed * 0.1);
        if (TurnsRight(Key)) {
            hero.heading = hero.heading + 1;
            if (hero.heading >= 17) hero.heading = 1;
        }
        hero.SetSprite(hero.heading);
    }
    DrawMap();
    ClearHint();
}

void TGame::FormKeyUp(TObject*, WORD& Key, TShiftState) {
    if (WalksBackward(Key)) Timer4->SetEnabled(false);
}

// The release of S or Down would go to whichever window or control takes the keyboard over, and
// the hero would walk backward for ever.
void TGame::FormKeyboardLost(TObject*) { Timer4->SetEnabled(false); }

void TGame::Timer4Timer(TObject*) { hero.Step(-hero.speed * 0.05); }

void TGame::Image1Click(TObject*) { SetFocus(); }
