/*
 * Feeds short EDS texts, files on disk and mangled bytes to NewEDSParser and checks what it hands
 * back: fields, section names, message boxes and status texts. Most cases go through ReadEds,
 * which parses in its constructor, so a test looks at ok first and only then at lookups or the
 * recorded boxes. Tests of file handling build a RecordingHost and a parser themselves and call
 * ReadFile. Case tables pair an input with its exact expected result, which makes the wording of
 * boxes and status texts part of what is tested.
 */
#include "document/DocumentFixtures.h"
#include "document/ReadEds.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using Strings = std::vector<std::string>;

using namespace std::string_literals;

namespace {

// First line of the box that reports dropped comments; a blank line and then the list of comments
// follow it.
const char* const kRemoved = "Some Comments have been removed from the EDS.";

} // namespace

// Blanks and line breaks around a field are trimmed and empty fields count, so "a, , b" gives
// three. Neighbouring strings are joined inside one pair of quotes with their escapes left as
// written: "abc" "def" becomes "abcdef". Commas and semicolons inside strings or brace groups do
// not split.
TEST(NewEDSParserReadTest, FieldForms)
{
    const struct {
        // Entries that hold a zero byte carry the s suffix; as plain literals they would end at
        // that byte.
        std::string entry; // of section [S]
        Strings fields;
    } cases[] = {
        {"Key = a, , b;", {"a", "", "b"}},
        {"Key = ;", {""}},
        {"Key=,;", {"", ""}},
        {"Key = abcd ;", {"abcd"}},
        {"Key = abcd\r\n\t;", {"abcd"}},
        {"Key = \"abc\" \"def\";", {"\"abcdef\""}},
        {"Key = \"a, b; $c\";", {"\"a, b; $c\""}},
        {"Key = \"a\\\"b\\\\\", \"\";", {"\"a\\\"b\\\\\"", "\"\""}},
        // Several strings on one line, the escapes of the second seen from the first.
        {"Key = \"a\", \"b\\\\c\\\"d\" \"\\\\\";", {"\"a\"", "\"b\\\\c\\\"d\\\\\""}},
        {"Key = {1, {2, 3}}, x;", {"{1, {2, 3}}", "x"}},
        {"Key = {1,\r\n  {2};$ no } counted here\r\n  \"}\"};", {"{1,\r\n  {2};$ no } counted here\r\n  \"}\"}"}},
        {"Key = {\"$\" }\n};", {"{\"$\" }\n}"}},
        {"Key = x}{, a=b;", {"x}{", "a=b"}},
        // The first byte of a value belongs to it, whatever it is.
        {"Key = \\x,[y, ]\t;", {"\\x", "[y", "]"}},
        {"Key = \"\xE4\0\xFF\", \x80\x01;"s, {"\"\xE4\0\xFF\""s, "\x80\x01"}},
        {"Key = a\0b, \0, \0\0;"s, {"a\0b"s, "\0"s, "\0\0"s}},
    };
    for (const auto& c : cases) {
        ReadEds eds("[S]\r\n" + c.entry + "\r\n");
        ASSERT_TRUE(eds.ok) << c.entry;
        EXPECT_EQ(eds.Fields("S", "Key"), c.fields) << c.entry;
        // A "$" inside a string or a brace group is part of the value, so such entries must not
        // raise the notice about removed comments.
        EXPECT_TRUE(eds.host.boxes.empty()) << c.entry;
    }
}

