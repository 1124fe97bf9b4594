/*
 * Tests the tile pool built from the per-code usage flags, the draw count per hand derived from
 * those flags, the pattern text that stores them, the group presets, and the user pattern slots in
 * EnvDat. The pattern text has one character for each code 1..39, with '-' where a code is no
 * tile; a stored user pattern is that text followed by its name. Flags parses a pattern and
 * records a failure when it is refused, so tests can build flags inline.
 */
#include <gtest/gtest.h>

#include <map>

#include "saplomu/engine/tile_pool.h"
#include "saplomu/engine/user_patterns.h"
#include "textfile/user_text.h"

namespace saplomu::testing {
namespace {

UsePiFlags Flags(std::string_view pattern) {
    UsePiFlags f;
    // EXPECT rather than ASSERT: a refused pattern is reported and the flags are still returned.
    EXPECT_TRUE(ParsePattern(pattern, f)) << pattern;
    return f;
}

TEST(TilePool, FourCopiesOfEveryKindInUseInCodeOrder) {
    const TilePool all = BuildTilePool(EnvDat::AllTilesInUse());
    // 34 kinds, four copies of each.
    ASSERT_EQ(all.Cnt, 136);
    // The pool lists each kind once in code order, from code 1 to code 39, then repeats, so the
    // second copy of code 1 is at 35.
    EXPECT_EQ(all.Pi[1], 1);
    EXPECT_EQ(all.Pi[34], 39);
    EXPECT_EQ(all.Pi[35], 1);
    std::map<PiCode, int> n;
    for (int i = 1; i <= all.Cnt; ++i) ++n[all.Pi[i]];
    for (PiCode c : core::kAllTiles) EXPECT_EQ(n[c], 4);
}

TEST(TilePool, EveryPracticePatternGivesALegalPlayablePool) {
    for (const PracticePattern& p : kPracticePatterns) {
        const UsePiFlags f = Flags(p.pattern);
        // PatternText gives back exactly the text each pattern was parsed from.
        EXPECT_EQ(PatternText(f), p.pattern) << p.name;
        const TilePool pool = BuildTilePool(f);
        int kinds = 0;
        for (PiCode c : core::kAllTiles) kinds += f[c];
        EXPECT_EQ(pool.Cnt, 4 * kinds) << p.name;
        for (int i = 1; i <= pool.Cnt; ++i) EXPECT_EQ(f[pool.Pi[i]], 1) << p.name;
        // Every practice pattern must leave at least one draw even with kan dora on.
        EXPECT_GT(CalTumoSum(f, true), 0) << p.name << " leaves no draw with kan dora";
    }
}

TEST(CalTumoSum, DrawsPerHandFromTheKindsInUse) {
    const UsePiFlags all = EnvDat::AllTilesInUse();
    EXPECT_EQ(CalTumoSum(all, true), 35);
    EXPECT_EQ(CalTumoSum(all, false), 35);
    const UsePiFlags nine = Flags("0000000---111111111-000000000-000000000");
    // Nine kinds make 36 tiles; after the 27 hand tiles and the 6 or 2 indicator places of the
    // scripted wall layout, that leaves 3 draws with kan dora and 7 without.
    EXPECT_EQ(CalTumoSum(nine, true), 3);
    EXPECT_EQ(CalTumoSum(nine, false), 7);
    const UsePiFlags eight = Flags("0000000---111111110-000000000-000000000");
    // Eight kinds make 32 tiles: less than 33 with kan dora gives 0, and 32 − 29 gives 3 without.
    EXPECT_EQ(CalTumoSum(eight, true), 0);
    EXPECT_EQ(CalTumoSum(eight, false), 3);
    // Flags with no kinds give 0 draws, not a negative count.
    EXPECT_EQ(CalTumoSum(UsePiFlags{}, false), 0);
}

TEST(ParsePattern, RefusesMalformedText) {
    UsePiFlags f = EnvDat::AllTilesInUse();
    const std::string_view bad[] = {
        "",
        "0000000---11111111",                       // short
        "0000000-0-111111111-111111111-111111111",  // a flag where no tile is
        "0000000---111121111-111111111-111111111",  // not 0 or 1
    };
    // f starts with every tile in use, so the check below shows that refused text left it
    // untouched.
    for (std::string_view b : bad) EXPECT_FALSE(ParsePattern(b, f)) << b;
    EXPECT_EQ(f, EnvDat::AllTilesInUse()) << "a refused pattern changes nothing";
    // kEmptyPattern is the text of flags that are all off.
    EXPECT_EQ(PatternText(UsePiFlags{}), kEmptyPattern);
}

TEST(GroupPreset, PresetsAndInversion) {
    UsePiFlags f;
    f[1] = f[5] = 1;  // 東 and 白
    // Preset 4 on group 0 inverts the honours: 東 and 白, set before, turn off and the other five
    // turn on.
    ApplyGroupPreset(f, 0, 4);
    EXPECT_EQ(PatternText(f).substr(0, 7), "0111011");
    // Preset 2 on a suit group leaves only 2..8 on; the suits sit at offsets 10, 20 and 30 of the
    // text.
    ApplyGroupPreset(f, 2, 2);
    EXPECT_EQ(PatternText(f).substr(20, 9), "011111110");
    // Preset 3 leaves only the 1 and the 9 on.
    ApplyGroupPreset(f, 3, 1);
    EXPECT_EQ(PatternText(f).substr(30, 9), "100000001");
    // Preset 1 turns the whole suit on.
    ApplyGroupPreset(f, 1, 0);
    EXPECT_EQ(PatternText(f).substr(10, 9), "111111111");
}

TEST(UserPatterns, RegisterTrimOverwriteLimitAndDelete) {
    EnvDat env;
    const UsePiFlags f = Flags(kPracticePatterns[1].pattern);
    // Half- and full-width blanks are trimmed at both ends, a double quote becomes a full-width
    // one, and line breaks are removed.
    EXPECT_EQ(TrimPatternName("　 練習 "), "練習");
    EXPECT_EQ(TrimPatternName("a\"b\r\n"), "a”b");
    int slot = 0;
    // An empty name is refused before any slot is used.
    EXPECT_EQ(RegisterUserPattern(env, "", f, slot), RegisterResult::NoName);
    ASSERT_EQ(RegisterUserPattern(env, "練習", f, slot), RegisterResult::Stored);
    // slot reports the 1-based place of the stored or matching pattern.
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(env.UserPtn[0], std::string(kPracticePatterns[1].pattern) + "練習");
    // Registering the same name again returns Exists, with slot pointing at the existing entry.
    EXPECT_EQ(RegisterUserPattern(env, "練習", f, slot), RegisterResult::Exists);
    EXPECT_EQ(slot, 1);
    for (int i = 2; i <= kUserPtnMax; ++i) {
        ASSERT_EQ(RegisterUserPattern(env, "p" + std::to_string(i), f, slot),
                  RegisterResult::Stored);
    }
    // All kUserPtnMax slots are taken, so a new name is refused.
    EXPECT_EQ(RegisterUserPattern(env, "p21", f, slot), RegisterResult::Full);

    EnvDat three;
    // A typed name longer than the name box is cut, as one read from the file is; the
    // cut name finds its stored twin.
    const std::string typed = "　" + std::string(kPatternNameMax, 'x') + "yz";
    ASSERT_EQ(RegisterUserPattern(three, typed, f, slot), RegisterResult::Stored);
    EXPECT_EQ(UserPatternName(three.UserPtn[0]), std::string(kPatternNameMax, 'x'));
    // The cut name matches the stored one even though the typed tails differ.
    EXPECT_EQ(RegisterUserPattern(three, std::string(kPatternNameMax, 'x') + "w", f, slot),
              RegisterResult::Exists);
    // A blank at the cut point is trimmed too, leaving kPatternNameMax − 1 characters.
    EXPECT_EQ(TrimPatternName(std::string(kPatternNameMax - 1, 'x') + "　" + "y"),
              std::string(kPatternNameMax - 1, 'x'));
    // Deleting the only entry empties the list before three new names are added.
    DeleteUserPattern(three, 1);
    for (std::string_view n : {"a", "b", "c"}) RegisterUserPattern(three, n, f, slot);
    // Deleting slot 1 moves the later entries up and clears the last place.
    DeleteUserPattern(three, 1);
    EXPECT_EQ(UserPatternCount(three), 2);
    EXPECT_EQ(UserPatternName(three.UserPtn[0]), "b");
    EXPECT_EQ(UserPatternName(three.UserPtn[1]), "c");
    EXPECT_TRUE(three.UserPtn[2].empty());
}

// Whoever calls the engine, a stored name is clean and fits the name box.
TEST(UserPatterns, NamesAreCleanedAndLimitedWhenStored) {
    const UsePiFlags f = EnvDat::AllTilesInUse();
    EnvDat env;
    int slot = 0;
    // Blanks and CRLF around the name are removed before it is stored and compared.
    ASSERT_EQ(RegisterUserPattern(env, "　清一色\r\n ", f, slot), RegisterResult::Stored);
    EXPECT_EQ(UserPatternName(env.UserPtn[0]), "清一色");
    EXPECT_EQ(RegisterUserPattern(env, " 清一色", f, slot), RegisterResult::Exists)
        << "the cleaned name is the one compared";
    EXPECT_EQ(RegisterUserPattern(env, "　 　", f, slot), RegisterResult::NoName);

    const struct {
        std::string typed, stored;
    } cases[] = {
        {"一二三四五六七八九十一二三四五六七八", "一二三四五六七八九十一二三四五六"},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnop"},
        {"abcdefghijklmno　xyz", "abcdefghijklmno"},  // no blank left at the cut
        {"ｱｲｳ\"ｴ", "ｱｲｳ”ｴ"},
    };
    // Each name is cut to sixteen characters, whether wide or narrow, then trimmed, with quotes
    // made full-width; CharCount counts characters, not bytes.
    for (const auto& c : cases) {
        // StoreUserPattern writes slot 2 directly, so its text appears at UserPtn[1].
        StoreUserPattern(env, 2, c.typed, f);
        EXPECT_EQ(UserPatternName(env.UserPtn[1]), c.stored) << c.typed;
        EXPECT_LE(textfile::CharCount(UserPatternName(env.UserPtn[1])), kPatternNameMax);
    }
}

}  // namespace
}  // namespace saplomu::testing
