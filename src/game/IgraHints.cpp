// The hint window's layout and the game window's hover timer and hinted controls.
#include "Hints.h"
#include "HintsCatalogue.h"
#include "Igra.h"

#include <algorithm>

namespace {

using TLines = std::array<TLabel*, 10>;

// Where Timer2 saw the cursor at the end of its last tick.
TPoint timer2LastSeen;

void FillLines(const TLines& labels, const std::array<QString, 10>& lines,
               const std::array<TColor, 10>& colors) {
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetVisible(!lines[i].isEmpty());
        labels[i]->SetLeft(8);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetCaption(lines[i]);
        labels[i]->SetFontColor(colors[i]);
    }
}

int WidestLine(const TLines& labels) {
    int widest = 0;
    for (const TLabel* label : labels)
        widest = std::max(widest, label->Width());
    return widest;
}

void CentreLines(const TLines& labels, int widest) {
    for (TLabel* label : labels)
        if (label->Width() < widest) label->SetLeft((widest - label->Width()) / 2 + 8);
}

// The window ends below the line before the first hidden label; lines after a gap fall below
// its edge.
const TLabel* LastLine(const TLines& labels) {
    const auto firstHidden = std::find_if(labels.begin(), labels.end(),
                                          [](const TLabel* label) { return !label->Visible(); });
    return firstHidden == labels.end() ? labels.back() : *(firstHidden - 1);
}

} // namespace

void ShowHintWindow(const std::array<QString, 10>& lines, const std::array<TColor, 10>& colors) {
    hint->SetClientWidth(20);
    if (lines[0].isEmpty()) return;
    const TLines labels = hint->Labels();
    FillLines(labels, lines, colors);
    const int widest = WidestLine(labels);
    hint->SetClientWidth(widest + 16);
    CentreLines(labels, widest);
    hint->SetClientHeight(LastLine(labels)->Top() + 22);
    // Off the screen's edge is allowed: the corner stays at the cursor.
    const TPoint cursor = GetCursorPos();
    hint->SetTop(cursor.y);
    hint->SetLeft(cursor.x);
    hint->Show();
}

void ShowHintAtRest(TPoint& lastSeen) {
    const TPoint cursor = GetCursorPos();
    if (cursor == lastSeen && !hintLines[0].isEmpty() && !hint->Showing())
        ShowHintWindow(hintLines, hintColors);
    // Read again: showing the window may take long enough for the cursor to move.
    lastSeen = GetCursorPos();
}

void TGame::Timer2Timer(TObject*) { ShowHintAtRest(timer2LastSeen); }

void TGame::FormMouseMove(TObject*, TShiftState, int, int) { ClearHint(); }
void TGame::TabSheet2MouseMove(TObject*, TShiftState, int, int) { ClearHint(); }
void TGame::GroupBox1MouseMove(TObject*, TShiftState, int, int) { ClearHint(); }
void TGame::TabSheet5MouseMove(TObject*, TShiftState, int, int) { ClearHint(); }

void TGame::Image1MouseMove(TObject*, TShiftState, int, int) { SetHint(mapHint); }
void TGame::Label1MouseMove(TObject*, TShiftState, int, int) { SetHint(strengthHint); }
void TGame::Label2MouseMove(TObject*, TShiftState, int, int) { SetHint(agilityHint); }
void TGame::Label3MouseMove(TObject*, TShiftState, int, int) { SetHint(vitalityHint); }
void TGame::Label4MouseMove(TObject*, TShiftState, int, int) { SetHint(mindHint); }
void TGame::Label5MouseMove(TObject*, TShiftState, int, int) { SetHint(luckHint); }
void TGame::Label6MouseMove(TObject*, TShiftState, int, int) { SetHint(willpowerHint); }
void TGame::Button3MouseMove(TObject*, TShiftState, int, int) { SetHint(workHint); }
void TGame::Button4MouseMove(TObject*, TShiftState, int, int) { SetHint(potionHint); }
void TGame::Button1MouseMove(TObject*, TShiftState, int, int) { SetHint(fightHint); }
