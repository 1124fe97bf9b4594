/*
 * Checks the text conversions between UTF-8 and CP932: exact bytes for known text, round trips,
 * rejection of input that cannot be converted or is malformed, and which characters take two
 * bytes. The UserText tests then check that SanitizeUserText turns any text into something that
 * survives a CP932 file unchanged, and that CharCount counts characters rather than bytes.
 */
#include "textfile/cp932.h"

#include <gtest/gtest.h>

#include "textfile/user_text.h"

namespace textfile {
namespace {

TEST(Cp932, EncodesKnownTextToHandWrittenBytes) {
    // 東 南 ① － ～ \ and ASCII: a backslash stays 0x5C and ① is the NEC row 13 code.
    const auto bytes = Utf8ToCp932("東南①－～\\A");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes,
              "\x93\x8C\x93\xEC\x87\x40\x81\x7C\x81\x60\x5C"
              "A");
    // Decoding the bytes must give back the same UTF-8 text, so the encoding cannot lose anything
    // for these characters.
    const auto back = Cp932ToUtf8(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "東南①－～\\A");
}

TEST(Cp932, HalfWidthKatakanaIsOneByte) {
    // Each half-width katakana character becomes a single byte, so two characters give two bytes.
    EXPECT_EQ(Utf8ToCp932("ｱﾝ"), std::optional<std::string>("\xB1\xDD"));
}

TEST(Cp932, RefusesWhatItCannotConvert) {
    EXPECT_FALSE(Utf8ToCp932("emoji 😀"));
    EXPECT_FALSE(Utf8ToCp932("\xFF"));          // not UTF-8
    EXPECT_FALSE(Utf8ToCp932("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(Cp932ToUtf8("\x81"));          // lead byte cut off
    EXPECT_FALSE(Cp932ToUtf8("\x81\x20"));      // trail byte out of range
    EXPECT_FALSE(Cp932ToUtf8("\xA0"));
}

TEST(Cp932, Utf8DecodingRejectsMalformedInput) {
    // The valid text mixes characters of one, three and four UTF-8 bytes.
    EXPECT_EQ(DecodeUtf8("a東😀"), std::optional<std::u32string>(U"a東😀"));
    // Each of these must be refused as a whole rather than decoded in part.
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xF4\x90\x80\x80", "\xE6\x9D", "\x80"}) {
        EXPECT_FALSE(DecodeUtf8(bad)) << bad;
    }
    // The test characters take one, two, three and four UTF-8 bytes, so the encoder's round trip
    // is covered at every sequence length.
    for (char32_t c : {U'a', U'é', U'東', U'😀'}) {
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(c)), std::optional<std::u32string>(std::u32string(1, c)));
    }
}

TEST(Cp932, DoubleByteCharacters) {
    const struct {
        char32_t c;
        bool doubleByte;
    } cases[] =
        {
            {U'A', false}, {U'7', false}, {U'ｱ', false},  {U'東', true},
            {U'あ', true}, {U'①', true},  {U'－', true},  {U'～', true},
            {U'Ａ', true}, {U'１', true}, {U'〜', false},  // stored, but read back as ～
            {U'¥', false}, {U'😀', false}, {U'é', false},
        };
    for (const auto& t : cases) {
        EXPECT_EQ(IsDoubleByte(t.c), t.doubleByte) << static_cast<uint32_t>(t.c);
    }
}

TEST(UserText, Sanitises) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"普通の名前", "普通の名前"},
        {"say \"hi\"", "say ”hi”"},
        {"two\r\nlines\tand\x7F\xC2\x85 controls", "twolinesand controls"},
        {"〜−", "～－"},  // the forms a CP932 file gives back
        {"¥100", "？100"},
        {"smile😀", "smile？"},
        {"bad\xFF\xE6\x9D", "bad？？？"},  // one per invalid byte
        {"ｱｲ①\\,", "ｱｲ①\\,"},
        {"", ""},
    };
    // As the cases show, controls and line breaks are dropped, quotes and unconvertible characters
    // become full-width forms, and empty input stays empty.
    for (const auto& t : cases) EXPECT_EQ(SanitizeUserText(t.in), t.out) << t.in;
}

TEST(UserText, EverySanitisedCharacterSurvivesAFile) {
    // The test covers every code point below 0x10000 except surrogates; each must sanitise, encode
    // and decode back to the same text, and ASSERT stops at the first failure, reporting it as a
    // number.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string text = SanitizeUserText(EncodeUtf8(c));
        const auto bytes = Utf8ToCp932(text);
        ASSERT_TRUE(bytes) << static_cast<uint32_t>(c);
        ASSERT_EQ(Cp932ToUtf8(*bytes), std::optional<std::string>(text))
            << static_cast<uint32_t>(c);
    }
}

TEST(UserText, CountsCharacters) {
    EXPECT_EQ(CharCount("abc"), 3u);
    EXPECT_EQ(CharCount("東南西北"), 4u);
    // An invalid byte counts as one character, in line with sanitising, which puts one ？ per
    // invalid byte.
    EXPECT_EQ(CharCount("ｱ😀\xFF"), 3u);
    EXPECT_EQ(CharCount(""), 0u);
}

}  // namespace
}  // namespace textfile
