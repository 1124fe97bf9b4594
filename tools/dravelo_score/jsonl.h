// The line protocol: one JSON request per input line, one JSON answer per output line.
#pragma once

#include <iosfwd>
#include <string>

namespace score_tool {

// The answer to one line (without the trailing newline).
std::string AnswerLine(const std::string& line);
// Answers every line of in on out, flushing after each; returns the process status.
int RunJsonl(std::istream& in, std::ostream& out);

}  // namespace score_tool
