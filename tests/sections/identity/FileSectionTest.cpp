// [File]: reading with its repairs, the written layout, the checks and the seams the document
// uses (description, CRC, new files).

#include "sections/identity/IdentityFixtures.h"

#include "document/DocumentFixtures.h"
#include "model/NewVendSpecEntry.h"
#include "sections/identity/FileEntry.h"
#include "sections/identity/FileSection.h"
#include "support/CorpusFiles.h"

#include <gtest/gtest.h>

namespace {

// Dumping [File] alone already yields this line, so it is expected in front of the section in
// every full comparison here, even when the section has no entry.
constexpr const char* kHeader = "$ TARNO Version 3.40.20261008 Generated Electronic Data Sheet\n\n";

// A [File] that passes the checks, with more keywords after its own.
std::string ValidFile(const std::string& extra = {})
{
    // Cutting just before [Device] leaves [File] as the last section, so the extra keywords land
    // in it.
    std::string minimal = kMinimalEds;
    return minimal.substr(0, minimal.find("[Device]")) + extra;
}

// Null means either that the document has no [File] or that the section has no entry, which is how
// the tests recognise a refused read.
FileEntry* EntryOf(const IdentityDoc& d)
{
    auto* section = dynamic_cast<FileSection*>(d.Get(kSectionKindFile));
    return section ? section->GetFileEntry() : nullptr;
}

}  // namespace

TEST(FileSectionTest, NewFileIsWrittenWithTheHeaderAndItsDefaults)
{
    // Both rounds expect the same text except for the EDSFileCRC line, which a new Safety EDS
    // writes with an empty value.
    for (bool safety : {false, true}) {
        RecordingHost host;
        CTARNODoc doc(host);
        doc.OnNewDocument();
        doc.SetSafety(safety);
        doc.SetEDSType(NetworkType::Generic);
        auto* section = dynamic_cast<FileSection*>(doc.FindSection(kSectionKindFile, 0));
        ASSERT_NE(section, nullptr);
        const FileEntry* entry = section->GetFileEntry();
        ASSERT_NE(entry, nullptr);
        // The creation date and time come from the host's clock.
        TextWriter writer;
        section->DumpEDS(&writer);
        EXPECT_EQ(writer.Data(), Crlf(std::string(kHeader) + "[File]\n"
                                                              "        DescText = \"New Description\";\n"
                                                              "        CreateDate = 03-04-2026;\n"
                                                              "        CreateTime = 05:06:07;\n"
                                                              "        Revision = 1.0;\n" +
                                      (safety ? "        EDSFileCRC = ;\n" : "") + "\n"));
        // The section holds its one entry.
        EXPECT_EQ(section->AddEntry(nullptr, nullptr), nullptr);
        EXPECT_EQ(section->GetEntryListSize(), 1);
    }
    // A clock that cannot be read leaves the dates empty, for the check to ask for.
    RecordingHost host;
    // The clock is emptied before the document is created, so it is already unreadable at whatever
    // step the dates are filled in.
    host.clock.reset();
    CTARNODoc doc(host);
    doc.OnNewDocument();
    doc.SetEDSType(NetworkType::Generic);
    auto* section = dynamic_cast<FileSection*>(doc.FindSection(kSectionKindFile, 0));
    ASSERT_TRUE(section && section->GetFileEntry());
    EXPECT_EQ(section->GetFileEntry()->m_strCreateDate, "");
    EXPECT_EQ(section->GetFileEntry()->m_strCreateTime, "");
}

