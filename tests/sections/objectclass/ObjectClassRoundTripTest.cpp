// A file with every section of the object class families and a comment in every place they
// keep one: it loads without a box and passes its checks, nothing of it is lost in writing, a
// written file is written again byte for byte, and a pasted copy of each section writes what
// its source writes.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/TCPIPInterfaceSection.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

const std::string kFile = std::string(TARNO_TEST_DATA_DIR) + "/object-classes.eds";
// The sections of the file that these families read.
constexpr int kKinds[] = {9, 19, 23, 24, 25, 27, 84, 85, 93, 97, 115};

std::set<std::string> CommentsOf(const std::string& text)
{
    std::set<std::string> comments;
    static const std::regex comment(R"(\$ (c\d+)\b)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), comment); it != std::sregex_iterator(); ++it)
        comments.insert((*it)[1]);
    return comments;
}

}  // namespace

TEST(ObjectClassRoundTripTest, EverySectionIsWrittenWholeAndAgainTheSame)
{
    const std::string original = ReadBytes(kFile);
    ASSERT_FALSE(original.empty());
    OpenedEds eds(original);
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.host.BoxTexts(), Strings{});
    CErrorLog log;
    eds.doc->Verify(&log, false);
    EXPECT_EQ(LogTexts(log), Strings{});

    const std::string written = eds.doc->BuildSaveBytes();
    EXPECT_EQ(CommentsOf(written), CommentsOf(original));
    OpenedEds again(written);
    ASSERT_TRUE(again.doc);
    EXPECT_EQ(again.host.BoxTexts(), Strings{});
    EXPECT_EQ(again.doc->BuildSaveBytes(), written);
}

TEST(ObjectClassRoundTripTest, PasteCopiesEverySectionWhole)
{
    OpenedEds eds(ReadBytes(kFile));
    ASSERT_TRUE(eds.doc);
    ClassEds target("[Assembly]\n AssemExa2 = \"b\", \"\", 0,,,;\n Assem5 = \"a\", \"\", 0,,,;\n");
    ASSERT_TRUE(target.doc);
    for (int kind : kKinds) {
        Section* from = eds.doc->FindSection(kind, 0);
        ASSERT_NE(from, nullptr) << kind;
        Section* copy = target.doc->CreateSectionCopy(*from);
        ASSERT_NE(copy, nullptr) << kind;
        TextWriter was;
        TextWriter is;
        from->DumpEDS(&was);
        copy->DumpEDS(&is);
        EXPECT_EQ(is.Data(), was.Data()) << kind;
    }
    // The pasted [TCP/IP Interface Class] takes entries, as its source did.
    auto* tcpip = dynamic_cast<TCPIPInterfaceSection*>(target.Get(24));
    auto* keywordEntry = dynamic_cast<const TCPIPInterfaceEntry*>(tcpip->GetClassEntry());
    ASSERT_NE(keywordEntry, nullptr);
    EXPECT_EQ(keywordEntry->GetClassRevision(), 2u);
    EXPECT_EQ(target.Boxes(), Strings{});
}