// The rows of a large text start with room for a sparse file and are given more as the text
// turns out denser: a text whose first part has long values and whose rest is dense keeps
// every item.
TEST(NewEDSParserReadTest, RowsKeepEveryItemWhenTheTextTurnsDenser)
{
    std::string text = "[A]\r\n";
    // The sparse part: 40 entries fill about 400,000 bytes with a single field each.
    for (int n = 1; n <= 40; ++n)
        text += "Long" + std::to_string(n) + " = \"" + std::string(10000, 'x') + "\";\r\n";
    text += "[B]\r\n";
    constexpr int kEntries = 30000;
    // The dense part: about 40 bytes an entry carry nine fields and a comment, 270,000 fields in
    // all. The two parts together come to some 1.5 million bytes, above the 1 MiB that the
    // assertion below demands; keep that margin when changing the numbers.
    for (int n = 1; n <= kEntries; ++n)
        text += "K" + std::to_string(n) + " = 1,2,3,4,5,6,7,8, $ c" + std::to_string(n) + "\r\n9;\r\n";
    ReadEds eds(text);
    ASSERT_TRUE(eds.ok);
    ASSERT_GE(text.size(), size_t{1} << 20);
    EXPECT_EQ(eds.Fields("A", "Long40"), Strings{"\"" + std::string(10000, 'x') + "\""});
    const Strings fields{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int n = 1; n <= kEntries; ++n)
        ASSERT_EQ(eds.Fields("B", "K" + std::to_string(n)), fields) << n;
    const std::vector<Triple> last = Triples(eds.parser.GetEntryFields("B", "K" + std::to_string(kEntries)));
    ASSERT_EQ(last.size(), 9u);
    // Index 7 is the field "8". The comment stands behind its comma on the same line, so it
    // belongs to that field and not to the "9" on the next line.
    EXPECT_EQ(last[7].after, "c" + std::to_string(kEntries));
}

TEST(NewEDSParserReadTest, CommentsInsideItemsAreDroppedWithOneNoticeThatListsThem)
{
    // Comments cut through a section name, a keyword, a plain value and a pair of joined strings,
    // and stand before a comma and a semicolon. The parts on both sides of a comment are put
    // together: "Ke" and "y" give Key, "ab" and "cd" give abcd. The notice uses the completed
    // names even for a comment in the middle of one, and drops the blanks behind "$ e".
    ReadEds eds("[S$ a\r\n1]\r\nKe$ b\r\ny = ab$ c\r\ncd, \"x\"\r\n$ d\r\n \"y\" $ e  \r\n, {1} $ f\r\n;\r\n");
    ASSERT_TRUE(eds.ok);
    EXPECT_EQ(eds.Fields("S1", "Key"), (Strings{"abcd", "\"xy\"", "{1}"}));
    // Each removed comment with the section and entry it stood in, and its line.
    EXPECT_EQ(eds.host.BoxTexts(), Strings{std::string(kRemoved) +
                                           "\n\n"
                                           "[S1] - line 1: $ a\n"
                                           "[S1] - Key - line 3: $ b\n"
                                           "[S1] - Key - line 4: $ c\n"
                                           "[S1] - Key - line 6: $ d\n"
                                           "[S1] - Key - line 7: $ e\n"
                                           "[S1] - Key - line 8: $ f"});
    // Dropping comments does not fail the load: the closing status is the same as after a read
    // without a notice.
    EXPECT_EQ(eds.host.statusTexts.back(), "Loading EDS complete");

    // A box holds the first twenty; it counts the others.
    std::string many = "[S]\r\n";
    for (int n = 1; n <= 23; ++n)
        many += "K" + std::to_string(n) + " = 1 $ c" + std::to_string(n) + "\r\n;\r\n";
    ReadEds counted(many);
    ASSERT_TRUE(counted.ok);
    ASSERT_EQ(counted.host.boxes.size(), 1u);
    const std::string& text = counted.host.boxes[0].text;
    EXPECT_NE(text.find("\n[S] - K20 - line 40: $ c20\n... and 3 more."), std::string::npos) << text;
    EXPECT_EQ(text.find("K21"), std::string::npos);
}

TEST(NewEDSParserReadTest, ShowsProgressWhenThePercentageChangesAndEndsWithComplete)
{
    // Entries one a line, and one long list of fields with comments behind them.
    std::string entries = "[S]\n";
    // A single entry of 400 fields: progress has to move inside an entry too, not just from one
    // entry to the next.
    std::string list = "[S]\nK =\n";
    for (int i = 0; i < 400; ++i) {
        entries += "K" + std::to_string(i) + " = 1;\n";
        list += "\t" + std::to_string(i) + ", $ c\n";
    }
    list += "\t;\n";
    for (const std::string& text : {entries, list}) {
        ReadEds eds(text);
        ASSERT_TRUE(eds.ok);
        const Strings& status = eds.host.statusTexts;
        ASSERT_GE(status.size(), 50u);
        // The percentages 0 to 99 and the closing text make 101, so the limit leaves room for one
        // more. A text for each of the 400 entries or fields would exceed it.
        EXPECT_LE(status.size(), 102u);
        EXPECT_EQ(status.front(), "Loading EDS... (0 %)");
        EXPECT_EQ(status[status.size() - 2], "Loading EDS... (99 %)");
        EXPECT_EQ(status.back(), "Loading EDS complete");
        // The closing text is left out; between the others, two equal neighbours would mean a text
        // sent without a change of percentage.
        for (size_t i = 1; i + 1 < status.size(); ++i)
            EXPECT_NE(status[i], status[i - 1]);
    }
}

