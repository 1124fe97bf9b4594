// The --help text; the manual page is made from it.
#pragma once

constexpr const char* kHelp =
    R"(Usage: quorint-selfplay [--hanchan N] [--seed S] [--rules DDDDDDDDDD] [--dir DIR]

Plays hanchan of the four-player game Quorint without a window, the computer thinking
for all four seats, and prints one JSON line of statistics. The win log
"Quorintアガリ.csv", the per-hand record "局単位の記録.csv", the result records in
quorintdat/ and the game records (tenhou.net/6 JSON, one file per game of up to five
hanchan) in quorintlog/ are written into DIR exactly as a game played in the window
writes them.

  --hanchan N          hanchan to play (default 10), in games of up to five
  --seed S             random seed (default 1): the same seed plays the same games
  --rules DDDDDDDDDD   the ten rule digits, in the order of the rule dialog
                       (default: the game's default rules)
  --dir DIR            folder for the files (default: the current folder; made if
                       missing)
  --help               this text

Exit status: 0 when every file was written, non-zero on bad arguments or when a file
could not be written (each such file is named on stderr).
)";
