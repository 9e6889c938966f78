// The parameter form in a document window: what it shows of each kind, that showing changes
// nothing, the data type change with its questions, the descriptor and its module-defined bits,
// the editors and the list dialogs, and the bytes the document writes afterwards.

#include "sections/params/ui/ParamFormFixture.h"

#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"

#include <QComboBox>
#include <QLineEdit>

using namespace FormDriver;
using F = ParamEntryForm;
using Strings = std::vector<std::string>;

namespace {

const std::string kParams =
    "[Params]\n"
    "        Param1 = 0,,,0x0000,0xC3,2,\"Speed\",\"rpm\",\"Speed help\",0,100,5,,,,,,,,,0;\n"
    "        Enum1 = 1,\"One\",2,\"Two\";\n"
    "        Param2 = 0,4,,0b0000000000010000,0xD3,4,\"Bits\",\"\",\"\",0,,0,,,,,,,,,0;\n"
    "        Fixed2 = 3,1,12,0;\n"
    "        ProxyParam3 = 0,Module,Module,0b000000000000000M,0xC7,2,\"Proxy\",Module,\"h\",0,10,0,,,,,,,,,0,,,;\n"
    "        ProxyParamSizeAdder3 = 1,2,1;\n"
    "        ConstructedParam4 = \"\",0x0011,1,10;\n"
    "        1_Vendor = 5;\n";

class ParamEntryFormTest : public ParamFormFixture {};

}  // namespace

TEST_F(ParamEntryFormTest, ShowsEachKindAndShowingChangesNothing)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    F* form = ShowItem<F>(Param(kParamN, 1));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, F::kCaptionId), "[Param] Entry - Param1");
    EXPECT_EQ(Text(form, F::kNameId), "Speed");
    EXPECT_EQ(Text(form, F::kDataTypeId), "INT");
    EXPECT_EQ(Items(form, F::kDataTypeId).size(), 31u);
    EXPECT_EQ(Text(form, F::kDataSizeId), "2");
    EXPECT_FALSE(Enabled(form, F::kDataSizeId));
    EXPECT_TRUE(Enabled(form, F::kEnumerateId));
    EXPECT_TRUE(Enabled(form, F::kRangesId));
    EXPECT_FALSE(Enabled(form, F::kFixedValuesId));
    EXPECT_FALSE(Shown(form, F::ModuleMarkId(PF_ParameterName)));
    EXPECT_FALSE(Shown(form, F::kInsertMId));
    EXPECT_FALSE(Checked(form, F::kAddressableId));

    // An empty Link Path shows no size; the binary Descriptor shows bit 4.
    form = ShowItem<F>(Param(kParamN, 2));
    EXPECT_EQ(Text(form, F::kLinkPathSizeId), "");
    EXPECT_FALSE(Enabled(form, F::kLinkPathSizeId));
    EXPECT_TRUE(Checked(form, F::kFirstBitId + 4));
    EXPECT_TRUE(Enabled(form, F::kFixedValuesId));

    // A ProxyParamN: its marks, its M bit, and the data type Module.
    form = ShowItem<F>(Param(kProxyParamN, 3));
    EXPECT_EQ(Text(form, F::kDescriptorTextId), "0b000000000000000M");
    EXPECT_FALSE(Enabled(form, F::kFirstBitId));
    EXPECT_TRUE(Checked(form, F::kFirstBitId));
    EXPECT_TRUE(Checked(form, F::ModuleMarkId(PF_UnitsString)));
    EXPECT_FALSE(Enabled(form, F::kUnitsId));
    EXPECT_TRUE(Checked(form, F::ModuleMarkId(PF_LinkPath)));
    EXPECT_FALSE(Enabled(form, F::kAddressableId));
    EXPECT_EQ(Items(form, F::kDataTypeId).back(), "Module");
    EXPECT_TRUE(Enabled(form, F::kSizeAdderMinimumId));
    EXPECT_EQ(Text(form, F::kSizeAdderMaximumId), "2");
    form = ShowItem<F>(Param(kParamN, 1));
    EXPECT_EQ(Items(form, F::kDataTypeId).back(), "STRINGI");

    ExpectShowingChangesNothing(m_frame, {Param(kParamN, 1), Param(kParamN, 2), Param(kProxyParamN, 3),
                                          Item(kConstructedN, 4), Params()});
}