TEST(NewEDSParserReadTest, FailuresNameWhatCouldNotBeRead)
{
    // The message names the section, three dotted lines and then the keyword. Before the first
    // header the section line is empty, and without a keyword only " = ..." follows.
    const std::string at = "Error while reading\n\n[S]\n\t.\n\t.\n\t.\n\t";
    const struct {
        const char* text;
        // What follows "Key = ..." is the value read up to the byte that did not fit: in "ab cd"
        // the blank ends the value and "cd" is neither a comma nor a semicolon, so "ab" is shown.
        // A plain value or string cut off by the end of the text shows nothing, whereas an
        // unclosed brace group is shown. Duplicates are found regardless of case and have a
        // message of their own without the leading "Error while reading".
        std::string message;
    } cases[] = {
        {"[S]\nKey = ab cd;", at + "Key = ... ab..."},
        {"[S]\nKe y = 1;", at + "Ke"},
        {"[S]\nKey", at + "Key"},
        {"[S]\nKey =", at + "Key = ..."},
        {"[S]\nKey = 1,\n", at + "Key = ..."},
        {"[S]\nKey = \"open", at + "Key = ..."},
        {"[S]\nKey = \"closed\"", at + "Key = ..."},
        {"[S]\nKey = 1,   ", at + "Key = ..."},
        {"[S]\nKey = 1, $ c", at + "Key = ..."},
        {"[S]\nKey = 1, $ c\r", at + "Key = ..."},
        {"[S]\nKey = 1, $ c\r\n  ", at + "Key = ..."},
        {"[S]\nKey = \"open\\\r\n", at + "Key = ... \"open\\\\r..."},
        {"[S]\nKey = ab\"c\";", at + "Key = ... ab..."},
        {"[S]\nKey = a\\b;", at + "Key = ... a..."},
        {"[S]\nKey = M\"c\";", at + "Key = ... M..."},
        {"[S]\nKey = \"ab\r\ncd\";", at + "Key = ... \"ab\\r..."},
        {"[S]\nKey = \"ab\" cd;", at + "Key = ... \"ab..."},
        {"[S]\nKey = \"ab\" {};", at + "Key = ... \"ab..."},
        {"[S]\nKey = {a} \"b\";", at + "Key = ... {a}..."},
        {"[S]\nKey = {a} b;", at + "Key = ... {a}..."},
        {"[S]\nKey = {a\\b};", at + "Key = ... {a..."},
        {"[S]\nKey = {\"a\nb\"};", at + "Key = ... {\"a..."},
        {"[S]\nKey = {a, {b};\n", at + "Key = ... {a, {b};\\n..."},
        {"[Device]\n[DEVICE]\n", "[DEVICE] - Duplicate section keyword."},
        {"[S]\nVendCode = 1;\nvendcode = 2;", "[S] - vendcode - Duplicate consecutive entry keyword."},
        {"[S]\nKe$ x\ny = 1;\nkey = 2;", "[S] - key - Duplicate consecutive entry keyword."},
        {"[S]\nKey = 1;\n[Dev$ x\nice", "Error while reading\n\n[Device"},
        {"", "Error while reading\n\n\n\t.\n\t.\n\t.\n\t = ..."},
        {"  $ only a comment\r\n\r\n$ and another", "Error while reading\n\n\n\t.\n\t.\n\t.\n\t = ..."},
        {"Key = 1;", "Error while reading\n\n\n\t.\n\t.\n\t.\n\t = ... Key..."},
    };
    for (const auto& c : cases) {
        ReadEds eds(c.text);
        EXPECT_FALSE(eds.ok) << c.text;
        // The whole list is compared, so a failure must raise exactly one box, with no notice
        // about comments beside it.
        EXPECT_EQ(eds.host.BoxTexts(), Strings{c.message}) << c.text;
        ASSERT_FALSE(eds.host.statusTexts.empty()) << c.text;
        EXPECT_EQ(eds.host.statusTexts.back(), "For Help, press F1") << c.text;
    }
}

