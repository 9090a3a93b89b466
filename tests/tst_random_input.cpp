// A seeded stream of a player's input to the real windows: clicks, keys, pointer moves, names,
// message boxes, the hero's death. The real event loop and timers run, and after every event the
// rules that hold in every state of the game are checked.
//
// One life of the hero is an episode; as the game ends at the hero's death (or at "Выход"), each
// episode runs in a process of its own, so the next one starts from fresh windows and a fresh
// hero. The test itself only starts the episodes of each seed and collects what they report.
//
//   tst_random_input -seed 7 -events 200000      one seed, as many events (also GRIM_RANDOM_SEED,
//                                                GRIM_RANDOM_EVENTS)
#include "GrimTest.h"

#include "game/Igra.h"
#include "game/Main.h"
#include "game/Newgame.h"
#include "vcl/Dialogs.h"
#include "vcl/System.h"

#include <QClipboard>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <random>
#include <set>

namespace {

// What CI runs for each of its seeds.
constexpr qint64 kDefaultEvents = 250;
const QList<quint32> kDefaultSeeds = {1, 2, 3};
// Tells a process started by the test to play one episode: "seed episode firstEvent events".
constexpr char kEpisodeVariable[] = "GRIM_RANDOM_EPISODE";

struct Episode {
    quint32 seed = 0;
    int number = 0;
    qint64 firstEvent = 0;
    qint64 events = 0;
};

// A key as the keyboard sends it: Qt's key code and the text it types.
struct Key {
    int code;
    QString text;
};

const QList<Key> steeringKeys = {
    {Qt::Key_Left, {}},   {Qt::Key_Right, {}},    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},   {Qt::Key_W, "w"},       {Qt::Key_A, "a"},
    {Qt::Key_S, "s"},     {Qt::Key_D, "d"},       {0x0426, "ц"},
    {0x0424, "ф"},        {0x042B, "ы"},          {0x0412, "в"}, // same keys, ЙЦУКЕН
    {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Tab, "\t"},
};
const QList<Key> otherKeys = {
    {Qt::Key_Enter, "\r"},    {Qt::Key_Backtab, {}},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Backspace, "\b"},
    {Qt::Key_Delete, {}},     {Qt::Key_Home, {}},
    {Qt::Key_End, {}},        {Qt::Key_F1, {}},
    {Qt::Key_F10, {}},        {Qt::Key_Shift, {}},
    {Qt::Key_Control, {}},    {Qt::Key_Alt, {}},
    {Qt::Key_5, "5"},         {Qt::Key_Q, "q"},
    {Qt::Key_Z, "z"},         {0x0419, "й"},
};

// Names a player might type or paste.
const QStringList names = {
    QString(),
    "Вася",
    "<b>x</b><img src=x>",
    "&amp; <i>курсив</i> <a href=\"x\">ссылка</a>",
    QString("Tab\tBell\aNul") + QChar(0) + "Esc\x1b" + "CR\rLF\n",
    "שלום עולם مرحبا",
    "\u202Eобратно\u202C",
    "🧟‍♂️ 🗡️ 😀",
    QString(300, u'Ж'),
};

