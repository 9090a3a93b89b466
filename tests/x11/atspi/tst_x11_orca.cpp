// The game played as a blind player plays it: with the keyboard alone, through the screen reader
// Orca itself, whose speech goes through speech-dispatcher into a file instead of a sound card.
// Each step is a key and a part of what Orca must say after it; the whole play, key by key with
// what was said, is written beside the screenshots.
#include "GrimTest.h"
#include "XSession.h"

#include "game/Igra.h"
#include "game/Main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct Step {
    QString keys;    // as xdotool names them
    QString heard;   // said after them, in part
    QString until{}; // when set, the keys are pressed again until this is said, at most 40 times
    void (*before)() = nullptr;
};

// A warrior cut down to a vitality of 1, 10 experience short of his first level: his zombies
// fall in a few blows, and one victory wins the five points the "+" buttons spend.
void WeakenHero() {
    hero.vitality = 1;
    hero.experience = 90;
    hero.Recalculate();
    hero.life = hero.maxLife;
}

// His vitality given back, and with it his pace on the map.
void RestoreVitality() {
    hero.vitality = 15;
    hero.Recalculate();
}

const QList<Step>& Play() {
    static const QList<Step> steps{
        {"", "Новая игра push button"},
        {"Return", "Создание персонажа dialog"},
        {"Escape", "Меню frame"},
        {"Return", "Создание персонажа dialog"},
        {"Tab", "Воин"},
        {"space", "selected"},
        {"shift+Tab", "Подтверждаю push button"},
        {"Return", "Идти работать push button"},
        // Flat review walks the window, the hidden pages as well: Orca meets the sheet hidden.
        {"KP_Up", "Идти работать"},
        {"ctrl+Tab", "Инвентарь"},
        {"ctrl+Tab", "Драка: Начать!", {}, WeakenHero},
        {"Return", "Жизнь: вы 20, зомби"},
        {"Tab", "КОЦАТЬ! push button"},
        {"Return", "Жизнь: вы", "ПОБЕДА!"},
        {"Tab", "ПОБЕДА! push button"},
        {"Return", "Вы получили немного опыта и денег"},
        {"Return", "Драка: Начать!"},
        {"ctrl+Next", "Карта"},
        {"ctrl+Next", "Инфо: Добавить к силе"},
        {"KP_Up", "Карта Инфо Город Инвентарь Драка"},
        {"KP_Prior", "Инфо"},
        {"KP_Prior", "Жизня"},
        {"KP_Prior", "Сила Добавить к силе 20 Золото 0"},
        {"Tab", "Добавить к силе push button"},
        {"space", "Сила 21"},
        {"Return", "Сила 22"},
        {"ctrl+shift+Tab", "Карта", {}, RestoreVitality},
        {"Return", "Карта: вправо, x 0, y 0"},
        {"Right", "вправо"},
        {"Right", "вправо, чуть вниз"},
        {"Up", "x 2, y 0"},
        {"Left", "вправо"},
        {"ctrl+Prior", "Драка: Начать!"},
    };
    return steps;
}

// Orca's speech, one line a message, as speech-dispatcher's generic module hands it on.
class Speech {
public:
    Speech() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QDir().mkpath(config + "/speech-dispatcher/modules");
        Write(config + "/speech-dispatcher/speechd.conf",
              "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
              "AddModule \"file\" \"sd_generic\" \"file.conf\"\nDefaultModule file\n"
              "DefaultLanguage \"en\"\n");
        const QString script = dir.filePath("heard.sh");
        Write(script, "#!/bin/sh\n{ cat; echo; } >> '" + File() + "'\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Write(config + "/speech-dispatcher/modules/file.conf",
              "GenericExecuteSynth \"printf %s \\'$DATA\\' | " + script +
                  "\"\n"
                  "AddVoice \"en\" \"MALE1\" \"en\"\nGenericLanguage \"en\" \"en\" \"utf-8\"\n");
        Write(File(), "");
    }
    QString File() const { return dir.filePath("spoken.txt"); }
    QString Text() const {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static void Write(const QString& name, const QString& text) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QTemporaryDir dir;
};