TEST(FileSectionTest, ReadIsWrittenBackInItsOrderWithComments)
{
    IdentityDoc d(NetworkType::EtherNetIP, true);
    // The keywords are deliberately out of order, to show that the written order is fixed and does
    // not follow the input: 1_Mine is read first and written last, behind Other.
    ASSERT_TRUE(d.Read(kSectionKindFile, "$ before the header\n"
                                         "[File]                  $ behind the header\n"
                                         "        1_Mine = 7;\n"
                                         "        $ before the description\n"
                                         "        DescText = \"One\\nTwo \\\"quoted\\\"\";     $ behind it\n"
                                         "        EDSFileCRC = 0x12345678;\n"
                                         "        Exclude = write;\n"
                                         "        HomeURL = \"http://example.org\";\n"
                                         "        Revision = 1.2;\n"
                                         "        ModTime = 11:00:00;\n"
                                         "        ModDate = 01-03-2020;\n"
                                         "        Other = \"a\", b;\n"
                                         "        CreateTime = 10:00:00;\n"
                                         "        CreateDate = 01-02-2020;\n"));
    EXPECT_TRUE(d.host.boxes.empty());
    // The document receives the description in its escaped form: backslash and n stay two
    // characters, and the inner quotes keep their backslashes.
    EXPECT_EQ(d.doc.m_strDescription, "One\\nTwo \\\"quoted\\\"");
    // Besides the order, the layout is normalised. The description breaks into a second quoted
    // string after its \n escape, Exclude is upper-cased, the two fields of Other go on lines of
    // their own, and comments move to the writer's columns but stay with their keyword.
    EXPECT_EQ(d.Write(kSectionKindFile),
              Crlf(std::string(kHeader) +
                   "$ before the header\n"
                   "[File]          $ behind the header\n"
                   "    $ before the description\n"
                   "        DescText = \"One\\n\"\n"
                   "                   \"Two \\\"quoted\\\"\";    $ behind it\n"
                   "        CreateDate = 01-02-2020;\n"
                   "        CreateTime = 10:00:00;\n"
                   "        ModDate = 01-03-2020;\n"
                   "        ModTime = 11:00:00;\n"
                   "        Revision = 1.2;\n"
                   "        HomeURL = \"http://example.org\";\n"
                   "        Exclude = WRITE;\n"
                   "        EDSFileCRC = 0x12345678;\n"
                   "        Other =\n"
                   "                \"a\",\n"
                   "                b;\n"
                   "        1_Mine = 7;\n"
                   "\n"));
    EXPECT_EQ(d.Check(kSectionKindFile), Strings{});

    // Outside a Safety EDS the CRC is kept but not written.
    d.doc.m_bSafety = false;
    // Turning the flag off changes only the output. The entry still holds the value, so the test
    // looks at both the text and the member.
    EXPECT_EQ(d.Write(kSectionKindFile).find("EDSFileCRC"), std::string::npos);
    EXPECT_EQ(EntryOf(d)->m_strEDSFileCRC, "0x12345678");
}

TEST(FileSectionTest, MissingAndHalfKeywords)
{
    IdentityDoc d;
    ASSERT_TRUE(d.Read(kSectionKindFile, "[File]\n        DescText = \"\";\n        ModDate = 01-03-2020;\n"));
    // Required keywords that were not read are written with an empty value, while optional ones
    // are left out. ModDate without ModTime is left out too, although the entry keeps its value,
    // as the next check shows.
    EXPECT_EQ(d.Write(kSectionKindFile), Crlf(std::string(kHeader) + "[File]\n"
                                                                      "        DescText = \"\";\n"
                                                                      "        CreateDate = ;\n"
                                                                      "        CreateTime = ;\n"
                                                                      "        Revision = ;\n"
                                                                      "\n"));
    EXPECT_EQ(EntryOf(d)->m_strModDate, "01-03-2020");
    // -1 stands for an Exclude that was not given.
    EXPECT_EQ(EntryOf(d)->m_nExclude, -1);
}

