// The texts of the result windows, built from the engine's records so the windows
// only lay them out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game.h"

namespace saplomu {

enum class ResultColour { Yellow, White, Red };

// frmYaku: the caption, the yaku and value columns line by line, and the sticks lines.
struct YakuText {
    std::string caption;
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::vector<std::string> score;
};
YakuText MakeYakuText(const Game& g);

// frmScore: per side (1 user, 2 COM) the state, score before, change and after.
struct ScoreText {
    Dim<std::string, 2> state, past, pm, last;
};
ScoreText MakeScoreText(const Game& g);

// frmResult for hanchan h.
struct ResultText {
    std::string caption, result, plyScore, comScore;
    ResultColour colour = ResultColour::White;
};
ResultText MakeResultText(const Game& g, int h);

// frmKiroku: the rows with values, and the button.
struct KirokuText {
    int rowsShown = 0;
    std::string button;
    Dim<std::string, kHanchanPerGame> siai, ply, com, winLos;
};
KirokuText MakeKirokuText(const Game& g);

// frmSougou: the three lines, their colours and the face sets (four faces each).
struct SougouText {
    std::string winLos, total1, total2;
    ResultColour winLosColour = ResultColour::White, totalColour = ResultColour::White;
    std::array<std::string, 4> winLosFaces, totalFaces;
};
SougouText MakeSougouText(const Game& g);

}  // namespace saplomu
