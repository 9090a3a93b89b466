// The hero: the sprites of the sixteen headings, and steps on the map.
#include "Igra.h"
#include "vcl/Platform.h"
#include "vcl/System.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <numbers>

// Before the hero, whose construction writes it.
QString spriteLoadFailure;
player hero;

namespace {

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