TEST(FileSectionTest, RepairsAndRefusalsWhileReading)
{
    // Each case gives the keywords below a bare [File] header, the result of the read and the
    // exact boxes. Repairs, such as dropping a surplus field or an empty HomeURL, show a box but
    // let the read succeed; wrong types, unknown Exclude values and duplicates make it fail.
    const struct {
        std::string keywords;
        bool read;
        Strings boxes;
    } cases[] = {
        {"Revision = 1.0, 2;\n", true, {"[File] - Revision - Too many fields. They will be removed."}},
        {"$ gone\nHomeURL = \"\";\nRevision = 1.1;\n",
         true,
         {"WARNING: [File] - HomeURL - This optional Entry (with its comments) has been removed from the EDS,\nas no "
          "Home URL is specified."}},
        {"DescText = Test;\n", false,
         {"[File] - DescText - Field value has wrong data type (enclosing double quotes are missing)."}},
        {"HOMEURL = www;\n", false,
         {"[File] - HOMEURL - Field value has wrong data type (enclosing double quotes are missing)."}},
        {"Exclude = Maybe;\n", false, {"Unknown Field Keyword in [File]:\n\nExclude = Maybe;"}},
        {"DESCTEXT = \"a\";\nRevision = 1.0;\nDescText = \"b\";\n", false,
         {"[File] - DescText - Duplicate entry keyword."}},
        {"My = 1;\nRevision = 1.0;\nMY = 2;\n", false, {"[File] - MY - Duplicate entry keyword."}},
    };
    // Keywords are compared without regard to case, so DESCTEXT and DescText clash, as do My and
    // MY, even with another keyword between them. The message quotes the spelling of the second
    // one.
    for (const auto& c : cases) {
        IdentityDoc d;
        EXPECT_EQ(d.Read(kSectionKindFile, "[File]\n" + c.keywords), c.read) << c.keywords;
        EXPECT_EQ(d.host.BoxTexts(), c.boxes) << c.keywords;
        // A refused [File] keeps no entry.
        EXPECT_EQ(EntryOf(d) != nullptr, c.read) << c.keywords;
    }

    // Both repairs in one read, this time looking at what remains: the first field of Revision
    // survives, and the comment above HomeURL disappears along with its keyword.
    IdentityDoc d;
    ASSERT_TRUE(d.Read(kSectionKindFile, "[File]\n$ gone\nHomeURL = \"\";\nRevision = 1.0, 2;\n"));
    EXPECT_EQ(EntryOf(d)->m_strRevision, "1.0");
    EXPECT_EQ(EntryOf(d)->m_strHomeURL, "");
    EXPECT_EQ(d.Write(kSectionKindFile).find("gone"), std::string::npos);
}

TEST(FileSectionTest, Checks)
{
    // The text is shared by ModDate and ModTime when both are missing. If only one is missing, a
    // different message names the one that exists.
    const std::string modMissing = "This field must be filled in if the EDS has been modified.";
    // The messages are compared as a whole list, so their order counts too: CreateDate, ModDate,
    // ModTime, Revision, HomeURL, whatever the order in the input. One field can give two
    // messages: in the last case HomeURL holds a single backslash before "dev", which starts no
    // escape, and also ends in .ICO, matched here in upper case.
    const struct {
        std::string file;
        Strings messages;
    } cases[] = {
        {ValidFile(), {}},
        {"[File]\nDescText = \"Test\";\nCreateDate = 01-02-2020;\nCreateTime = 10:00:00;\nRevision = 1.0;\n",
         {"[File] - ModDate - " + modMissing, "[File] - ModTime - " + modMissing}},
        {"[File]\nDescText = \"Test\";\nCreateDate = 01-02-2020;\nCreateTime = 10:00:00;\nModTime = 25:00:00;\n"
         "Revision = 1.0;\n",
         {"[File] - ModDate - This conditional field must be filled in, as ModTime exists.",
          "[File] - ModTime - Field value is invalid (hh = 00 through 23)."}},
        {"[File]\nDescText = \"Test\";\nCreateTime = 10:00:00;\nModDate = 01-02-2020;\nRevision = 0.0;\n",
         {"[File] - CreateDate - This required field is empty.",
          "[File] - ModTime - This conditional field must be filled in, as ModDate exists.",
          "[File] - Revision - Revision 0.0 is not allowed."}},
        {ValidFile("HomeURL = \"http://x.org/C:\\dev.ICO\";\n"),
         {"[File] - HomeURL - Do not use \\ as a simple character, but only in String Escape Sequences.",
          "[File] - HomeURL - Should the .ICO be in the Device section, Icon?"}},
    };
    for (const auto& c : cases) {
        IdentityDoc d;
        ASSERT_TRUE(d.Read(kSectionKindFile, c.file)) << c.file;
        EXPECT_EQ(d.Check(kSectionKindFile), c.messages) << c.file;
    }

    // Warnings leave the log while experts asked for errors only.
    IdentityDoc expert;
    // The setting belongs to the host of this document, so the cases above, each with a host of
    // its own, are not affected.
    expert.host.settings.optionExpertMode = 1;
    ASSERT_TRUE(expert.Read(kSectionKindFile, "[File]\nDescText = \"a\";\nCreateDate = 01-02-2020;\n"
                                              "CreateTime = 10:00:00;\nRevision = 1.0;\n"));
    // Like the second case above, this file lacks ModDate and ModTime. There it gave two messages;
    // here none remain, so both count as warnings and not as errors.
    EXPECT_EQ(expert.Check(kSectionKindFile), Strings{});
}