// The key the keyboard sends for a typed character.
int KeyOfCharacter(QChar c) {
    const QChar upper = c.toUpper();
    if ((upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9'))
        return upper.unicode();
    if (upper >= u'А' && upper <= u'Я') return upper.unicode();
    return Qt::Key_unknown;
}

QString Named(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        if (!button->text().isEmpty()) return "«" + button->text() + "»";
    return widget->metaObject()->className();
}

// Plays one episode: sends the events and checks the rules after each of them.
class Player : public QObject {
public:
    explicit Player(const Episode& episode);

    // Runs inside the application's event loop until the episode ends.
    void Play();
    QString failure;
    qint64 played = 0;
    QString ending = "budget";

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Over() const;
    void PlayEvent();
    // A modal window runs its own loop; the player goes on in it until it closes.
    void PlayInside(QPointer<QWidget> modal);
    void Pause();

    // The events.
    void SendSomething();
    void ClickSomething();
    void ClickAgain();
    void Fight();
    void Click(QWidget* widget, QPoint at);
    void TapKey();
    void HoldKey();
    void ReleaseKey();
    void MovePointer();
    void TypeName();
    void CloseWindow();
    void SendKey(QEvent::Type type, const Key& key, bool repeat = false,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A press and its release.
    void Tap(const Key& key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The rules.
    void Watch();
    void Handled(const QWidget* control);
    void Check();
    void CheckHero();
    void CheckFightPage();
    void CheckPlainText();
    void Expect(bool holds, const QString& what);
    // With GRIM_RANDOM_TRACE set, each event is written to standard error as it is sent.
    void Trace(const QString& what);

    // 0 to n - 1; 0 when n is 0 (a control with no width has only its edge to click).
    int Draw(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(input); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(input); }
    template <class T> const T& Pick(const QList<T>& list) { return list[Draw(list.size())]; }

    Episode episode;
    std::mt19937 input;
    std::mt19937 game;
    std::set<int> held;
    bool typing = false;
    // Clicks left in a run of fighting: a zombie falls after tens of blows.
    int fightStreak = 0;
    QPointer<QWidget> lastClicked;

    // What the rules compare against.
    int lastLevel = 0;
    int lastExperience = 0;
    bool confirmed = false;
    bool lifeWithinMax = true;
    bool manaWithinMax = true;
    bool classChosen = false;
    QString nameAtFightStart;
    QStringList hiddenActivations;
};

Player::Player(const Episode& e) : episode(e) {
    std::seed_seq inputSeed{e.seed, quint32(e.number), 0u};
    std::seed_seq gameSeed{e.seed, quint32(e.number), 1u};
    input.seed(inputSeed);
    game.seed(gameSeed);
    // The game's draws come from the seed too, so a run can be replayed.
    SetRandomSource(
        [this](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(game); });
    qApp->installEventFilter(this);
    Watch();
}

// Every control's click handler: it must run only for a control that is shown.
void Player::Watch() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            TControl* control = TControl::Of(widget);
            if (!control || !control->OnClick) continue;
            control->OnClick = [this, widget, handler = control->OnClick](TObject* sender) {
                if (!widget->isVisible())
                    hiddenActivations << Named(widget) + " activated while hidden";
                handler(sender);
                Handled(widget);
            };
        }
    }
}

// What the rules need to know of a click just handled.
void Player::Handled(const QWidget* control) {
    if (control == Game->Button1->Widget()) nameAtFightStart = hero.name;
    if (control == NGForm->Button1->Widget()) confirmed = confirmed || Game->Showing();
    for (const TRadioButton* radio :
         {NGForm->RadioButton1, NGForm->RadioButton2, NGForm->RadioButton3, NGForm->RadioButton4})
        classChosen = classChosen || control == radio->Widget();
}

bool Player::eventFilter(QObject* watched, QEvent* e) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (e->type() == QEvent::Show)
        if (const auto* box = qobject_cast<QMessageBox*>(watched);
            box && box->text() == "Вы умерли")
            ending = "death";
    if (e->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal())
        QTimer::singleShot(0, this,
                           [this, modal = QPointer<QWidget>(widget)] { PlayInside(modal); });
    return false;
}

bool Player::Over() const {
    return !failure.isEmpty() || played >= episode.events || Application->Terminated();
}

void Player::Play() {
    while (!Over()) {
        PlayEvent();
        // Here the click that killed the hero has been handled whole.
        Expect(ending != "death" || Application->Terminated(), "the game goes on after death");
    }
    if (!Application->Terminated()) QCoreApplication::exit(0);
}

void Player::PlayInside(QPointer<QWidget> modal) {
    while (modal && modal->isVisible() && !Over())
        PlayEvent();
    // Every loop ends, the modal ones too.
    if (Over() && !Application->Terminated()) QCoreApplication::exit(0);
}

void Player::PlayEvent() {
    ++played;
    classChosen = false;
    if (fightStreak > 0) {
        --fightStreak;
        Fight();
    } else {
        SendSomething();
    }
    Pause();
    Check();
}

void Player::SendSomething() {
    const int kind = Draw(100);
    if (kind < 25)
        ClickSomething();
    else if (kind < 35)
        ClickAgain();
    else if (kind < 45)
        Fight();
    else if (kind < 60)
        TapKey();
    else if (kind < 68)
        HoldKey();
    else if (kind < 74)
        ReleaseKey();
    else if (kind < 87)
        MovePointer();
    else if (kind < 93)
        TypeName();
    else if (kind < 94)
        CloseWindow();
    // Otherwise the player only waits.
}

