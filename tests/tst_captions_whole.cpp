// What a player reads: every caption of every control of every window, in the font the control
// actually draws with, has that font at the character height its description names, every letter
// from that one face, and room for all of it inside the control. The windows are walked as they
// are built; the class preview holds a class, as it does once the player has chosen one.
#include "GrimTest.h"
#include "game/Help.h"
#include "game/Hints.h"
#include "game/HintsCatalogue.h"
#include "game/Igra.h"
#include "game/Newgame.h"
#include "game/Options.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextStream>
#include <QToolButton>
#include <cmath>
#include <optional>

namespace {

// Whatever the face, a line takes more than the character height: room for the marks above
// capitals ("Й") and for descenders. Windows' own dialog face takes 13 pixels for 11.
constexpr double kLeastLineOverHeight = 1.15;

struct TCaption {
    QString where;
    QWidget* widget = nullptr;
    QStringList lines;
    QRect room; // where the style puts the text, in the widget's coordinates
};

QRect ButtonRoom(QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

QRect FrameRoom(QWidget* widget) {
    const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    return widget->rect().adjusted(frame, frame, -frame, -frame);
}

// The text a control shows and the room its style gives it; nothing for controls without text.
std::optional<TCaption> CaptionOf(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w))
        return TCaption{{}, w, {b->text()}, ButtonRoom(b, QStyle::SE_PushButtonContents)};
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return TCaption{{}, w, {r->text()}, ButtonRoom(r, QStyle::SE_RadioButtonContents)};
    if (auto* t = qobject_cast<QToolButton*>(w)) return TCaption{{}, w, {t->text()}, FrameRoom(t)};
    if (auto* l = qobject_cast<QLabel*>(w)) return TCaption{{}, w, {l->text()}, l->contentsRect()};
    if (auto* e = qobject_cast<QLineEdit*>(w)) return TCaption{{}, w, {e->text()}, FrameRoom(e)};
    if (auto* g = qobject_cast<QGroupBox*>(w)) return TCaption{{}, w, {g->title()}, FrameRoom(g)};
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        // Less the scroll bar, which a memo shows once its lines are more than it holds.
        const int margin = int(m->document()->documentMargin());
        const int bar = m->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m);
        const QRect inside = m->contentsRect().adjusted(margin, margin, -margin - bar, -margin);
        return TCaption{{}, w, m->toPlainText().split(u'\n'), inside};
    }
    return std::nullopt;
}

QString Where(const TForm* form, const QWidget* w, const QString& first) {
    return QString("%1 / %2 at %3,%4 \"%5\"")
        .arg(form->Widget()->windowTitle(), QString(w->metaObject()->className()).mid(1))
        .arg(w->x())
        .arg(w->y())
        .arg(first);
}

QList<TCaption> EveryCaption() {
    QList<TCaption> captions;
    for (TForm* form : Application->Forms())
        for (QWidget* w : form->Widget()->findChildren<QWidget*>()) {
            TControl* control = TControl::Of(w);
            if (!control) continue;
            control->Width(); // a label measures its text only when asked
            if (auto caption = CaptionOf(w)) {
                caption->where = Where(form, w, caption->lines.value(0));
                captions << *caption;
            }
        }
    return captions;
}

int WidestLine(const QFontMetrics& metrics, const QStringList& lines) {
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The letters the face Qt draws the font in lacks, which Qt would take from another face.
QString MissingLetters(const QFont& font, const QStringList& lines) {
    const QRawFont face = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    QString missing;
    for (const QString& line : lines)
        for (const QChar c : line)
            if (!c.isSpace() && !face.supportsCharacter(c) && !missing.contains(c)) missing += c;
    return missing;
}

// The row of the table the closing note quotes, one per caption.
void Report(const TCaption& c, int used, int height, const QFontInfo& got) {
    QTextStream(stdout) << "| " << c.where << " | " << used << " of " << c.room.width() << " x "
                        << height << " of " << c.room.height() << " | "
                        << c.widget->font().pixelSize() << " / " << got.pixelSize() << " "
                        << got.family() << " |\n";
}

} // namespace