// A reading error repeats what was read so far: no more than its first 60 bytes, each byte
// below a blank but the tab escaped, so that the box stays a box whatever the file holds.
TEST(NewEDSParserReadTest, ErrorBoxesRepeatTheTextCutAndEscaped)
{
    const std::string at = "Error while reading\n\n[S]\n\t.\n\t.\n\t.\n\t";
    const struct {
        // A std::string, since some texts contain zero bytes that a char pointer could not carry.
        std::string text;
        // The limit of 60 counts bytes read, before escaping: 59 "v" and one \x1B fill it, and the
        // escape then takes four characters in the box. The opening bracket of a header counts as
        // well, which leaves 59 "x". Byte 0x7F lies above the blank and stays as it is.
        std::string message;
    } cases[] = {
        {"[S]\nKey = " + std::string(1000000, '{'), at + "Key = ... " + std::string(60, '{') + "..."},
        {"[S]\nKey = \"a\x01\x1B\tb\0c\r\nd\";"s, at + "Key = ... \"a\\x01\\x1B\tb\\x00c\\r..."},
        {"[S]\nKey = " + std::string(59, 'v') + "\x1B\x1B x;", at + "Key = ... " + std::string(59, 'v') + "\\x1B..."},
        {"[S]\n" + std::string(100, 'K'), at + std::string(60, 'K') + "..."},
        {"[" + std::string(1000000, 'x'), "Error while reading\n\n[" + std::string(59, 'x') + "..."},
        {"[S\x02]\nKey = a b;", "Error while reading\n\n[S\\x02]\n\t.\n\t.\n\t.\n\tKey = ... a..."},
        {"[S]\nKey = a\0"s, at + "Key = ..."},
        {"\x7F" "ELF\x02\x01\x01\0\0 \x03\x04"s,
         "Error while reading\n\n\n\t.\n\t.\n\t.\n\t = ... \x7F" "ELF\\x02\\x01\\x01\\x00\\x00..."},
    };
    for (const auto& c : cases) {
        ReadEds eds(c.text);
        // Prints the message instead of the text, which can be a million bytes long or hold
        // control bytes.
        EXPECT_FALSE(eds.ok) << c.message;
        EXPECT_EQ(eds.host.BoxTexts(), Strings{c.message});
    }
}

TEST(NewEDSParserReadTest, AcceptsWhatTheFormatAllows)
{
    // Blanks before "=", a repeated keyword further apart, the same name in other sections,
    // names told apart by an inner blank, a name that holds another name, a file without a
    // final line break.
    ReadEds eds("[Device]\n[ Device]\n[a [b]\n[B]\n[S]\nA = 1;\nB = 2;\nA = 3;\n[T]\nA \t\n = 4;");
    ASSERT_TRUE(eds.ok);
    EXPECT_EQ(Texts(eds.parser.GetSectionList()), (Strings{"Device", " Device", "a [b", "B", "S", "T"}));
    EXPECT_TRUE(eds.host.boxes.empty());
    // The third argument picks the occurrence, counted from 1. Only consecutive repeats are
    // refused; here B stands between the two A entries.
    EXPECT_EQ(eds.Fields("S", "A", 2), Strings{"3"});
    EXPECT_EQ(eds.Fields("T", "a"), Strings{"4"});
}

TEST(NewEDSParserReadTest, WideStringsAreReadAsNormalStrings)
{
    const std::string notice11 =
        "UNICODE in field 11 of Entry Param1 of the [Params] Section\nwill be converted into a normal String.";
    const struct {
        std::string section;
        std::string keyword;
        // Position of the wide string, counted from 1 as in the notice. Field 12 of the three
        // kinds of [Params] keywords tried here is converted without a box, while field 11 of
        // Param1 and field 12 of an [Assembly] entry bring one.
        int field;
        Strings boxes;
    } cases[] = {
        {"[Params]", "Param1", 12, {}},
        {"[params]", "proxiedparam7", 12, {}},
        {"[Params]", "ProxyParam2", 12, {}},
        {"[Params]", "Param1", 11, {notice11}},
        {"[Assembly]", "Assem1", 12,
         {"UNICODE in field 12 of Entry Assem1 of the [Assembly] Section\nwill be converted into a normal String."}},
    };
    for (const auto& c : cases) {
        std::string value = c.keyword + " =";
        // Puts field - 1 empty fields in front, so eleven commas for field 12.
        for (int i = 1; i < c.field; ++i)
            value += " ,";
        // The lone L behind it has no quote after it and must stay a plain value, which gives
        // field + 1 fields in all.
        ReadEds eds(c.section + "\n" + value + " L\"x\", L;\n");
        ASSERT_TRUE(eds.ok) << value;
        EXPECT_EQ(eds.host.BoxTexts(), c.boxes) << value;
        // Strips the brackets: "[Params]" becomes "Params".
        Strings fields = eds.Fields(c.section.substr(1, c.section.size() - 2), c.keyword);
        ASSERT_EQ(fields.size(), static_cast<size_t>(c.field + 1));
        EXPECT_EQ(fields[c.field - 1], "\"x\"");
        EXPECT_EQ(fields[c.field], "L");
    }
}