// Mostly none, so that many events fit in a short run; now and then long enough for the refresh,
// the hover timer, the backward walk and the map's redraw to tick between two events.
void Player::Pause() {
    const int kind = Draw(100);
    if (kind < 80)
        QCoreApplication::processEvents();
    else if (kind < 99)
        QTest::qWait(1 + Draw(20));
    else
        QTest::qWait(100 + Draw(600));
}

// What a player sees and can click: the shown controls and tabs of the shown windows, mostly in
// the window the player is looking at, mostly its buttons and tabs.
void Player::ClickSomething() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) windows << window;
    if (windows.isEmpty()) return;
    QWidget* window = QApplication::activeWindow();
    if (!window || !window->isVisible() || Chance(0.25)) window = Pick(windows);
    QList<QWidget*> buttons;
    QList<QPair<QTabBar*, int>> tabs;
    QList<QWidget*> others{window};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* tabBar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabBar->count(); ++i)
                tabs.append({tabBar, i});
        } else if (qobject_cast<QAbstractButton*>(widget)) {
            // Leaving the game is a rare choice.
            if (widget != MenuForm->Button4->Widget() || Chance(0.02)) buttons << widget;
        } else {
            others << widget;
        }
    }
    const int kind = Draw(4);
    if (kind < 2 && !buttons.isEmpty()) {
        QWidget* button = Pick(buttons);
        Click(button, button->rect().center());
    } else if (kind == 2 && !tabs.isEmpty()) {
        const auto [tabBar, index] = Pick(tabs);
        Click(tabBar, tabBar->tabRect(index).center());
    } else {
        QWidget* other = Pick(others);
        const QPoint at(Draw(other->width()), Draw(other->height()));
        // A point that falls on a button is a click on the button, not on what lies under it.
        if (qobject_cast<QAbstractButton*>(other->childAt(at))) return;
        Click(other, at);
    }
}

// Players click the same button again and again: the fight is won one click at a time.
void Player::ClickAgain() {
    if (lastClicked && lastClicked->isVisible())
        Click(lastClicked, lastClicked->rect().center());
    else
        ClickSomething();
}

// A player who plays goes to the fight page and clicks its buttons, mostly "КОЦАТЬ!".
void Player::Fight() {
    TGame* g = Game;
    if (!g->Widget()->isActiveWindow()) return ClickSomething();
    if (g->PageControl1->ActivePage() != g->TabSheet5)
        return Click(g->PageControl1->Tabs(), g->PageControl1->Tabs()->tabRect(4).center());
    QList<QWidget*> shown;
    for (QWidget* button : {g->Button1->Widget(), g->Button2->Widget(), g->Button6->Widget()})
        if (button->isVisible()) shown << button;
    if (g->Button5->Showing() && Chance(0.03)) shown = {g->Button5->Widget()};
    if (shown.isEmpty()) return;
    if (shown.front() == g->Button1->Widget()) fightStreak = Draw(200);
    Click(shown.front(), shown.front()->rect().center());
}

