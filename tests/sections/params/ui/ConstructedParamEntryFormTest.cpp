// The constructed parameter form: the descriptor bits of each kind, the data type and its
// member defaults, the sixth member of ETH_MAC_ADDR, Module boxes, "Insert M", the comments of
// the member sets, and that every edit marks the document modified.

#include "sections/params/ui/ParamFormFixture.h"

#include "editors/ui/AuxAddEntryDlg.h"
#include "model/TextUtil.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include <QListWidget>

using namespace FormDriver;
using C = ConstructedParamEntryForm;
using Strings = std::vector<std::string>;

namespace {

const std::string kParams = "[Params]\n"
                            "        ConstructedParam1 = \"\",0x0011,1,10,\"Trip\";\n"
                            "        ProxyConstructedParam2 = \"\",0b0000000000M10000,1,10,Module;\n";

class ConstructedParamEntryFormTest : public ParamFormFixture {
protected:
    ConstructedParamEntry* Constructed(int kind, int n) const { return dynamic_cast<ConstructedParamEntry*>(Item(kind, n)); }
};

}  // namespace

TEST_F(ConstructedParamEntryFormTest, TheDescriptorKeepsItsFiveBitsFromTheFirstEdit)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ConstructedParamEntry* trip = Constructed(kConstructedN, 1);
    C* form = ShowItem<C>(trip);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, C::kCaptionId), "[Param] Entry - ConstructedParam1");
    EXPECT_TRUE(Checked(form, C::kBitIds[0]));
    EXPECT_FALSE(Shown(form, C::kInsertMId));
    EXPECT_FALSE(Shown(form, C::kNameModuleId));
    EXPECT_EQ(trip->m_strDescriptor, "0x0011");
    ExpectShowingChangesNothing(m_frame, {trip, Item(kProxyConstructedN, 2)});

    // Typing a Name is an edit: the document is modified, and the Descriptor keeps its five bits.
    form = ShowItem<C>(trip);
    Type(form, C::kNameId, "Odometer");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(trip->m_strName, "Odometer");
    EXPECT_EQ(trip->m_strDescriptor, "0x0010");
    Click(form, C::kBitIds[4]);
    EXPECT_EQ(Written("ConstructedParam1").rfind("ConstructedParam1 =|\"\",|0x4010,|1,10,|\"Odometer\",|", 0), 0u)
        << Written("ConstructedParam1");

    // A Type Specific Field that is no number keeps the value it had.
    Type(form, C::kTypeSpecificId, "-5");
    Type(form, C::kTypeSpecificId, "x");
    EXPECT_EQ(trip->m_nTypeSpecificField, -5);
}

TEST_F(ConstructedParamEntryFormTest, EthMacAddrHasASixthMember)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ConstructedParamEntry* trip = Constructed(kConstructedN, 1);
    C* form = ShowItem<C>(trip);
    EXPECT_FALSE(Shown(form, C::kMemberIds[MS_Min][5]));
    EXPECT_FALSE(Shown(form, C::kSixthLabelIds[0]));
    Choose(form, C::kDataTypeId, "ETH_MAC_ADDR");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(Shown(form, C::kMemberIds[MS_Min][5]));
    EXPECT_TRUE(Shown(form, C::kSixthLabelIds[4]));
    EXPECT_EQ(Text(form, C::kMemberIds[MS_Min][5]), "00");
    EXPECT_EQ(Text(form, C::kMemberIds[MS_Max][0]), "FF");
    EXPECT_EQ(Text(form, C::kMemberIds[MS_Default][3]), "01");
    EXPECT_EQ(Text(form, C::kDataSizeId), "6");
    // The same type again changes nothing.
    Type(form, C::kMemberIds[MS_Min][0], "0A");
    Choose(form, C::kDataTypeId, "ETH_MAC_ADDR");
    EXPECT_EQ(trip->Members(MS_Min)[0], "0A");
    EXPECT_NE(Written("ConstructedParam1").find("|{0A,00,00,00,00,00},|"), std::string::npos)
        << Written("ConstructedParam1");

    // The member sets' Comment buttons edit their fields.
    std::string label;
    AnswerComment(script, &label, "units", nullptr);
    Click(form, 2285);
    AnswerComment(script, nullptr, "help", nullptr);
    Click(form, 2283);
    EXPECT_EQ(label, "...,");
    EXPECT_EQ(trip->m_fieldComments[CF_MemberUnits].before, "units");
    EXPECT_EQ(trip->m_fieldComments[CF_HelpString].before, "help");
}