TEST(FileSectionTest, DayFirstCreateDateOfACorpusFileIsReported)
{
    OpenedEds eds(ReadBytes(CorpusPath("SerafinTech__node-st-eds-parse__IND131_ETHIP.eds")));
    // The assertion ends the test here if the file did not open, as the lines below use the
    // document.
    ASSERT_NE(eds.doc, nullptr);
    CErrorLog log;
    eds.doc->FindSection(kSectionKindFile, 0)->Validate(&log, eds.doc.get());
    // The first number of a date is taken as the month, so a day-first date is noticed only when
    // its day is above 12: 25-03-2020 fails the month range, while 05-03-2020 has a month within
    // it.
    EXPECT_EQ(LogTexts(log), (Strings{"[File] - CreateDate - Field value is invalid (mm = 01 through 12).",
                                "[File] - ModDate - Field value is invalid (mm = 01 through 12)."}));
}

TEST(FileSectionTest, TrailingBackslashStillReadsBack)
{
    IdentityDoc d;
    ASSERT_TRUE(d.Read(kSectionKindFile, ValidFile()));
    // The value is set directly on the entry and ends in one backslash. Written as it is, that
    // backslash would escape the closing quote and the string would not end there.
    EntryOf(d)->m_strDescText = "C:\\";
    std::string first = d.Write(kSectionKindFile);
    // In the file the value reads "C:\\" with two backslashes, so the quote behind them closes the
    // string.
    EXPECT_NE(first.find("        DescText = \"C:\\\\\";\r\n"), std::string::npos) << first;

    IdentityDoc again;
    ASSERT_TRUE(again.Read(kSectionKindFile, first));
    // Reading does not undo the doubling, so the entry now holds two backslashes. Writing must not
    // double them again: an even number at the end already leaves the quote alone, and the text
    // stays the same from the first write on.
    EXPECT_EQ(EntryOf(again)->m_strDescText, "C:\\\\");
    EXPECT_EQ(again.Write(kSectionKindFile), first);
}

TEST(FileSectionTest, CopyAndCRC)
{
    IdentityDoc d(NetworkType::EtherNetIP, true);
    const std::string file = ValidFile("HomeURL = \"u\"; $ c\nExclude = NONE;\n");
    // The first line of the valid file is cut off and replaced by a header with comments before
    // and behind it, so that the copy has header comments to carry over as well as one on a
    // keyword.
    ASSERT_TRUE(d.Read(kSectionKindFile, "$ a\n[File] $ b\n" + file.substr(file.find('\n') + 1)));
    auto* section = dynamic_cast<FileSection*>(d.Get(kSectionKindFile));
    ASSERT_TRUE(section->SetEDSFileCRC("0x0000ABCD"));

    RecordingHost host;
    CTARNODoc other(host);
    // The copy writes its CRC only if its own document is a Safety EDS; without this flag the two
    // texts would differ in that line.
    other.m_bSafety = true;
    FileSection copy(other);
    copy.Copy(section, &other);
    TextWriter writer;
    copy.DumpEDS(&writer);
    // Comparing the written text covers fields, comments and CRC at once, without naming each
    // member. The search below then makes sure the CRC is really in it, as two texts that both
    // lacked it would be equal too.
    EXPECT_EQ(writer.Data(), d.Write(kSectionKindFile));
    EXPECT_NE(writer.Data().find("        EDSFileCRC = 0x0000ABCD;\r\n"), std::string::npos);

    // Without its entry the section has no place for the CRC, and still writes its header.
    FileSection empty(other);
    // The false result tells the caller that the CRC was not stored.
    EXPECT_FALSE(empty.SetEDSFileCRC("0x1"));
    TextWriter bare;
    empty.DumpEDS(&bare);
    EXPECT_EQ(bare.Data(), Crlf(std::string(kHeader) + "[File]\n\n"));
}