// As a person clicks: the pointer moves there, the window manager activates the window unless a
// modal one blocks it, and the press and release go through the window system.
void Player::Click(QWidget* widget, QPoint at) {
    lastClicked = widget;
    Trace(QString("click %1 at %2,%3 in «%4»")
              .arg(Named(widget))
              .arg(at.x())
              .arg(at.y())
              .arg(widget->window()->windowTitle()));
    const QPointer<QWidget> target = widget;
    const QPointer<QWidget> window = widget->window();
    QTest::mouseMove(widget, at);
    const QWidget* modal = QApplication::activeModalWidget();
    if (window && !window->isActiveWindow() && (!modal || modal == window)) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    if (!target || !window || !window->isVisible()) return; // the move changed what is shown
    // A control may reach past its window's edge; there nothing can be clicked.
    const QPoint inWindow = target->mapTo(window, at);
    if (!window->rect().contains(inWindow)) return;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

// Keys go where the window system sends them: to the active window, whose focus widget takes
// them whether it is shown or not.
void Player::SendKey(QEvent::Type type, const Key& key, bool repeat,
                     Qt::KeyboardModifiers modifiers) {
    QWindow* window = QGuiApplication::focusWindow();
    const QWidget* focus = QApplication::focusWidget();
    if (!typing)
        Trace(QString("%1 %2%3 to %4")
                  .arg(type == QEvent::KeyPress ? "press" : "release")
                  .arg(QKeySequence(key.code | modifiers).toString())
                  .arg(repeat ? " (repeat)" : "")
                  .arg(focus    ? Named(focus) + (focus->isVisible() ? "" : " (hidden)")
                       : window ? window->title()
                                : "nowhere"));
    if (!window) return;
    qt_handleKeyEvent(window, type, key.code, modifiers, key.text, repeat);
}

void Player::Tap(const Key& key, Qt::KeyboardModifiers modifiers) {
    SendKey(QEvent::KeyPress, key, false, modifiers);
    SendKey(QEvent::KeyRelease, key, false, modifiers);
}

void Player::TapKey() { Tap(Chance(0.7) ? Pick(steeringKeys) : Pick(otherKeys)); }

// A held key repeats as press and release pairs marked auto-repeat, as under X11.
void Player::HoldKey() {
    const Key key = Pick(steeringKeys);
    if (held.count(key.code)) {
        for (int repeat = 1 + Draw(8); repeat > 0; --repeat) {
            SendKey(QEvent::KeyRelease, key, true);
            SendKey(QEvent::KeyPress, key, true);
        }
    } else {
        held.insert(key.code);
        SendKey(QEvent::KeyPress, key);
    }
}

void Player::ReleaseKey() {
    if (held.empty()) return TapKey();
    auto it = held.begin();
    std::advance(it, Draw(int(held.size())));
    const Key key = *std::find_if(steeringKeys.begin(), steeringKeys.end(),
                                  [&](const Key& k) { return k.code == *it; });
    held.erase(it);
    SendKey(QEvent::KeyRelease, key);
}

// A few moves over one shown control, a sweep over the town page now and then: work is paid by
// the move.
void Player::MovePointer() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            shown << window;
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (widget->isVisible()) shown << widget;
        }
    QPointer<QWidget> over =
        Game->TabSheet3->Showing() && Chance(0.3) ? Game->TabSheet3->Widget() : Pick(shown);
    const int moves = over == Game->TabSheet3->Widget() ? 50 + Draw(400) : 1 + Draw(5);
    Trace(QString("%1 moves over %2").arg(moves).arg(Named(over)));
    for (int i = 0; i < moves && over && over->isVisible(); ++i)
        QTest::mouseMove(over, {Draw(over->width()), Draw(over->height())});
}

// Into whatever holds the keyboard; in the new-character dialog mostly the name field. Typed
// characters go key by key; those no key types (control characters) are pasted.
void Player::TypeName() {
    if (NGForm->Widget()->isActiveWindow() && Chance(0.7)) Click(NGForm->Edit1->Widget(), {5, 5});
    const Key selectAll{Qt::Key_A, "\x01"};
    if (Chance(0.5)) Tap(selectAll, Qt::ControlModifier);
    const QString name = Pick(names);
    Trace("type «" + name.left(40) + "»");
    if (name.isEmpty()) {
        Tap(selectAll, Qt::ControlModifier);
        Tap({Qt::Key_Backspace, "\b"});
    } else if (Chance(0.3) || name.contains(QChar(0))) {
        QGuiApplication::clipboard()->setText(name);
        Tap({Qt::Key_V, "\x16"}, Qt::ControlModifier);
    } else {
        typing = true;
        for (int i = 0; i < name.size(); ++i) {
            // A character outside the basic plane comes as one key with its two halves.
            const int length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
            Tap({KeyOfCharacter(name[i]), name.mid(i, length)});
            i += length - 1;
        }
        typing = false;
    }
}

// The close box of a shown window; the window manager sends nothing to one that a modal window
// blocks.
void Player::CloseWindow() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown << window;
    if (shown.isEmpty()) return;
    QWidget* window = Pick(shown);
    // Closing the menu ends the game: a rare choice.
    if (window == MenuForm->Widget() && !Chance(0.02)) return;
    Trace("close box of «" + window->windowTitle() + "»");
    window->windowHandle()->close();
}