TEST(NewEDSParserReadTest, TextBeforeTheFirstHeaderIsReadButNotListed)
{
    // The first line is read as values without a keyword up to its semicolon, so "[x]" there opens
    // no section. After it "Key = 1;" passes as an entry; as the very first text it is a failure,
    // as FailuresNameWhatCouldNotBeRead shows.
    ReadEds eds("stray, [x];\nKey = 1;\n[S]\nKey = 2;\n");
    ASSERT_TRUE(eds.ok);
    EXPECT_EQ(Texts(eds.parser.GetSectionList()), Strings{"S"});
    // Must be 2: the Key before the header may not turn up under the section that follows.
    EXPECT_EQ(eds.Fields("S", "Key"), Strings{"2"});
    EXPECT_FALSE(eds.parser.SectionExists(""));
}

TEST(NewEDSParserReadTest, ReadFileReadsBytesAndNamesAFileItCannotRead)
{
    auto path = std::filesystem::temp_directory_path() / "tarno_reader_test.eds";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[File]\r\nDescText = \"x\";\r\n";
    }
    RecordingHost host;
    NewEDSParser parser(host);
    EXPECT_TRUE(parser.ReadFile(path.string()));
    std::string text;
    // GetField counts fields from 0, unlike the lists of GetEntryFields, whose items start at 1.
    EXPECT_TRUE(parser.GetField(0, "File", "DescText", text));
    EXPECT_EQ(text, "\"x\"");
    // Also sets up the next case, which reads the same path and expects it to be gone.
    std::filesystem::remove(path);

    RecordingHost missingHost;
    NewEDSParser missing(missingHost);
    EXPECT_FALSE(missing.ReadFile(path.string()));
    EXPECT_EQ(missingHost.BoxTexts(),
              Strings{"The file " + path.string() + " could not be read:\nNo such file or directory."});

    RecordingHost folderHost;
    NewEDSParser folder(folderHost);
    EXPECT_FALSE(folder.ReadFile(path.parent_path().string()));
    ASSERT_EQ(folderHost.boxes.size(), 1u);
    EXPECT_EQ(folderHost.boxes[0].text, "The file " + path.parent_path().string() + " could not be read:\nIs a directory.");
}

// Only regular files are read: a device would never end and a pipe without a writer would
// wait for ever. A file far larger than any EDS is refused before it is read. A link to a file
// reads the file.
TEST(NewEDSParserReadTest, ReadsOnlyRegularFilesOfAReasonableSize)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.eds").c_str(), 0644), 0);
    std::ofstream(dir / "huge.eds").close();
    // One byte over the limit, 1,073,741,825 in all. Resizing writes no data, so the file takes
    // hardly any space where the file system keeps sparse files.
    std::filesystem::resize_file(dir / "huge.eds", (uintmax_t{1} << 30) + 1);
    WriteBytes(dir / "small.eds", "[S]\nKey = 1;\n");
    std::filesystem::create_symlink(dir / "small.eds", dir / "link.eds");
    const struct {
        std::string path;
        // Empty where the read must succeed; otherwise the text expected in the box, without its
        // full stop.
        std::string reason;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {dir / "pipe.eds", "not a regular file"},
        {dir / "huge.eds", "larger than 1 GiB"},
        {dir / "link.eds", ""},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        NewEDSParser parser(host);
        EXPECT_EQ(parser.ReadFile(c.path), c.reason.empty()) << c.path;
        if (c.reason.empty())
            EXPECT_TRUE(parser.KeywordExists("S", "Key"));
        else
            EXPECT_EQ(host.BoxTexts(), Strings{"The file " + c.path + " could not be read:\n" + c.reason + "."});
    }
}

