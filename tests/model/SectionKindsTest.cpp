/*
 * Tests the registry that maps section kinds to their records. The standard registry is checked
 * for completeness: kinds 1 to 120 are looked up by number and then by name, and three roles must
 * be filled. Registries filled by hand with kinds from 200 up then show what a second record for
 * the same kind does to names, roles, stems and the order of new-document kinds. Each of those
 * tests builds its own registry, since the order of the Register calls decides the outcome.
 */
#include "model/SectionKinds.h"

#include "model/SectionKindHooks.h"
#include "model/TextUtil.h"

#include <gtest/gtest.h>

TEST(SectionKindsTest, EveryKindHasOneRecordAndItsNameFindsIt)
{
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    for (int kind = 1; kind <= 120; ++kind) {
        const SectionKindInfo* info = kinds.Find(kind);
        ASSERT_NE(info, nullptr) << kind;
        EXPECT_EQ(info->kind, kind);
        // The additional [Connection ManagerN] and vendor-specific sections have no fixed name.
        bool named = kind != kSectionKindAdditionalConnectionManager && kind != kSectionKindVendorSpecific;
        EXPECT_EQ(!info->name.empty(), named) << kind;
        if (!named)
            continue;
        std::string name(info->name);
        EXPECT_EQ(kinds.FindByName(name), kind) << name;
        EXPECT_EQ(kinds.FindByName(ToUpper(name)), kind) << name;
        EXPECT_EQ(kinds.FindByName(ToLower(name)), kind) << name;
        // Names match whatever their case but otherwise exactly: a blank at the end makes the
        // lookup miss, and a miss is answered with -1.
        EXPECT_EQ(kinds.FindByName(name + " "), -1) << name;
        // Only the key of an additional [Connection ManagerN] makes no section of its own.
        EXPECT_TRUE(kinds.Creates(kind)) << kind;
    }
    EXPECT_FALSE(kinds.Creates(kSectionKindAdditionalConnectionManager));
    for (int kind : {-1, 0, 121, 255, 256})
        EXPECT_EQ(kinds.Find(kind), nullptr) << kind;
    EXPECT_EQ(kinds.FindByName(""), -1);
    EXPECT_EQ(kinds.NameOf(120), "End Comment");
}

TEST(SectionKindsTest, ALaterRecordReplacesTheEarlierOneAndItsName)
{
    static constexpr EntryKindStem kStems[] = {{EK_Symbolic, "Sym"}};
    SectionKindRegistry kinds;
    kinds.Register({.kind = 200, .name = "First"});
    kinds.Register({.kind = 200, .name = "Second", .entryProps = {.kindStems = kStems}});
    // Kind 0 is not accepted, so this record is dropped: its name is not found and only the record
    // of kind 200 is counted below.
    kinds.Register({.kind = 0, .name = "Nothing"});
    EXPECT_EQ(kinds.FindByName("first"), -1);
    EXPECT_EQ(kinds.FindByName("SECOND"), 200);
    EXPECT_EQ(kinds.FindByName("Nothing"), -1);
    EXPECT_EQ(kinds.StemOfEntryKind(EK_Symbolic), "Sym");
    EXPECT_EQ(kinds.StemOfEntryKind(EK_Event), "");
    EXPECT_EQ(kinds.Records().size(), 1u);
    EXPECT_FALSE(kinds.Creates(200));
}

TEST(SectionKindsTest, TheDocumentsQuestionsFollowTheLatestRecords)
{
    // Every role is played in the standard registry: the document skips a role nobody plays.
    for (SectionRole role : {SectionRole::FileDetails, SectionRole::DeviceDetails, SectionRole::Ports})
        EXPECT_NE(SectionKindRegistry::Standard().KindOf(role), 0) << static_cast<int>(role);

    SectionKindRegistry kinds;
    kinds.Register({.kind = 200, .role = SectionRole::Ports, .newDocument = {.place = 2}});
    kinds.Register({.kind = 201, .newDocument = {.place = 1}});
    kinds.Register({.kind = 202, .role = SectionRole::FileDetails});
    EXPECT_EQ(kinds.KindOf(SectionRole::Ports), 200);
    // Asking for no role finds nothing: kind 201 was registered without one, yet the answer is 0,
    // which stands for no kind.
    EXPECT_EQ(kinds.KindOf(SectionRole::None), 0);
    // A later record of the kind without the role gives it up; one of another kind takes it.
    kinds.Register({.kind = 200, .newDocument = {.place = 3}});
    kinds.Register({.kind = 203, .role = SectionRole::FileDetails});
    EXPECT_EQ(kinds.KindOf(SectionRole::Ports), 0);
    EXPECT_EQ(kinds.KindOf(SectionRole::FileDetails), 203);
    std::vector<int> made;
    for (const SectionKindInfo* info : kinds.NewDocumentKinds())
        made.push_back(info->kind);
    // Place 3 replaced kind 200's place 2, so kind 201 with place 1 still comes first; kinds 202
    // and 203 gave no place and are left out.
    EXPECT_EQ(made, (std::vector<int>{201, 200}));
    EXPECT_FALSE(kinds.HooksOfKind(200).namedByVendor);
    EXPECT_TRUE(SectionKindRegistry::Standard().HooksOfKind(kSectionKindVendorSpecific).namedByVendor);
}