void Player::Trace(const QString& what) {
    static const bool tracing = qEnvironmentVariableIsSet("GRIM_RANDOM_TRACE");
    if (tracing)
        std::fprintf(stderr, "event %lld: %s\n", qlonglong(episode.firstEvent + played),
                     qPrintable(what));
}

void Player::Expect(bool holds, const QString& what) {
    if (holds || !failure.isEmpty()) return;
    failure = QString("seed %1, event %2: %3")
                  .arg(episode.seed)
                  .arg(episode.firstEvent + played)
                  .arg(what);
}

void Player::Check() {
    for (const QString& activation : hiddenActivations)
        Expect(false, activation);
    hiddenActivations.clear();
    CheckHero();
    CheckFightPage();
    CheckPlainText();
    const TTabSheet* page = Game->PageControl1->ActivePage();
    Expect(
        page->Visible() && !page->Widget()->isHidden(),
        QString("the selected page «%1» has its pane hidden").arg(page->Widget()->windowTitle()));
    Expect(Game->Button3->Visible() != Game->ProgressBar1->Visible(),
           "the town shows both or neither of «Идти работать» and the work bar");
}

void Player::CheckHero() {
    const QString at = QString(" (x %1, y %2, heading %3, level %4, experience %5, free points "
                               "%6, life %7 of %8, mana %9 of %10)")
                           .arg(hero.x)
                           .arg(hero.y)
                           .arg(hero.heading)
                           .arg(hero.level)
                           .arg(hero.experience)
                           .arg(hero.freePoints)
                           .arg(hero.life)
                           .arg(hero.maxLife)
                           .arg(hero.mana)
                           .arg(hero.maxMana);
    Expect(hero.x >= 0 && hero.x <= 170 && hero.y >= 0 && hero.y <= 170, "hero off the map" + at);
    Expect(hero.heading >= 0 && hero.heading <= 16, "heading out of range" + at);
    Expect(hero.level >= lastLevel, "level fell" + at);
    Expect(hero.experience >= lastExperience, "experience fell" + at);
    Expect(hero.freePoints >= 0, "free points below 0" + at);
    lastLevel = hero.level;
    lastExperience = hero.experience;

    // Life falls below 1 only in the click that kills the hero, which ends the game.
    Expect(!confirmed || hero.life >= 1 || ending == "death", "life below 1 and no death" + at);
    Expect(hero.mana >= 0, "mana below 0" + at);
    // Only a class chosen again with lower attributes leaves life or mana above its maximum,
    // until regeneration or a level-up brings it back.
    if (!classChosen && lifeWithinMax) Expect(hero.life <= hero.maxLife, "life above maxLife" + at);
    if (!classChosen && manaWithinMax) Expect(hero.mana <= hero.maxMana, "mana above maxMana" + at);
    lifeWithinMax = hero.life <= hero.maxLife;
    manaWithinMax = hero.mana <= hero.maxMana;
}

// Ready, Fighting or Won, and nothing between: which buttons are flagged shown, the gauges and
// value labels with them, and regeneration on exactly while no fight runs.
void Player::CheckFightPage() {
    TGame* g = Game;
    const QList<TControl*> values = {g->CGauge1, g->CGauge2, g->CGauge3, g->CGauge4, g->Label51,
                                     g->Label50, g->Label44, g->Label45, g->Label46, g->Label47,
                                     g->Label48, g->Label49, g->Label52, g->Label53};
    const bool valuesShown = g->CGauge1->Visible();
    bool valuesAlike = true;
    for (const TControl* value : values)
        valuesAlike = valuesAlike && value->Visible() == valuesShown;
    const QString buttons = QString("%1%2%3%4")
                                .arg(g->Button1->Visible())
                                .arg(g->Button2->Visible())
                                .arg(g->Button5->Visible())
                                .arg(g->Button6->Visible());
    const bool ready = buttons == "1000" && !valuesShown && g->Regenerate->Enabled();
    const bool fighting = buttons == "0110" && valuesShown && !g->Regenerate->Enabled();
    const bool won = buttons == "0001" && valuesShown && !g->Regenerate->Enabled();
    Expect(valuesAlike && (ready || fighting || won),
           QString("the fight page is in none of its states: buttons «Начать!», «КОЦАТЬ!», "
                   "«УБЕЖАТЬ», «ПОБЕДА!» shown %1, values shown %2 (all alike %3), "
                   "regeneration %4")
               .arg(buttons)
               .arg(valuesShown)
               .arg(valuesAlike)
               .arg(g->Regenerate->Enabled()));
    if (fighting || won)
        Expect(g->Label51->Caption() == nameAtFightStart,
               "the fight's name label shows «" + g->Label51->Caption() + "», not the name «" +
                   nameAtFightStart + "»");
}