TEST_F(ConstructedParamEntryFormTest, AProxyConstructedParameterMarksFieldsAndBitsAsModule)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ConstructedParamEntry* proxy = Constructed(kProxyConstructedN, 2);
    C* form = ShowItem<C>(proxy);
    // Monitor is module-defined; Read Only is set.
    EXPECT_EQ(Text(form, C::kDescriptorTextId), "0b0000000000M10000");
    EXPECT_FALSE(Enabled(form, C::kBitIds[1]));
    EXPECT_TRUE(Checked(form, C::kBitIds[0]));
    EXPECT_TRUE(Checked(form, C::kNameModuleId));
    EXPECT_FALSE(Enabled(form, C::kNameId));

    Click(form, C::kBitIds[4]);
    EXPECT_EQ(proxy->m_strDescriptor, "0b0100000000M10000");
    // "Set M" cancelled changes nothing.
    script.Then([](QWidget* modal) {
        Click(modal, 2359);
        Click(modal, IDCANCEL);
    });
    Click(form, C::kInsertMId);
    EXPECT_EQ(proxy->m_strDescriptor, "0b0100000000M10000");
    // "Insert M" without Monitor: its value 1 comes back.
    script.ThenEdit([](QWidget* modal) { Click(modal, 2359); });
    Click(form, C::kInsertMId);
    EXPECT_EQ(proxy->m_strDescriptor, "0b0100000000110000");
    EXPECT_TRUE(Enabled(form, C::kBitIds[1]));
    EXPECT_TRUE(Checked(form, C::kBitIds[1]));

    // The Module box of Default 4 marks that member only.
    Click(form, C::kMemberModuleIds[MS_Default][3]);
    EXPECT_FALSE(Enabled(form, C::kMemberIds[MS_Default][3]));
    EXPECT_TRUE(proxy->m_bMemberModule[MS_Default][3]);
    EXPECT_FALSE(proxy->m_bMemberModule[MS_Min][3]);
    EXPECT_NE(Written("ProxyConstructedParam2").find("{0,0,0,Module,0}"), std::string::npos)
        << Written("ProxyConstructedParam2");
}

TEST_F(ConstructedParamEntryFormTest, TheLinkPathEditorAndTheDescriptorsModuleBox)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ConstructedParamEntry* trip = Constructed(kConstructedN, 1);
    C* form = ShowItem<C>(trip);
    // The editor fills the path, padded.
    AnswerPathClass15Instance1Attribute1();
    Click(form, C::kCreateDecodePathId);
    EXPECT_EQ(Text(form, C::kLinkPathId), "20 0F 24 01 30 01");
    EXPECT_TRUE(Doc()->IsModified());
    // A symbol is no link path of a parameter: refused, nothing changes.
    Type(form, C::kLinkPathId, "91 03 61 62 63 00");
    script.seen.clear();
    Click(form, C::kCreateDecodePathId);
    EXPECT_EQ(script.seen, Strings{"TARNO|Link Path is invalid and/or cannot be decoded by this version of TARNO."});
    EXPECT_EQ(trip->m_strLinkPath, "91 03 61 62 63 00");

    // The Descriptor's Module box takes the bits and "Insert M" away; clearing it gives them back.
    ConstructedParamEntry* proxy = Constructed(kProxyConstructedN, 2);
    form = ShowItem<C>(proxy);
    Click(form, C::kDescriptorModuleId);
    EXPECT_EQ(Text(form, C::kDescriptorTextId), "Module");
    EXPECT_FALSE(Checked(form, C::kBitIds[0]));
    EXPECT_FALSE(Enabled(form, C::kBitIds[0]));
    EXPECT_FALSE(Enabled(form, C::kInsertMId));
    EXPECT_NE(Written("ProxyConstructedParam2").find("|Module,|"), std::string::npos) << Written("ProxyConstructedParam2");
    Click(form, C::kDescriptorModuleId);
    EXPECT_EQ(Text(form, C::kDescriptorTextId), "0b0000000000M10000");
    EXPECT_TRUE(Enabled(form, C::kInsertMId));
    EXPECT_NE(Written("ProxyConstructedParam2").find("|0b0000000000M10000,|"), std::string::npos)
        << Written("ProxyConstructedParam2");
}

TEST_F(ConstructedParamEntryFormTest, ANewEntryIsWrittenAsItsFormKeepsIt)
{
    // Made with Add in the [Params] form and saved unseen, or seen and edited in one field: the
    // other lines of the keyword are the same either way.
    ASSERT_NE(OpenParams(kParams), nullptr);
    for (const int row : {3, 5}) {
        auto* section = ShowItem<ParamSectionForm>(Params());
        ASSERT_NE(section, nullptr);
        script.ThenEdit([row](QWidget* modal) { Find<QListWidget>(modal, AuxAddEntryDlg::kTypeListId)->setCurrentRow(row); });
        Click(section, ParamSectionForm::kAddId);
        const int kind = row == 3 ? kConstructedN : EntryKindValue(EK_ProxiedConstructedParam);
        ConstructedParamEntry* made = Constructed(kind, row == 3 ? 2 : 1);
        ASSERT_NE(made, nullptr) << row;
        const std::string keyword = made->GetKeyword();
        const std::string unseen = Written(keyword);
        EXPECT_NE(unseen.find("|\"\",|0x0000,|1,10,|"), std::string::npos) << unseen;
        C* form = ShowItem<C>(made);
        Type(form, C::kNameId, "Trip");
        EXPECT_EQ(Written(keyword), ReplaceAll(unseen, "\"New Contructed Parameter\"", "\"Trip\"")) << keyword;
    }
}
