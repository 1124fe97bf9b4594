// The scorer's line protocol: answers are valid UTF-8 JSON, requests follow the JSON grammar,
// impossible situations are refused, and the stream loop answers each line at once.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "jsonl.h"
#include "textfile/utf8.h"

namespace score_tool {
namespace {

const std::string kPinfu = R"("hand":"234m456p234567s88p","win":"4m","seat":2)";

std::string Answer(const std::string& line) {
    static LineScorer scorer;  // shared on purpose: answers must not depend on earlier lines
    std::string out;
    scorer.Answer(line, out);
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(textfile::FirstInvalidUtf8(out), std::string::npos) << out;
    out.pop_back();
    return out;
}

TEST(Utf8Check, FindsTheFirstBadByte) {
    const struct {
        std::string text;
        size_t bad;
    } cases[] = {
        {"abc", std::string::npos},
        {"a\xe6\x9d\xb1z", std::string::npos},    // 東
        {"\xf0\x9f\x80\x84", std::string::npos},  // a mahjong tile, four bytes
        {"ab\xef", 2},                            // cut short
        {"\xc0\xaf", 0},                          // overlong '/'
        {"\xe0\x80\xaf", 0},                      // overlong, three bytes
        {"x\xed\xa0\x80", 1},                     // a surrogate
        {"\xf4\x90\x80\x80", 0},                  // above U+10FFFF
        {"\x80", 0},                              // a lone continuation byte
        {"\xe6\x9dz", 0},                         // continuation missing
    };
    for (const auto& c : cases) EXPECT_EQ(textfile::FirstInvalidUtf8(c.text), c.bad) << c.text;
}

TEST(LineScorer, ErrorsQuoteWholeCharactersAndNeverEchoBadBytes) {
    EXPECT_EQ(Answer(R"({"hand":"１","win":"4m"})"),
              R"({"error":"unknown character '１' in tiles \"１\""})");
    // Invalid input bytes are refused, not copied into the error or the id.
    EXPECT_EQ(Answer("{\"id\":\"\xff\",\"hand\":\"1m\",\"win\":\"1m\"}"),
              R"({"error":"invalid UTF-8 at offset 7"})");
    EXPECT_EQ(Answer("{\"hand\":\"\xe3\x81\",\"win\":\"1m\"}"),
              R"({"error":"invalid UTF-8 at offset 9"})");
    // An escaped lone surrogate, high or low, would decode to invalid UTF-8.
    for (const char* lone : {R"(\ud800)", R"(\udc00)", R"(\udfff)", R"(\ud800\u0041)",
                             R"(\ud800\udbff)", R"(\ud800x)"}) {
        const std::string a = Answer(std::string(R"({"hand":")") + lone + R"(","win":"1m"})");
        EXPECT_NE(a.find("surrogate"), std::string::npos) << lone << " -> " << a;
    }
    // Control characters in an error's quote are escaped: no raw byte below 0x20.
    for (const char* control : {"\\u0001", "\\u001f", "\\t", "\\u007f"}) {
        const std::string a = Answer(std::string(R"({"hand":")") + control + R"(","win":"1m"})");
        EXPECT_TRUE(std::none_of(a.begin(), a.end(), [](char c) { return c >= 0 && c < 0x20; }))
            << a;
    }
    EXPECT_NE(Answer(R"({"hand":"\u0001","win":"1m"})").find(R"(\u0001)"), std::string::npos);
    // A pair is one character; control characters are escaped on the way out.
    EXPECT_EQ(Answer(R"({"id":"\ud83c\udc04\u0001","hand":"1m"})"),
              "{\"error\":\"missing field \\\"win\\\"\",\"id\":\"\\ud83c\\udc04\\u0001\"}");
}

TEST(LineScorer, NumbersFollowTheJsonGrammar) {
    for (const char* bad : {"01", ".5", "+1", "1.", "-", "1e", "0x1", "--1", "1.e3"}) {
        const std::string a = Answer(std::string("{\"id\":") + bad + "," + kPinfu + "}");
        EXPECT_EQ(a.find("\"win\""), std::string::npos) << bad << " -> " << a;
        EXPECT_EQ(a.find("\"id\""), std::string::npos) << bad << " -> " << a;
    }
    // Valid numbers are copied through as written, blanks outside strings dropped.
    EXPECT_NE(Answer("{\"id\":-0.5e+3," + kPinfu + "}").find(",\"id\":-0.5e+3}"),
              std::string::npos);
    EXPECT_NE(Answer("{\"id\": [1, {\"a\" : \"b c\"}] ," + kPinfu + "}")
                  .find(R"(,"id":[1,{"a":"b c"}]})"),
              std::string::npos);
    // A whole value written with a fraction or exponent is still that integer.
    EXPECT_NE(
        Answer(R"({"hand":"234m456p234567s88p","win":"4m","seat":2e0})").find("\"total\":2000"),
        std::string::npos);
    EXPECT_EQ(Answer(R"({"id":7,"hand":"234m456p234567s88p","win":"4m","seat":2.5})"),
              R"({"error":"\"seat\" must be an integer","id":7})");
}

TEST(LineScorer, FieldErrorsKeepTheIdWhereverItStands) {
    EXPECT_EQ(Answer(R"({"seat":"2","hand":"1m","win":"1m","id":"x"})"),
              R"({"error":"\"seat\" must be an integer","id":"x"})");
    // A syntax error after a field error wins, and then nothing is echoed.
    EXPECT_EQ(Answer(R"({"seat":"2","id":"x",})"), R"({"error":"expected a string at offset 21"})");
    EXPECT_EQ(Answer(R"([1,2])"), R"({"error":"each line must be a JSON object"})");
    EXPECT_EQ(Answer(R"({"id":1} x)"), R"({"error":"unexpected text after the JSON value"})");
}

TEST(LineScorer, RefusesSituationsNoTableProduces) {
    const struct {
        std::string fields;
        std::string error;
    } cases[] = {
        {R"("hand":"234m456p88p","win":"4m","melds":["chi 234s","ankan 6666s"],"riichi":1)",
         "riichi needs a closed hand: only ankan melds may be declared"},
        {kPinfu + R"(,"ippatsu":true)", "ippatsu needs riichi"},
        {kPinfu + R"(,"tsumo":true,"discarder":3)", "a tsumo has no discarder"},
        // In the four-player game timing 1 is before the winner's first discard.
        {R"("hand":"234m456p234567s88p","win":"4m","timing":1,"evaluator":"quorint")",
         "the dealer cannot win by ron in the first go-around"},
        {kPinfu + R"(,"discarder":2)", "the discarder cannot be the winner"},
        {kPinfu + R"(,"discarder":2,"evaluator":"quorint")", "the discarder cannot be the winner"},
        {R"("hand":"234m456p234567s88p","win":"4m","discarder":1)",
         "the discarder cannot be the winner"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer("{" + c.fields + ",\"id\":1}"),
                  R"({"error":")" + c.error + R"(","id":1})");
    }
    // What a table does produce still scores: riichi beside a concealed kan, a first-turn
    // tsumo by the dealer (天和), a first-turn ron by a non-dealer.
    for (const std::string ok :
         {R"("hand":"234m456p88p222z","win":"4m","melds":["ankan 6666s"],"riichi":1,"seat":2)",
          R"("hand":"234m456p234567s88p","win":"4m","timing":1,"tsumo":true)",
          R"("hand":"234m456p234567s88p","win":"4m","timing":1,"seat":3)",
          // For the calculator, the dealer's ron on a later seat's first discard.
          R"("hand":"234m456p234567s88p","win":"4m","timing":1)"}) {
        EXPECT_EQ(Answer("{" + ok + "}").rfind("{\"win\":true", 0), 0u) << ok;
    }
}

// The calculator's first go-around, as its entry takes it: a riichi before a ron from a
// later seat is ダブル立直 with 一発; from an earlier seat there was no riichi yet.
TEST(LineScorer, FirstGoAroundRiichiAsTheCalculatorEntersIt) {
    const std::string hand = R"("hand":"11123456789m999p","win":"9p","timing":1,"riichi":1)";
    const struct {
        std::string fields;
        std::string yaku;
        int total;
    } cases[] = {
        {hand + R"(,"seat":1,"discarder":2)",
         R"([{"name":"一発","han":1},{"name":"ダブル立直","han":2},{"name":"一気通貫","han":2}])",
         12000},
        {hand + R"(,"seat":3,"discarder":4)",
         R"([{"name":"一発","han":1},{"name":"ダブル立直","han":2},{"name":"一気通貫","han":2}])",
         8000},
        {hand + R"(,"seat":1,"discarder":2,"timing":0)",
         R"([{"name":"立直","han":1},{"name":"一気通貫","han":2}])", 7700},
    };
    for (const auto& c : cases) {
        const std::string a = Answer("{" + c.fields + "}");
        EXPECT_NE(a.find("\"yaku\":" + c.yaku), std::string::npos) << c.fields << " -> " << a;
        EXPECT_NE(a.find("\"total\":" + std::to_string(c.total) + ","), std::string::npos)
            << c.fields << " -> " << a;
    }
}

TEST(LineScorer, BeginnerFourHanIsNamedMangan) {
    // 平和 タンヤオ 立直 and one dora: four han, 30 fu, a non-dealer's ron.
    const std::string four = kPinfu + R"(,"riichi":1,"dora":"1m")";
    const std::string beginner = Answer("{" + four + ",\"beginner\":true}");
    EXPECT_NE(beginner.find(R"("han":4)"), std::string::npos) << beginner;
    EXPECT_NE(beginner.find(R"("total":8000)"), std::string::npos) << beginner;
    EXPECT_NE(beginner.find(R"("limit":"満　貫　")"), std::string::npos) << beginner;
    // With fu counted the same hand is 7,700 and no limit hand.
    const std::string plain = Answer("{" + four + "}");
    EXPECT_NE(plain.find(R"("total":7700,)"), std::string::npos) << plain;
    EXPECT_NE(plain.find(R"("limit":"")"), std::string::npos) << plain;
    // Three han stays unnamed in beginner scoring too.
    EXPECT_NE(Answer("{" + kPinfu + R"(,"riichi":1,"beginner":true})").find(R"("limit":"")"),
              std::string::npos);
}

// A pipe pair whose ends close on scope exit.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(fd), 0); }
    ~Pipe() {
        for (int f : fd)
            if (f >= 0) close(f);
    }
    void CloseWrite() {
        close(fd[1]);
        fd[1] = -1;
    }
};