void Player::CheckPlainText() {
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && !label->text().isEmpty())
            Expect(label->textFormat() == Qt::PlainText,
                   "a label may show markup: «" + label->text() + "»");
    }
}

// One episode in this process: start-up as the game does it, then the player.
int PlayEpisode(int argc, char** argv, const Episode& episode) {
    InitResources();
    TApplication application(argc, argv);
    if (!spriteLoadFailure.isEmpty()) {
        std::printf("failure: %s\n", qPrintable(spriteLoadFailure));
        return 1;
    }
    Application->Initialize();
    CreateForms();
    Player player(episode);
    QTimer::singleShot(0, &player, [&] { player.Play(); });
    Application->Run();
    if (player.ending == "budget" && Application->Terminated()) player.ending = "exit";
    if (!player.failure.isEmpty()) {
        std::printf("failure: %s\n", qPrintable(player.failure));
        return 1;
    }
    std::printf("played %lld ended %s\n", qlonglong(player.played), qPrintable(player.ending));
    return 0;
}

QList<quint32> seeds = kDefaultSeeds;
qint64 events = kDefaultEvents;

} // namespace

class RandomInput : public QObject {
    Q_OBJECT
private slots:
    void rulesHoldUnderRandomInput_data();
    void rulesHoldUnderRandomInput();
};

void RandomInput::rulesHoldUnderRandomInput_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

// The episodes of one seed, each in a process of its own, until the events are spent.
void RandomInput::rulesHoldUnderRandomInput() {
    QFETCH(quint32, seed);
    qint64 played = 0;
    int episodes = 0;
    while (played < events) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            kEpisodeVariable,
            QString("%1 %2 %3 %4").arg(seed).arg(episodes).arg(played).arg(events - played));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForFinished(-1));
        QString report = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        if (process.exitStatus() != QProcess::NormalExit)
            report += QString(" the episode's process crashed after event %1 (%2)")
                          .arg(played)
                          .arg(process.errorString());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(QString("%1 (replay: %2 -seed %3 -events %4)")
                                .arg(report)
                                .arg(QCoreApplication::applicationFilePath())
                                .arg(seed)
                                .arg(events)));
        const QStringList words = report.split(' ');
        QVERIFY2(words.size() == 4 && words[0] == "played", qPrintable(report));
        const qint64 episodeEvents = words[1].toLongLong();
        QVERIFY2(episodeEvents > 0, qPrintable(report));
        played += episodeEvents;
        ++episodes;
        qInfo("seed %u episode %d: %lld events, ended by %s", seed, episodes, episodeEvents,
              qPrintable(words[3]));
    }
    QCOMPARE(played, events);
}

namespace {

// Takes "-name value" out of the arguments, so that QtTest does not see it.
QString TakeOption(int& argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0) {
            const QString value = argv[i + 1];
            std::copy(argv + i + 2, argv + argc + 1, argv + i);
            argc -= 2;
            return value;
        }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    const QStringList episode = qEnvironmentVariable(kEpisodeVariable).split(' ');
    if (episode.size() == 4)
        return PlayEpisode(argc, argv,
                           {episode[0].toUInt(), episode[1].toInt(), episode[2].toLongLong(),
                            episode[3].toLongLong()});
    QString seed = TakeOption(argc, argv, "-seed");
    QString count = TakeOption(argc, argv, "-events");
    if (seed.isEmpty()) seed = qEnvironmentVariable("GRIM_RANDOM_SEED");
    if (count.isEmpty()) count = qEnvironmentVariable("GRIM_RANDOM_EVENTS");
    if (!seed.isEmpty()) seeds = {seed.toUInt()};
    if (!count.isEmpty()) events = count.toLongLong();
    // A long run takes as long as its events, not QtTest's five minutes per test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    return RunTests<RandomInput>(argc, argv);
}

#include "tst_random_input.moc"
