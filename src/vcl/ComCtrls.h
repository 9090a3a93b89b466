// Page controls and their pages.
#pragma once

#include "Controls.h"

#include <QProgressBar>
#include <QTabBar>
#include <vector>

class TTabSheet;

// Tabs drawn as buttons above a stack of pages; the control never takes the keyboard focus.
// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one,
// round the ends, while the keyboard is on a page, on a control inside one, or on the form itself;
// there the form's own key handler runs as well, after the page has changed.
class TPageControl : public TControlOf<QWidget> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible;
    TPageControl(TControl* parent, const TProps& p);

    int ActivePageIndex() const { return active; }
    TTabSheet* ActivePage() const { return active >= 0 ? pages[active] : nullptr; }
    // Shows the page's pane, hides the pane of the page left, and runs the new page's OnShow.
    // When the keyboard was on the page left, it goes to the new page's first control that takes
    // it from the keyboard, or to the page itself when it has none; the form does not get it.
    // A screen reader hears the page's name unless the keyboard is on the page itself, which says
    // it.
    void SetActivePageIndex(int index);
    int PageCount() const { return int(pages.size()); }
    TTabSheet* Page(int index) const { return pages[index]; }
    QTabBar* Tabs() const { return tabs; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* page);
    QRect PaneRect() const;
    void SelectNextPage(bool forward);

    QTabBar* tabs;
    std::vector<TTabSheet*> pages;
    int active = -1;
};

// A page's visible flag is its pane's: only the active page's pane can be on the screen, and a
// pane flagged visible behind it stays out of sight until its tab is selected.
class TTabSheet : public TControlOf<QWidget> {
    friend class TPageControl;

public:
    // The pane fills the page control, and only the active page's is shown.
    static constexpr TPropsFields Reads = pfCaption | pfOnShow;
    TTabSheet(TPageControl* owner, const TProps& p);
    int PageIndex() const;
    QString Caption() const { return windowTitle(); }
    // Gives the keyboard to the page's first control in tab order that takes it, else to the page.
    void SelectFirst();
    // While the page itself holds the keyboard, Return and Space click this control, which cannot
    // take the keyboard itself.
    void SetKeyboardClick(TControl* control) { keyboardClick = control; }
    TNotifyEvent OnShow;

protected:
    void ShowWidget(bool value) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TPageControl* pageControl;
    TControl* keyboardClick = nullptr;
};

// A bar from 0 to its maximum (MaxValue), filled continuously, with no text. A position beyond
// the range is held at its nearer end, as the platform's bar does; Qt would ignore it.
class TProgressBar : public TControlOf<QProgressBar> {
public:
    static constexpr TPropsFields Reads = pfBounds | pfVisible | pfMaxValue;
    TProgressBar(TControl* parent, const TProps& p);
    int Position() const { return value(); }
    void SetPosition(int position);
    // 0 while the maximum is 0.
    int PercentDone() const { return maximum() == 0 ? 0 : value() * 100 / maximum(); }
};
