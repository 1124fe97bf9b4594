// The running question set: where it stands, the entry to restore at its end, and the
// question file it plays.
#pragma once

#include <string>

#include "dravelo/model/data_file.h"
#include "dravelo/questions/ques_rnd.h"

namespace dravelo {

constexpr int kQuesPerSet = 10;

struct QuesSet {
    int16_t No = 0;     // question number 1-10
    int16_t Point = 0;  // QuesPoint
    HandRec EntrySave;  // the user's entry when the set started
    std::string FileName;
    DataList List;  // the question file's records
    QuesRng Rng;    // seeded from the clock at start; tests reseed it
    QuesSet();
};

// A question file is played only when each of its records loads and its stored win
// replays to a result under the calculator's options.
bool IsQuesList(const DataList& list, const CalEnv& env);

}  // namespace dravelo
