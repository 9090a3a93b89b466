// The bare Qt Widgets program the X11 benchmark measures the game against, the floor of what the
// game's windows, timers and input must cost: at start one 115 x 195 window with five buttons,
// like the menu; then a second window of the game window's size with the game's five tabs, fifty
// labels, the fight's first two buttons where the game has them, and the game window's five
// timers (100, 500, 500, 2000 and 5000 ms) running with empty handlers. It takes the same keys
// and clicks as the game and does nothing with them. With --seven-windows it first makes, hidden,
// six more windows holding as many controls of the game's kinds and fonts as the game's windows
// hold: the floor of a start that must make all its windows before the event loop.
#include "Probe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

struct TGameLikeWindow {
    QWidget* window;
    QTabWidget* tabs;
    QPushButton* start;
    QPushButton* strike;
};

TGameLikeWindow GameLikeWindow() {
    auto* window = new QWidget();
    window->setFixedSize(822, 609);
    // In the middle of the screen, as the game places its window.
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
    auto* tabs = new QTabWidget(window);
    tabs->setGeometry(0, 0, 801, 599);
    for (const char* caption : {"Карта", "Инфо", "Город", "Инвентарь", "Драка"})
        tabs->addTab(new QWidget(), caption);
    for (int i = 0; i < 50; ++i) {
        auto* label = new QLabel(QString("Label %1").arg(i + 1), tabs->widget(0));
        label->move(16 + i / 25 * 200, 16 + i % 25 * 20);
    }
    tabs->setCurrentIndex(2);
    auto* start = new QPushButton("Начать!", tabs->widget(4));
    start->setGeometry(312, 24, 75, 25);
    auto* strike = new QPushButton("КОЦАТЬ!", tabs->widget(4));
    strike->setGeometry(312, 56, 75, 25);
    strike->hide();
    QObject::connect(start, &QPushButton::clicked, [start, strike] {
        start->hide();
        strike->show();
    });
    for (int interval : {100, 500, 500, 2000, 5000}) {
        auto* timer = new QTimer(window);
        QObject::connect(timer, &QTimer::timeout, [] {});
        timer->start(interval);
    }
    return {window, tabs, start, strike};
}

QFont Font(const char* family, int pixels, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

template <class W> W* Put(QWidget* parent, const QString& text, QPoint at, const QFont& font) {
    auto* widget = new W(parent);
    widget->setText(text);
    widget->setFont(font);
    widget->move(at);
    widget->adjustSize();
    return widget;
}

QWidget* Window(QSize size) {
    auto* window = new QWidget();
    window->setFixedSize(size);
    return window;
}

// Labels in the fonts the game window's pages use, buttons, flat buttons and bars.
void FillGameWindow() {
    auto* tabs = new QTabWidget(Window({822, 609}));
    tabs->setGeometry(0, 0, 801, 599);
    QWidget* pages[5];
    for (int page = 0; page < 5; ++page)
        tabs->addTab(pages[page] = new QWidget(), QString("Page %1").arg(page + 1));
    const QFont fonts[] = {Font("Liberation Sans", 11),
                           Font("Liberation Sans", 13),
                           Font("Liberation Sans", 13, true),
                           Font("Liberation Sans", 13, true, true),
                           Font("Liberation Serif", 19, false, true),
                           Font("Liberation Mono", 20, true, true),
                           Font("Liberation Sans", 21, false, true)};
    auto* box = new QGroupBox("Group", pages[1]);
    box->setGeometry(16, 16, 201, 489);
    for (int i = 0; i < 60; ++i)
        Put<QLabel>(box, QString("Value %1").arg(i), {8 + i / 30 * 100, 16 + i % 30 * 15},
                    fonts[i % 4]);
    for (int i = 0; i < 6; ++i)
        Put<QToolButton>(box, "+", {104, 24 + 24 * i}, fonts[0]);
    for (int i = 0; i < 4; ++i) {
        Put<QPushButton>(pages[2 + 2 * (i / 2)], QString("Button %1").arg(i), {24, 16 + 32 * i},
                         fonts[0]);
        (new QProgressBar(pages[4]))->setGeometry(56, 24 + 24 * i, 249, 17);
    }
    for (int i = 0; i < 20; ++i)
        Put<QLabel>(pages[4], QString("Fight %1").arg(i), {400, 24 + 16 * i}, fonts[i % 7]);
    (new QProgressBar(pages[2]))->setGeometry(136, 24, 385, 17);
}

void FillDialogs() {
    const QFont sans = Font("Liberation Sans", 11);
    QWidget* dialog = Window({418, 186});
    auto* box = new QGroupBox("Group", dialog);
    box->setGeometry(8, 8, 201, 121);
    for (int i = 0; i < 4; ++i)
        Put<QRadioButton>(box, QString("Choice %1").arg(i), {24, 24 + 24 * i}, sans);
    Put<QLabel>(dialog, "Name:", {8, 136}, sans);
    (new QLineEdit("Name", dialog))->setGeometry(8, 152, 121, 21);
    Put<QPushButton>(dialog, "Confirm", {136, 152}, sans);
    (new QPlainTextEdit(dialog))->setGeometry(216, 16, 185, 113);

    QWidget* help = Window({214, 143});
    (new QPlainTextEdit("About", help))->setGeometry(8, 8, 185, 89);
    Put<QPushButton>(help, "OK", {48, 104}, sans);
    QWidget* options = Window({363, 245});
    Put<QLabel>(options, "Nothing", {56, 40}, Font("Liberation Sans", 32));
    Put<QPushButton>(options, "OK", {128, 128}, sans);

    QWidget* hint = Window({132, 204});
    for (int i = 0; i < 10; ++i)
        Put<QLabel>(hint, QString(), {8, 2 + 20 * i}, Font("URW Gothic", 15));
    Window({249, 281});
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (application.arguments().contains("--seven-windows")) {
        FillGameWindow();
        FillDialogs();
    }
    QWidget menu;
    menu.setFixedSize(115, 195);
    for (int i = 0; i < 5; ++i)
        (new QPushButton(QString("Button %1").arg(i + 1), &menu))
            ->setGeometry(16, 16 + 32 * i, 75, 25);
    ReportFirstPaint([] {
        const TGameLikeWindow second = GameLikeWindow();
        second.window->show();
        // Once the window manager has framed and placed the window.
        QTimer::singleShot(300, [second] {
            const QTabBar* tabs = second.tabs->tabBar();
            // Only the current page is laid out yet; every page has its place.
            const QWidget* page = second.tabs->currentWidget();
            ReportOpened(second.window, {{"map", tabs, tabs->tabRect(0)},
                                         {"fight", tabs, tabs->tabRect(4)},
                                         {"image", page, QRect(0, 0, 400, 400)},
                                         {"start", page, second.start->geometry()},
                                         {"strike", page, second.strike->geometry()}});
        });
    });
    menu.show();
    return application.exec();
}