TEST(NewEDSParserReadTest, CorpusFilesRead)
{
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        const std::filesystem::directory_entry file(path);
        RecordingHost host;
        NewEDSParser parser(host);
        bool ok = parser.ReadFile(file.path().string());
        ++files;
        // This one writes a port path as plain numbers separated by blanks, which a field
        // cannot hold: the read stops there, as it must.
        if (file.path().filename() == "omidbimo__eds_pie__t.eds") {
            // The first number, 20, is taken as the value; the next one follows with only a blank
            // between, as in "Key = ab cd;" above.
            EXPECT_FALSE(ok);
            EXPECT_EQ(host.BoxTexts(), Strings{"Error while reading\n\n[Port]\n\t.\n\t.\n\t.\n\tPort1 = ... 20..."});
            continue;
        }
        EXPECT_TRUE(ok) << file.path();
        EXPECT_TRUE(parser.SectionExists("File")) << file.path();
    }
    // Without this an empty corpus would pass with nothing checked.
    EXPECT_GT(files, 0);
}

// Random bytes and mangled files must neither crash nor hang the reader, nor make a lookup
// throw; the sanitizer builds and the fuzzer take this further.
TEST(NewEDSParserReadTest, SurvivesArbitraryBytes)
{
    // Mostly valid text with an escaped quote, joined strings, a brace inside a string, a wide
    // string and a variant section, so that small edits reach those paths and the lookups below
    // have something to find.
    const std::string seed = "$ c\r\n[Params]\r\n  Param1 = 0,,\"a\\\"\" \"b\", {1,{\"}\"}}, L\"w\"; $ x\r\n"
                             "[Variant_IO_Info]\r\nSelection1 = 1;\r\nEndSelection1 = 1;\r\n";
    // Holds the characters with a meaning in the format, some ordinary ones and a zero byte. That
    // is why its length is taken as sizeof - 1, which drops only the terminator; strlen would stop
    // at the inner zero.
    const char alphabet[] = "[]=,;\"{}$\\L \t\r\n\0aE\xFF";
    // A fixed start value gives the same texts in each run, so a failure can be repeated. The low
    // bits of such a generator repeat quickly, hence the shift by 8.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        int edits = 1 + static_cast<int>(next() % 8);
        for (int e = 0; e < edits; ++e) {
            // The end of the text counts as a position, so inserting there is possible, and an
            // empty text does not lead to a remainder by zero. Erasing needs a byte at the
            // position and is skipped at the end.
            size_t at = next() % (text.size() + 1);
            char c = alphabet[next() % (sizeof alphabet - 1)];
            switch (next() % 3) {
            case 0:
                text.insert(at, 1, c);
                break;
            case 1:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            default:
                // Cuts the text at the position, which is never beyond its size, so this cannot
                // lengthen it.
                text.resize(at);
                break;
            }
        }
        // Each third round throws the edited seed away and takes 0 to 63 characters from the
        // alphabet instead: 1000 rounds of noise and 2000 of mangled text.
        if (round % 3 == 0) {
            text.clear();
            for (size_t i = next() % 64; i > 0; --i)
                text += alphabet[next() % (sizeof alphabet - 1)];
        }
        RecordingHost host;
        NewEDSParser parser(host);
        bool ok = parser.ReadText(text);
        std::string field;
        // The lookups run after failed reads as well and their results are ignored; they only have
        // to return. Triples walks through all items of a list and accepts a null one.
        parser.GetField(3, "Params", "Param1", field);
        Triples(parser.GetSectionList());
        Triples(parser.GetEntryFields("Params", "Param1"));
        Triples(parser.GetEntryFieldsAt("Params", 1));
        Triples(parser.GetVariantIOSelectionEntries("Selection1"));
        Triples(parser.GetVariantIOSelectionEntryFields("no Selection", "EndSelection1"));
        parser.VariantIOSelectionKeywordExists("Selection1", "EndSelection1");
        if (!host.statusTexts.empty()) {
            // The result and the last status must agree in both directions: success ends with the
            // complete text, and a failure must not.
            EXPECT_EQ(ok, host.statusTexts.back() == "Loading EDS complete");
        }
    }
}
