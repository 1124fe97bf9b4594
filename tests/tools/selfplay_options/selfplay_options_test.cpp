// The self-play tools' command line: numbers are whole decimal numbers in range or refused.
#include "selfplay_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selfplay {
namespace {

// Holds the parser's result and the three values it fills. The defaults (10 games, seed 1, dir
// ".") are what a refused or absent option must leave untouched.
struct Parsed {
    Options::Result result;
    uint64_t games = 10, seed = 1;
    std::string dir = ".";
};

Parsed Parse(std::vector<const char*> args) {
    Parsed p{Options::Result::Run};
    Options o("tool");
    o.Number("--games", p.games, 1, 1000);
    o.Number("--seed", p.seed, 0, UINT64_MAX);
    o.Text("--dir", p.dir);
    args.insert(args.begin(), "tool");
    p.result = o.Parse(static_cast<int>(args.size()), args.data());
    return p;
}

TEST(SelfplayOptions, NumbersAreDigitsInRangeOrRefused) {
    using R = Options::Result;
    struct Case {
        std::vector<const char*> args;
        R result;
        uint64_t games, seed;
    };
    const Case cases[] = {
        {{}, R::Run, 10, 1},
        {{"--games", "3", "--seed", "18446744073709551615"}, R::Run, 3, UINT64_MAX},
        {{"--seed", "0"}, R::Run, 10, 0},
        {{"--seed", "abc"}, R::Bad, 10, 1},  // once read as 0
        {{"--seed", "12x"}, R::Bad, 10, 1},
        {{"--seed", ""}, R::Bad, 10, 1},
        {{"--seed", "-1"}, R::Bad, 10, 1},
        {{"--seed", "+1"}, R::Bad, 10, 1},
        {{"--seed", " 1"}, R::Bad, 10, 1},
        {{"--seed", "18446744073709551616"}, R::Bad, 10, 1},
        {{"--games", "0"}, R::Bad, 10, 1},
        {{"--games", "1001"}, R::Bad, 10, 1},
        {{"--games"}, R::Bad, 10, 1},
        {{"--rounds", "1"}, R::Bad, 10, 1},
        {{"--games", "2", "--help"}, R::Help, 2, 1},
    };
    // Each case parses again from the defaults, and the joined arguments label any failure. For
    // example, "18446744073709551616" is one above UINT64_MAX, so the result is Bad and seed stays
    // 1; with "--help", the games value read before it is kept.
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.result, c.result) << shown;
        EXPECT_EQ(p.games, c.games) << shown;
        EXPECT_EQ(p.seed, c.seed) << shown;
    }
    // "--dir" takes the next argument even when it looks like an option, so "--seed" becomes the
    // folder and is never parsed.
    EXPECT_EQ(Parse({"--dir", "--seed"}).dir, "--seed");  // a value is taken as it is
}

}  // namespace
}  // namespace selfplay
