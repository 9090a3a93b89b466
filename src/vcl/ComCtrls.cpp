#include "ComCtrls.h"

#include <algorithm>

namespace {
const char* const kButtonTabsStyle = R"(
QTabBar::tab { border: 1px solid #808080; border-radius: 2px; padding: 3px 10px; margin: 2px 1px;
               background: palette(button); }
QTabBar::tab:selected { background: palette(midlight); border-color: #404040; }
)";
}

TPageControl::TPageControl(TControl* parent, const TProps& p)
    : TControlOf(parent->Widget()), tabs(new QTabBar(this)) {
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setStyleSheet(kButtonTabsStyle);
    ApplyCommon(p, Reads);
    QObject::connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) SetActivePageIndex(index);
    });
}

QRect TPageControl::PaneRect() const {
    const int top = tabs->sizeHint().height();
    return QRect(0, top, width(), height() - top);
}

void TPageControl::AddPage(TTabSheet* page) {
    pages.push_back(page);
    {
        const QSignalBlocker quiet(tabs);
        tabs->addTab(page->windowTitle());
        tabs->resize(width(), tabs->sizeHint().height());
    }
    for (TTabSheet* each : pages)
        each->setGeometry(PaneRect());
    if (active < 0) active = 0;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index == active || index < 0 || index >= PageCount()) return;
    TTabSheet* left = ActivePage();
    active = index;
    {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }
    if (left) left->SetVisible(false);
    TTabSheet* page = pages[index];
    page->SetVisible(true);
    page->raise();
    Fire(page->OnShow, page->Widget());
}

TTabSheet::TTabSheet(TPageControl* owner, const TProps& p)
    : TControlOf(owner->Widget()), OnShow(p.OnShow), pageControl(owner) {
    setWindowTitle(p.Caption);
    setAutoFillBackground(true);
    ApplyCommon(p, Reads);
    owner->AddPage(this);
    SetVisible(owner->ActivePage() == this);
}

int TTabSheet::PageIndex() const {
    for (int i = 0; i < pageControl->PageCount(); ++i)
        if (pageControl->Page(i) == this) return i;
    return -1;
}

void TTabSheet::ShowWidget(bool value) { setVisible(value && pageControl->ActivePage() == this); }

TProgressBar::TProgressBar(TControl* parent, const TProps& p) : TControlOf(parent->Widget()) {
    setRange(0, p.MaxValue);
    setValue(0);
    setTextVisible(false);
    ApplyCommon(p, Reads);
}

void TProgressBar::SetPosition(int position) {
    setValue(std::clamp(position, minimum(), maximum()));
}
