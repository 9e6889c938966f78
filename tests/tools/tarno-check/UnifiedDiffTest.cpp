#include "ApplyUnifiedDiff.h"
#include "UnifiedDiff.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Numbered(int from, int to, const char* end = "\n")
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "line " + std::to_string(i) + end;
    return text;
}

}  // namespace

// The exact form of a diff: headers, ranges (one line without a count, an empty side naming the
// line before), context of three lines, hunks merged when their contexts meet, the mark of a
// last line without a line feed, carriage returns kept.
TEST(UnifiedDiffTest, WritesTheFormPatchReads)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::string diff;
    };
    const Case cases[] = {
        {"equal texts", "a\nb\n", "a\nb\n", ""},
        {"one line changed", "a\nb\nc\n", "a\nB\nc\n", "--- f\n+++ f\n@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
        {"into an empty text", "", "a\nb\n", "--- f\n+++ f\n@@ -0,0 +1,2 @@\n+a\n+b\n"},
        {"to an empty text", "a\n", "", "--- f\n+++ f\n@@ -1 +0,0 @@\n-a\n"},
        {"added after line 5 of 10", Numbered(1, 10), Numbered(1, 5) + "new\n" + Numbered(6, 10),
         "--- f\n+++ f\n@@ -3,6 +3,7 @@\n line 3\n line 4\n line 5\n+new\n line 6\n line 7\n line 8\n"},
        {"last line without a line feed", "a\nb", "a\nb\n",
         "--- f\n+++ f\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
        {"carriage returns", "a\r\nb\r\n", "a\r\nc\r\n", "--- f\n+++ f\n@@ -1,2 +1,2 @@\n a\r\n-b\r\n+c\r\n"},
        {"contexts that meet share a hunk", Numbered(1, 12), "X\n" + Numbered(2, 7) + "Y\n" + Numbered(9, 12),
         "--- f\n+++ f\n@@ -1,11 +1,11 @@\n-line 1\n+X\n line 2\n line 3\n line 4\n line 5\n line 6\n line 7\n"
         "-line 8\n+Y\n line 9\n line 10\n line 11\n"},
        {"contexts apart make two hunks", Numbered(1, 20), "X\n" + Numbered(2, 19) + "Y\n",
         "--- f\n+++ f\n@@ -1,4 +1,4 @@\n-line 1\n+X\n line 2\n line 3\n line 4\n"
         "@@ -17,4 +17,4 @@\n line 17\n line 18\n line 19\n-line 20\n+Y\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnifiedDiff(c.before, c.after, "f", "f"), c.diff);
    }
}

// Whatever the texts, the diff turns the old one into the new one, also where it gives up the
// shortest form (parts too large to compare line by line, with no line found once in each).
TEST(UnifiedDiffTest, AppliedGivesTheNewText)
{
    std::string large;
    std::string largeChanged;
    for (int i = 0; i < 3000; ++i) {
        // Every line twice, so that no line anchors the comparison.
        large += "        Param = " + std::to_string(i % 1500) + ";\n";
        largeChanged += "        Param = " + std::to_string(i % 1500) + ";\r\n";
    }
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"reversed", Numbered(1, 50), Numbered(1, 50).substr(0, 0) + "line 50\nline 49\n" + Numbered(1, 48)},
        {"every line changed, none unique", large, largeChanged},
        {"one line in a large text", large, large.substr(0, 1000) + "inserted\n" + large.substr(1000)},
        {"no line feed at all", "abc", "abd"},
        {"line feeds added", "a\nb", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string diff = UnifiedDiff(c.before, c.after, "f", "f");
        std::optional<std::string> applied = ApplyFileDiff(diff, c.before);
        ASSERT_TRUE(applied.has_value()) << diff.substr(0, 2000);
        EXPECT_TRUE(*applied == c.after);
    }
}
