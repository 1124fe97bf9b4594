// The --help text; the manual page is made from it.
#pragma once

// Printed to stdout by --help, which is seen only as the first argument or after complete
// flag-value pairs, since main takes every other argument after a flag as that flag's value. A
// non-empty --pattern that ParsePattern refuses ends the run with status 2.
constexpr const char* kHelp =
    R"(Usage: saplomu-selfplay [--games N] [--seed S] [--pattern P] [--rules RMKS] [--dir DIR]

Plays games of five hanchan of the two-player game Saplomu without a window, the
computer playing both sides, and prints one JSON line of statistics. The win log
"Saplomuアガリ.csv" is written into DIR exactly as a game played in the window writes it.

  --games N      games to play (default 10)
  --seed S       random seed (default 1): the same seed plays the same games
  --pattern P    a tile-usage pattern of 39 characters, one per tile code 1-39:
                 '1' the tile is used, '0' it is not, '-' at the codes that are
                 no tile (8-10, 20, 30)
  --rules RMKS   four digits: renchan 0-2, starting points 0-2, kan dora 0-1,
                 special yaku 0-1 (default 1210)
  --dir DIR      folder for the log (default: the current folder; made if missing)
  --help         this text

Exit status: 0 when every file was written, non-zero on bad arguments or when a file
could not be written (each such file is named on stderr).
)";