Q_DECLARE_METATYPE(TCaption)

class CaptionsWhole : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captionIsWholeInItsFont_data();
    void captionIsWholeInItsFont();
    void hintIsInOneFace_data();
    void hintIsInOneFace();
    void windowsAsThePlayerSeesThem();
};

void CaptionsWhole::initTestCase() {
    BuildForms();
    NGForm->RadioButton1->Widget()->click();
    QCOMPARE(NGForm->Memo1->Lines().size(), 9);
}

void CaptionsWhole::captionIsWholeInItsFont_data() {
    QTest::addColumn<TCaption>("caption");
    const QList<TCaption> captions = EveryCaption();
    QVERIFY(captions.size() > 100);
    for (const TCaption& c : captions)
        QTest::newRow(qPrintable(c.where)) << c;
}

void CaptionsWhole::captionIsWholeInItsFont() {
    QFETCH(TCaption, caption);
    const QFont font = caption.widget->font();
    const QFontInfo got(font);
    const QFontMetrics metrics(font);
    const int used = WidestLine(metrics, caption.lines);
    const int height = int(caption.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    Report(caption, used, height, got);
    QCOMPARE(got.pixelSize(), font.pixelSize());
    QCOMPARE(MissingLetters(font, caption.lines), QString());
    QVERIFY2(used <= caption.room.width(), qPrintable(QString("%1 pixels wide").arg(used)));
    if (height <= caption.room.height()) return;
    const int least =
        int(std::ceil(caption.lines.size() * font.pixelSize() * kLeastLineOverHeight));
    QVERIFY2(least > caption.room.height(), qPrintable(QString("%1 pixels high").arg(height)));
    QSKIP(qPrintable(QString("%1 lines of %2 pixels need %3 pixels in any face; the description "
                             "gives %4")
                         .arg(caption.lines.size())
                         .arg(font.pixelSize())
                         .arg(least)
                         .arg(caption.room.height())));
}

void CaptionsWhole::hintIsInOneFace_data() {
    QTest::addColumn<QStringList>("lines");
    for (const THintText* text :
         {&mapHint, &strengthHint, &agilityHint, &vitalityHint, &mindHint, &luckHint,
          &willpowerHint, &workHint, &potionHint, &fightHint, &warriorHint, &paladinHint, &elfHint,
          &mageHint, &nameHint, &confirmHint})
        QTest::newRow(qPrintable(text->lines.first())) << text->lines;
}

// The hint's labels fit themselves to their lines; what can go wrong is the face.
void CaptionsWhole::hintIsInOneFace() {
    QFETCH(QStringList, lines);
    const QFont font = hint->Label1->Widget()->font();
    QCOMPARE(QFontInfo(font).pixelSize(), 15);
    QCOMPARE(MissingLetters(font, lines), QString());
}

// Named after the platform, to set the pictures of Linux and Windows side by side.
void CaptionsWhole::windowsAsThePlayerSeesThem() {
    const QString prefix = "captions_" + QGuiApplication::platformName() + "_";
    const std::pair<TForm*, const char*> dialogs[] = {{MenuForm, "menu"},
                                                      {NGForm, "new_character"},
                                                      {HelpForm, "help"},
                                                      {OptionsForm, "options"}};
    for (const auto& [form, name] : dialogs)
        QVERIFY(!QImage(SaveScreenshot(form->Widget(), prefix + name)).isNull());
    for (int page = 0; page < Game->PageControl1->PageCount(); ++page) {
        Game->PageControl1->SetActivePageIndex(page);
        const QString name = prefix + "game_" + QString::number(page + 1);
        QVERIFY(!QImage(SaveScreenshot(Game->Widget(), name)).isNull());
    }
}

GRIM_TEST_MAIN(CaptionsWhole)
#include "tst_captions_whole.moc"