// Reads one answer line from fd, failing rather than hanging when none comes.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20000) != 1) {
            ADD_FAILURE() << "no answer; got so far: " << line;
            return line;
        }
        if (read(fd, &c, 1) != 1) return line;
        line += c;
    }
    return line;
}

TEST(RunJsonl, AnswersEachLineBeforeTheNextArrives) {
    Pipe in, out;
    std::thread loop([&] { EXPECT_EQ(RunJsonl(in.fd[0], out.fd[1]), 0); });
    const std::string line = "{\"id\":1," + kPinfu + "}\n";
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(write(in.fd[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        EXPECT_NE(ReadLine(out.fd[0]).find("\"total\":2000"), std::string::npos);
    }
    in.CloseWrite();
    loop.join();
}

TEST(RunJsonl, SkipsOverlongLinesAndKeepsGoing) {
    char dir[] = "/tmp/dravelo_score_testXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/in.jsonl";
    // A line far over the limit, one just at it (blanks are allowed around the object),
    // CR LF endings, and a last line without a newline.
    std::string text = "{\"id\":\"" + std::string(3 * kMaxLine + 5, 'x') + "\"}\r\n";
    std::string atLimit = "{" + kPinfu + "}";
    atLimit += std::string(kMaxLine - atLimit.size(), ' ');
    text += atLimit + "\r\n";
    text += std::string(kMaxLine + 1, ' ') + "\n";
    text += "{\"id\":2," + kPinfu + "}";
    const int wfd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(wfd, 0);
    ASSERT_EQ(write(wfd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(wfd);

    const int rfd = open(path.c_str(), O_RDONLY);
    Pipe out;
    std::string answers;
    std::thread drain([&] {
        char buf[4096];
        ssize_t n;
        while ((n = read(out.fd[0], buf, sizeof buf)) > 0)
            answers.append(buf, static_cast<size_t>(n));
    });
    EXPECT_EQ(RunJsonl(rfd, out.fd[1]), 0);
    close(rfd);
    close(out.fd[1]);
    out.fd[1] = -1;
    drain.join();
    std::remove(path.c_str());
    rmdir(dir);

    const std::string tooLong = "{\"error\":\"line too long\"}\n";
    ASSERT_EQ(answers.substr(0, tooLong.size()), tooLong);
    const size_t second = answers.find('\n') + 1;
    EXPECT_EQ(answers.compare(second, 11, "{\"win\":true"), 0) << answers;
    const size_t third = answers.find('\n', second) + 1;
    EXPECT_EQ(answers.substr(third, tooLong.size()), tooLong);
    const std::string last = answers.substr(third + tooLong.size());
    EXPECT_NE(last.find("\"id\":2}\n"), std::string::npos) << last;
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 4);
}

}  // namespace
}  // namespace score_tool
