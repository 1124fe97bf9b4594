// The line protocol: one JSON request per input line, one JSON answer per output line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc_eval.h"
#include "core/search_agari.h"
#include "request.h"

namespace score_tool {

// Longest request line; a longer one is answered with an error and skipped unread.
constexpr size_t kMaxLine = 1 << 16;

// Answers lines one after another, keeping the evaluators and buffers between them.
class LineScorer {
  public:
    // Appends the answer to one line (without its newline) and a newline to out.
    void Answer(std::string_view line, std::string& out);
    // The answer to a line that was longer than kMaxLine.
    static void AnswerTooLong(std::string& out);

  private:
    ScoreRequest req_;
    Evaluated calc_;
    core::FourAgariEvaluator four_;
    std::string error_;
};

// Answers every line of the input file descriptor on the output one. Answers are written
// whenever no further input is waiting, so an interactive client gets each at once while
// a stream is answered in large writes. Returns the process status.
int RunJsonl(int in, int out);

}  // namespace score_tool
