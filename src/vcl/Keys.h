// The platform's virtual-key codes, as key handlers receive them.
#pragma once

#include "Types.h"

inline constexpr WORD vkBack = 0x08, vkTab = 0x09, vkReturn = 0x0D, vkShift = 0x10,
                      vkControl = 0x11, vkMenu = 0x12, vkEscape = 0x1B, vkSpace = 0x20;
inline constexpr WORD vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28;
// A letter's code is its upper-case character; the letters the game reads have names.
inline constexpr WORD vkA = 'A', vkD = 'D', vkS = 'S', vkW = 'W', vkZ = 'Z';
