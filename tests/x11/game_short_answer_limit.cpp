// The game as build/bin/grimhollow is, but a display that has not answered within a short time
// counts as one that never will: the starts that wait in vain end without waiting out the 5 s.
#include "game/Main.h"

int main(int argc, char** argv) { return GameMain(argc, argv, std::chrono::milliseconds(200)); }