// Plays the steps from timers, so that they go on inside the loops of modal dialogs and message
// boxes as well; each step ends when its words were said and Orca has been quiet a while.
class Player {
public:
    explicit Player(const Speech& speech) : speech(speech) {
        QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
    }
    void Start() {
        QTimer::singleShot(0, [this] { Begin(0); });
    }
    bool Done() const { return index >= Play().size(); }
    QStringList said; // after each step

private:
    void Begin(qsizetype step) {
        index = step;
        presses = 0;
        if (Done()) return;
        said << QString();
        if (Play()[index].before) Play()[index].before();
        Press();
    }
    void Press() {
        // The first step hears what was said since Orca started.
        start = index == 0 ? 0 : speech.Text().size();
        quiet.start();
        waited.start();
        ++presses;
        if (!Play()[index].keys.isEmpty()) XKey(Play()[index].keys);
        poll.start(50);
    }
    void Poll() {
        const Step& step = Play()[index];
        const QString text = speech.Text();
        if (text.size() != lastSize) {
            lastSize = text.size();
            quiet.restart();
        }
        const QString heard = text.mid(start);
        const bool ended =
            (heard.contains(step.heard) && quiet.elapsed() > 700) || waited.elapsed() > 10000;
        if (!ended) return;
        poll.stop();
        said.last() += heard;
        if (!step.until.isEmpty() && !heard.contains(step.until) && presses < 40) {
            Press();
            return;
        }
        Begin(index + 1);
    }
    const Speech& speech;
    QTimer poll;
    QElapsedTimer quiet, waited;
    qsizetype index = 0, start = 0, lastSize = 0;
    int presses = 0;
};

} // namespace

class Orca : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachKeyIsHeard_data();
    void eachKeyIsHeard();

private:
    WindowManager* windowManager = nullptr;
    Speech* speech = nullptr;
    QProcess orca;
    Player* player = nullptr;
};

void Orca::initTestCase() {
    if (QStandardPaths::findExecutable("orca").isEmpty())
        QSKIP("Orca is not installed (tools/setup.sh installs it)");
    windowManager = new WindowManager();
    speech = new Speech();
    orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orca.start("orca", {"--replace"});
    QVERIFY(WaitFor([&] { return speech->Text().contains("Screen reader on."); }, 30000));
    BuildFormsWithMenuAside();
}

void Orca::cleanupTestCase() {
    delete player;
    Stop(orca);
    delete speech;
    delete windowManager;
}

void Orca::eachKeyIsHeard_data() {
    QTest::addColumn<int>("step");
    for (int i = 0; i < Play().size(); ++i)
        QTest::newRow(qPrintable(QString::number(i) + " " + Play()[i].keys)) << i;
}

// The play runs once, at the first step; each step then looks at what was said after it.
void Orca::eachKeyIsHeard() {
    QFETCH(int, step);
    if (!player) {
        player = new Player(*speech);
        player->Start();
        QTRY_VERIFY_WITH_TIMEOUT(player->Done(), 400000);
        XScreenshot("orca_play_end"); // the notification adds nothing to the picture
        QDir().mkpath(GRIM_SCREENSHOT_DIR);
        QFile transcript(QString(GRIM_SCREENSHOT_DIR) + "/orca_play.txt");
        QVERIFY(transcript.open(QIODevice::WriteOnly));
        for (int i = 0; i < Play().size(); ++i)
            transcript.write(("key: " + (Play()[i].keys.isEmpty() ? "(none)" : Play()[i].keys) +
                              "\n" + player->said[i])
                                 .toUtf8());
    }
    const QString said = player->said.value(step);
    QVERIFY2(said.contains(Play()[step].heard), qPrintable(said));
}

GRIM_TEST_MAIN(Orca)
#include "tst_x11_orca.moc"
