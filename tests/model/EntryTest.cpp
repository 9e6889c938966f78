/*
 * Checks the rules the entry base class keeps by itself: the number word of its kind, the names
 * shown for it, what a copy takes, the list of entries linked to it, the keyword checks and the
 * note given on pasting. Most tests build bare entries on the stack and need no section. The link
 * tests depend on lifetimes, so their inner blocks decide which side is destroyed first. The paste
 * test uses a recording host, whose boxes show whether a note was given.
 */
#include "model/Entry.h"
#include "support/ModelFixtures.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

TEST(ItemKindTest, EntryWordsTakeTheSectionKindWithoutTraits)
{
    // A vendor-specific entry in [Assembly], and the keyword entry of [Identity Class].
    EXPECT_EQ(EntryWordInSection(kAssemblyWord, 0x1900), 0x190Cu);
    // The upper part 0x0100 stays and the low byte becomes the section's, 0x1B; in the line above,
    // 0x1900 becomes 0x190C in the same way.
    EXPECT_EQ(EntryWordInSection(kIdentityClassWord, 0x0100), 0x011Bu);

    // [IO_Info] has no section flag and is still a section.
    EXPECT_TRUE(IsSectionWord(0x00000006));
    EXPECT_FALSE(IsSectionWord(0x190C));
    EXPECT_TRUE(IsVendorSpecificWord(0x190C));

    // Only traits 0x02 and 0x04 together close a section to numbered entries.
    EXPECT_FALSE(IsClosedSectionWord(kPortWord));
    EXPECT_FALSE(IsClosedSectionWord(kAssemblyWord));
    EXPECT_TRUE(IsClosedSectionWord(kIdentityClassWord));
    // The byte 0x0E holds 0x02 and 0x04 as well as 0x08, so a further trait does not open the
    // section again.
    EXPECT_TRUE(IsClosedSectionWord(0x010E0001));
}

TEST(EntryTest, DisplayNameAndKeyword)
{
    TestEntry param("Param", 0x020A);
    param.m_nNumber = 3;
    EXPECT_EQ(param.GetDisplayName(), "Param3 - <No Name>");
    param.m_strName = "Speed";
    EXPECT_EQ(param.GetDisplayName(), "Param3 - Speed");
    EXPECT_EQ(param.GetKeyword(), "Param3");
    // Zero is a number like any other here and is written out, unlike for the TSpec entry below,
    // which shows no digit until it is given a number.
    param.m_nNumber = 0;
    EXPECT_EQ(param.GetKeyword(), "Param0");
    EXPECT_EQ(param.GetDisplayName(), "Param0 - Speed");

    TestEntry tspec("TSpec", 0x0C11);
    EXPECT_EQ(tspec.GetDisplayName(), "TSpec");
    tspec.m_nNumber = 2;
    EXPECT_EQ(tspec.GetDisplayName(), "TSpec2");

    // Every entry of [Variant_IO_Info] is shown by its keyword alone.
    TestEntry selection("Selection", 0x0D07);
    selection.m_nNumber = 4;
    EXPECT_EQ(selection.GetDisplayName(), "Selection4");
}

TEST(EntryTest, CopyTakesNameKindAndServiceDescriptions)
{
    TestEntry source("Identity Class", 0x011B);
    source.m_strName = "Identity";
    source.m_nNumber = 7;
    source.m_nInstance = 2;
    source.m_serviceDescriptions.push_back(std::make_unique<ServiceDescription>());
    source.m_serviceDescriptions.back()->m_strServiceName = "Reset";

    // The copy keeps its own number, instance and keyword stem, so whoever pastes it has to set
    // these.
    TestEntry copy;
    copy.Copy(&source, nullptr);
    EXPECT_EQ(copy.m_strName, "Identity");
    EXPECT_EQ(copy.m_dwKind, 0x011Bu);
    EXPECT_EQ(copy.m_nNumber, 0u);
    EXPECT_EQ(copy.m_nInstance, 0);
    EXPECT_EQ(copy.m_strKeywordStem, "");
    ASSERT_EQ(copy.m_serviceDescriptions.size(), 1u);
    EXPECT_EQ(copy.m_serviceDescriptions[0]->m_strServiceName, "Reset");
    // Each entry owns its descriptions through unique_ptr, so the copy must hold new objects;
    // destroying or editing one entry then leaves the other's alone.
    EXPECT_NE(copy.m_serviceDescriptions[0].get(), source.m_serviceDescriptions[0].get());
}

namespace {

// An entry that counts how often it was asked to drop a link.
class CountingEntry : public TestEntry {
public:
    void RemoveLink(Entry* entry, int count) override
    {
        // The call is counted and then passed on, so the list is still maintained as in a plain
        // entry.
        ++m_nRemoveCalls;
        Entry::RemoveLink(entry, count);
    }
    int m_nRemoveCalls = 0;
};

}  // namespace

TEST(EntryTest, RemoveLinkTakesOccurrencesFrontToBack)
{
    TestEntry target;
    TestEntry referrer;
    TestEntry other;
    target.AddLink(&referrer);
    target.AddLink(&other);
    target.AddLink(&referrer);

    // The list is referrer, other, referrer. A count of 1 takes the front occurrence and leaves
    // the later one; a count of -1 further down takes every occurrence.
    target.RemoveLink(&referrer, 1);
    EXPECT_EQ(target.m_links, (std::vector<Entry*>{&other, &referrer}));
    target.AddLink(&referrer);
    target.RemoveLink(&referrer, -1);
    EXPECT_EQ(target.m_links, (std::vector<Entry*>{&other}));
}

