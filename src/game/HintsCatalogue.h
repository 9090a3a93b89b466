// Every hint that a control puts into the hint buffer.
#pragma once

#include "vcl/Types.h"

#include <QStringList>

struct THintText {
    bool clearsFirst; // without it, lines past the hint's own keep the previous hint's text
    TColor color;     // of line 1; the others stay as they are
    QStringList lines;
};

// Writes the hint into the buffer; the hint window, even if open, keeps what it shows.
void SetHint(const THintText& text);

// Game window
extern const THintText mapHint;
extern const THintText strengthHint;
extern const THintText agilityHint;
extern const THintText vitalityHint;
extern const THintText mindHint;
extern const THintText luckHint;
extern const THintText willpowerHint;
extern const THintText workHint;
extern const THintText potionHint;
extern const THintText fightHint;

// New-character dialog
extern const THintText warriorHint;
extern const THintText paladinHint;
extern const THintText elfHint;
extern const THintText mageHint;
extern const THintText nameHint;
extern const THintText confirmHint;
