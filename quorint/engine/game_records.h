// The record lines a game writes, built from its state.
#pragma once

#include <string>

#include "record_files.h"
#include "win_eval.h"
#include "winlog/agari_log_rec.h"

namespace quorint {

class Game;

// A han count as text: "三飜"; for yakuman "役満" or "二倍役満".
std::string HanText(int han, int yakuKind);

RecordLine MakeRecordLine(const Game& g, const char* mode);
HandRecordLine MakeHandRecordLine(const Game& g);
winlog::AgariLogRec MakeAgariLogRec(const Game& g, const WinEval& e);

}  // namespace quorint
