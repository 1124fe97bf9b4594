/*
 * Tests TextWriter, which builds comma-separated lines in memory through chained Num, Str and
 * EndLine calls. Texts are written in quotes as CP932, numbers are bare, and each line ends with
 * CR LF. Bytes shows the buffer, and Save and Append put it into a file.
 */
#include "textfile/text_writer.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace textfile {
namespace {

using testing::Slurp;
using testing::TempFolder;

TEST(TextWriter, WritesValuesAsCp932LinesWithCrLf) {
    TextWriter w;
    // Str quotes its text, so the comma inside it stays part of the one value.
    w.Num(-5).Num(0).Str("東,南").EndLine();
    w.Str("①").EndLine();
    w.Num(2147483647).EndLine();
    EXPECT_EQ(w.Bytes(),
              "-5,0,\"\x93\x8C,\x93\xEC\"\r\n"
              "\"\x87\x40\"\r\n"
              "2147483647\r\n");
}

TEST(TextWriter, ALineMayBeBuiltByManyCalls) {
    TextWriter w;
    w.Str("H");
    w.Str("26/12/13");
    for (int v : {2, 0, 12, -25, 31, -18}) w.Num(v);
    w.Str("満貫").EndLine();
    EXPECT_EQ(w.Bytes(), "\"H\",\"26/12/13\",2,0,12,-25,31,-18,\"\x96\x9E\x8A\xD1\"\r\n");
}

TEST(TextWriter, TextsCannotBreakTheFormat) {
    TextWriter w;
    w.Str("a\"b\r\nc😀").EndLine();
    // " becomes ” (81 68), the line break is dropped, the emoji becomes ？ (81 48).
    EXPECT_EQ(w.Bytes(),
              "\"a\x81\x68"
              "bc\x81\x48\"\r\n");
}

TEST(TextWriter, SaveAndAppendEndAnOpenLine) {
    TempFolder dir;
    const auto file = dir / "f.csv";
    TextWriter head;
    // The line is left open here; Save ends it, so the bytes added by Append start on a line of
    // their own.
    head.Num(1);
    ASSERT_TRUE(head.Save(file));
    TextWriter line;
    line.Num(2).Str("x");
    ASSERT_TRUE(line.Append(file));
    EXPECT_EQ(Slurp(file), "1\r\n2,\"x\"\r\n");
}

}  // namespace
}  // namespace textfile
