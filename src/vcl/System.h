// Numbers: the process's one random generator and decimal captions.
#pragma once

#include <QString>
#include <functional>

// A uniform integer from 0 to n - 1; 0 when n is 0 or less.
int random(int n);
// Seeds the generator from the current calendar time, once at start-up.
void Randomize();

// Test seam: while set, random(n) asks the source instead of the generator.
using TRandomSource = std::function<int(int n)>;
void SetRandomSource(TRandomSource source);

inline QString IntToStr(int value) { return QString::number(value); }
// A range as its two bounds joined by "-", as in 1-3.
inline QString RangeToStr(int low, int high) { return IntToStr(low) + u'-' + IntToStr(high); }
