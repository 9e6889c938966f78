#include "model/SectionKinds.h"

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
    kinds.Register({.kind = 0, .name = "Nothing"});
    EXPECT_EQ(kinds.FindByName("first"), -1);
    EXPECT_EQ(kinds.FindByName("SECOND"), 200);
    EXPECT_EQ(kinds.FindByName("Nothing"), -1);
    EXPECT_EQ(kinds.StemOfEntryKind(EK_Symbolic), "Sym");
    EXPECT_EQ(kinds.StemOfEntryKind(EK_Event), "");
    EXPECT_EQ(kinds.Records().size(), 1u);
    EXPECT_FALSE(kinds.Creates(200));
}
