/*
 * RunJsonl buffers raw input, cuts it at newlines and hands each line to LineScorer::Answer.
 * Answer validates the line, reads the request and lets one of two evaluators append the answer
 * object. Answers collect in one string, which is flushed once it passes kChunk or before every
 * read. A line over kMaxLine is answered once with an error, and the rest of it is dropped
 * unparsed.
 */
#include "jsonl.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "calc_score.h"
#include "json_out.h"
#include "quorint_score.h"
#include "textfile/utf8.h"

namespace score_tool {
namespace {

// id is already compact JSON text taken from the request, so it is inserted as it is, not quoted.
void AppendError(std::string& out, std::string_view message, std::string_view id) {
    out += "{\"error\":";
    AppendQuoted(out, message);
    if (!id.empty()) {
        out += ",\"id\":";
        out += id;
    }
    out += "}\n";
}

bool WriteAll(int fd, std::string& buf) {
    size_t done = 0;
    while (done < buf.size()) {
        const ssize_t n = write(fd, buf.data() + done, buf.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that reports zero bytes counts as a failure, so this loop cannot retry forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    buf.clear();
    return true;
}

}  // namespace

void LineScorer::AnswerTooLong(std::string& out) {
    AppendError(out, "line too long", {});
}

void LineScorer::Answer(std::string_view line, std::string& out) {
    // The CR before the newline is dropped first, so a CRLF line of exactly kMaxLine bytes still
    // passes the length check.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLine) return AnswerTooLong(out);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return AppendError(out, "empty line", {});
    if (const size_t bad = textfile::FirstInvalidUtf8(line); bad != std::string_view::npos) {
        return AppendError(out, "invalid UTF-8 at offset " + std::to_string(bad), {});
    }
    if (!ReadRequest(line, req_, error_)) return AppendError(out, error_, req_.id);
    const size_t start = out.size();
    const bool scored = req_.evaluator == "quorint" ? ScoreQuorintJson(req_, four_, out, error_)
                                                    : ScoreCalculatorJson(req_, calc_, out, error_);
    if (!scored) {
        // The evaluator may have appended part of an object before failing; cutting back to start
        // leaves only the error line.
        out.resize(start);
        return AppendError(out, error_, req_.id);
    }
    // The evaluators leave their object open; the id and the closing brace finish it here.
    if (!req_.id.empty()) {
        out += ",\"id\":";
        out += req_.id;
    }
    out += "}\n";
}

int RunJsonl(int in, int out) {
    LineScorer scorer;
    std::string answers;
    // Room for one whole line of the limit and a read's worth more.
    constexpr size_t kChunk = 1 << 16;
    std::vector<char> buf(kMaxLine + 2 + kChunk);
    size_t begin = 0, end = 0;
    bool skipping = false;  // inside a line already answered as too long
    for (;;) {
        const char* nl =
            static_cast<const char*>(std::memchr(buf.data() + begin, '\n', end - begin));
        if (nl) {
            const size_t len = static_cast<size_t>(nl - buf.data()) - begin;
            if (skipping) {
                skipping = false;
            } else {
                scorer.Answer(std::string_view(buf.data() + begin, len), answers);
            }
            begin += len + 1;
            if (answers.size() >= kChunk && !WriteAll(out, answers)) return 1;
            continue;
        }
        // No whole line left: a line over the limit is answered now and its rest skipped.
        if (!skipping && end - begin > kMaxLine + 1) {
            // More than kMaxLine+1 bytes with no newline cannot be an acceptable line even with a
            // trailing CR, e.g. 65538 pending bytes when kMaxLine is 65536.
            LineScorer::AnswerTooLong(answers);
            skipping = true;
        }
        // While skipping, every buffered byte belongs to the long line, so all of it is dropped;
        // the newline that ends it later only clears the flag.
        if (skipping) begin = end;
        std::memmove(buf.data(), buf.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        // Nothing more to answer until more input comes: deliver what is ready.
        if (!WriteAll(out, answers)) return 1;
        // After the shift at most kMaxLine+1 bytes remain pending, so each read has room for at
        // least kChunk+1 bytes.
        const ssize_t n = read(in, buf.data() + end, buf.size() - end);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return 1;
        if (n == 0) break;
        end += static_cast<size_t>(n);
    }
    // A last line without a newline is still a line.
    if (end > 0 && !skipping) scorer.Answer(std::string_view(buf.data(), end), answers);
    return WriteAll(out, answers) ? 0 : 1;
}

}  // namespace score_tool
