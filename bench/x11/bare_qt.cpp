// The bare Qt Widgets program the X11 benchmark measures the game against: at start one
// 115 x 195 window with five buttons, like the menu; then a second window of the game window's
// size with a tab widget and fifty labels.
#include "Probe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QWidget* FiftyLabelsOnTabs() {
    auto* window = new QWidget();
    window->setFixedSize(822, 609);
    auto* tabs = new QTabWidget(window);
    tabs->setGeometry(0, 0, 801, 599);
    for (int page = 1; page <= 5; ++page)
        tabs->addTab(new QWidget(), QString("Page %1").arg(page));
    for (int i = 0; i < 50; ++i) {
        auto* label = new QLabel(QString("Label %1").arg(i + 1), tabs->widget(0));
        label->move(16 + i / 25 * 200, 16 + i % 25 * 20);
    }
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget menu;
    menu.setFixedSize(115, 195);
    for (int i = 0; i < 5; ++i)
        (new QPushButton(QString("Button %1").arg(i + 1), &menu))
            ->setGeometry(16, 16 + 32 * i, 75, 25);
    ReportFirstPaint([] {
        QWidget* window = FiftyLabelsOnTabs();
        window->show();
        ReportOpened(window);
    });
    menu.show();
    return application.exec();
}