TEST(EntryTest, DestroyedEntryIsUnlinkedOnBothSides)
{
    // Declared outside the block so that they outlive target, whose destruction has to call
    // RemoveLink on each of them exactly once.
    CountingEntry a, b, c;
    {
        auto target = std::make_unique<TestEntry>();
        target->AddLink(&a);
        target->AddLink(&b);
        target->AddLink(&c);
        // c also names target among its referrers.
        c.AddLink(target.get());
    }
    EXPECT_EQ(a.m_nRemoveCalls, 1);
    EXPECT_EQ(b.m_nRemoveCalls, 1);
    EXPECT_TRUE(c.m_links.empty());

    // A referrer that goes first leaves no pointer in the list of the entry it referred to.
    TestEntry referred;
    {
        TestEntry referrer;
        // Here the referrer dies while referred lives on; a pointer left in m_links would dangle.
        referred.AddLink(&referrer);
    }
    EXPECT_TRUE(referred.m_links.empty());
}

TEST(EntryTest, CheckEntryKeyword)
{
    struct Case {
        const char* keyword;
        bool allowLeadingDigit;
        bool valid;
    };
    const Case cases[] = {
        {"Param_1", false, true}, {"Param 1", false, false}, {"Param-1", false, false}, {"1Param", true, true},
        {"1Param", false, false}, {"  Param1  ", false, true}, {"", false, false},      {"   ", true, false},
    };
    for (const Case& c : cases) {
        // The old text shows that a valid keyword clears the message instead of leaving it alone.
        std::string message = "old";
        int result = Entry::CheckEntryKeyword(c.keyword, message, c.allowLeadingDigit);
        if (c.valid) {
            EXPECT_EQ(result, -1) << c.keyword;
            EXPECT_EQ(message, "") << c.keyword;
        } else {
            EXPECT_EQ(result, 0) << c.keyword;
            // The message quotes the keyword as it was given, blanks included, although blanks
            // around a valid keyword are accepted.
            EXPECT_EQ(message, std::string(" - ") + c.keyword + " - Invalid Entry Keyword.");
        }
    }
}

TEST(EntryTest, CheckFieldKeyword)
{
    struct Case {
        const char* keyword;
        int result;
        const char* message;
    };
    // The result is -1 for a valid keyword, 0 for a malformed one, and 1 for an empty one or one
    // without a vendor number. A wrong character is reported before the vendor form is looked at,
    // so "12 Speed" gets the general message. 70000 is reported as out of range, while 99999999999
    // gets only the plain vendor-specific message.
    const Case cases[] = {
        {"12_Speed", -1, ""},
        {"012_Speed", 0,
         " - 012_Speed - Invalid Vendor Specific Field Keyword.It shall not contain leading zeroes."},
        {"70000_Speed", 0,
         " - 70000_Speed - Invalid Vendor Specific Field Keyword. VendorID is out of range (1-65535)."},
        {"65535_Speed", -1, ""},
        {"Speed", 1, " - Speed - Unknown Field Keyword."},
        {"12_", 0, " - 12_ - Invalid Vendor Specific Field Keyword."},
        {"12", 0, " - 12 - Invalid Vendor Specific Field Keyword."},
        {"", 1, " -  - No Field Keyword."},
        {"12 Speed", 0, " - 12 Speed - Invalid Field Keyword."},
        {"12-Speed", 0, " - 12-Speed - Invalid Field Keyword."},
        {"99999999999_Speed", 0, " - 99999999999_Speed - Invalid Vendor Specific Field Keyword."},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(Entry::CheckFieldKeyword(c.keyword, message), c.result) << c.keyword;
        EXPECT_EQ(message, c.message);
    }
}

namespace {

class SafetyConnection : public TestEntry {
public:
    using TestEntry::TestEntry;
    const SectionKindHooks& KindHooks() const override
    {
        // Static because the hooks are returned by reference and must outlive the call.
        static constexpr SectionKindHooks kHooks = {.isDefaultSafetyConnection = [](const Entry&) { return true; }};
        return kHooks;
    }
};

}  // namespace

TEST(EntryTest, PasteNoteOnlyForDefaultSafetyConnections)
{
    RecordingHost host;
    SafetyConnection normal("Connection", 0x020D);
    SafetyConnection proxy("ProxyConnect", 0x030D);
    // Same kind as normal but without the hook, while proxy has the hook and another kind: neither
    // condition alone brings up the note.
    TestEntry plain("Connection", 0x020D);
    Entry::NotePasteSafety(&proxy, host);
    Entry::NotePasteSafety(&plain, host);
    EXPECT_TRUE(host.boxes.empty());

    host.settings.expertMode = 1;  // the note is a plain box, shown in expert mode too
    Entry::NotePasteSafety(&normal, host);
    EXPECT_EQ(host.BoxTexts(),
              (std::vector<std::string>{"NOTE: The connection is not pasted as default safety connection."}));
}
