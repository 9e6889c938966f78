// What the parameter form offers by kind and data type, and what a change of the data type
// asks and does, without widgets.

#include "ParamSectionFixtures.h"

#include "sections/params/ParamFormRules.h"
#include "sections/params/ParamSection.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

namespace {

using Q = TypeChangeQuestion;

// Spells the three flags in a fixed order, with a dash for a button that is not offered, so a
// table row can give its expectation as one short text: enumerate and ranges without fixed values
// reads "ER-".
std::string Buttons(const ListButtons& b)
{
    return std::string(b.enumerate ? "E" : "-") + (b.ranges ? "R" : "-") + (b.fixedValues ? "F" : "-");
}

// An entry that answers whether it holds an international enumeration, and is told to drop it.
struct Translation : Entry {
    const SectionKindHooks& KindHooks() const override
    {
        // The table is static because a reference to it is returned. It serves every Translation,
        // so the lambdas capture nothing and work on the entry handed to them; the casts hold only
        // when that entry is a Translation.
        static constexpr SectionKindHooks kHooks = {
            .hasInternationalEnumeration = [](const Entry& entry) { return static_cast<const Translation&>(entry).pairs; },
            .clearInternationalEnumeration = [](Entry& entry) { static_cast<Translation&>(entry).pairs = false; },
        };
        return kHooks;
    }
    // Starts true, so the entry reports an enumeration until the clear hook runs. A test reads it
    // afterwards to see whether the change reached the entry.
    bool pairs = true;
};

// The document a change is told to; none of these entries is in it.
EDSDocument& Told()
{
    // Built on the first call and shared by the tests that follow. The host comes first because
    // the document is constructed on it, and statics are destroyed in reverse order, so the host
    // also outlives the document.
    static RecordingHost host;
    static CTARNODoc doc{host};
    return doc;
}

}  // namespace

TEST(ParamFormRulesTest, ListButtonsFollowKindAndTypeAsTheReaderKeepsLists)
{
    // One expected text per kind, in the letters of Buttons. The same code can differ by column:
    // DT_Module offers all three lists on a ProxyParamN and none on the other two kinds.
    struct Case {
        int code;
        const char* param;
        const char* proxy;
        const char* proxied;
    };
    // Enumerate only where the reader keeps an EnumN: no REAL or LREAL, strings on ParamN only.
    const Case cases[] = {
        {DT_NotSpecified, "---", "---", "ERF"},
        {DT_BOOL, "E--", "E--", "E--"},
        {DT_SINT, "ER-", "ER-", "ER-"},
        {DT_ULINT, "ER-", "ER-", "ER-"},
        {DT_REAL, "-R-", "-R-", "-R-"},
        {DT_LREAL, "-R-", "-R-", "-R-"},
        {DT_STIME, "---", "---", "---"},
        {DT_DATE, "---", "---", "---"},
        {DT_STRING, "E--", "---", "---"},
        {DT_STRING2, "E--", "---", "---"},
        {DT_SHORT_STRING, "E--", "---", "---"},
        {DT_BYTE, "ERF", "ERF", "ERF"},
        {DT_LWORD, "ERF", "ERF", "ERF"},
        {DT_TIME, "---", "---", "---"},
        {DT_ENGUNIT, "---", "---", "---"},
        {DT_Module, "---", "ERF", "---"},
        {32, "---", "---", "---"},
        {-1, "---", "---", "---"},
        {1000, "---", "---", "---"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Buttons(ListButtonsOf(kParamN, c.code)), c.param) << c.code;
        EXPECT_EQ(Buttons(ListButtonsOf(kProxyParamN, c.code)), c.proxy) << c.code;
        EXPECT_EQ(Buttons(ListButtonsOf(kProxiedParamN, c.code)), c.proxied) << c.code;
    }
}

TEST(ParamFormRulesTest, ControlsByType)
{
    // The sweep starts below zero and runs past the highest code named here, so codes that match
    // none of the lists must answer false as well.
    for (int code = -2; code < 40; ++code) {
        const bool editor = code == 13 || code == 14 || code == 15 || code == 22 || code == 23 || code == 24 ||
                            code == 27;
        EXPECT_EQ(HasValueEditor(code), editor) << code;
        EXPECT_EQ(HasTypedDataSize(code), code == 0 || code == 25 || code == 31) << code;
        // The size adder depends on the kind too: codes 7 and 31 have it on a ProxyParamN, while
        // no code of the sweep has it on a ParamN.
        EXPECT_EQ(HasSizeAdder(kProxyParamN, code), code == 7 || code == 31) << code;
        EXPECT_FALSE(HasSizeAdder(kParamN, code)) << code;
    }
    EXPECT_FALSE(HasMinMax(DT_ENGUNIT));
    EXPECT_TRUE(HasMinMax(DT_INT));
    // Supports Scaling or Extended Precision Scaling, and Supports Scaling Links, on a ParamN.
    EXPECT_FALSE(OffersScaling(kParamN, 0x0008));
    EXPECT_TRUE(OffersScaling(kParamN, 0x0004));
    // Either scaling bit is enough by itself. The links depend on 0x0008 alone, so 0x0044, which
    // has both scaling bits set, still offers no links.
    EXPECT_TRUE(OffersScaling(kParamN, 0x0040));
    EXPECT_TRUE(OffersScalingLinks(kParamN, 0x0008));
    EXPECT_FALSE(OffersScalingLinks(kParamN, 0x0044));
    // The descriptor bits count on a ParamN only: with a descriptor of 0 a ProxiedParamN still
    // offers scaling and a ProxyParamN still offers the links.
    EXPECT_TRUE(OffersScaling(kProxiedParamN, 0) && OffersScalingLinks(kProxyParamN, 0));
    // Module is listed for a ProxyParamN only; a code outside the list selects nothing.
    EXPECT_EQ(DataTypeListIndex(kProxyParamN, DT_Module), 31);
    EXPECT_EQ(DataTypeListIndex(kParamN, DT_Module), -1);
    EXPECT_EQ(DataTypeListIndex(kParamN, 27), 27);
    EXPECT_EQ(DataTypeListIndex(kParamN, 40), -1);
    EXPECT_EQ(DataTypeListIndex(kParamN, -3), -1);
}

// Only plans are made here and nothing is applied. The questions are compared as a list, so their
// order counts too: the enumeration is asked about before the fixed values.
TEST(ParamFormRulesTest, QuestionsOfADataTypeChange)
{
    struct Case {
        const char* name;
        int kind;
        int from;
        int to;
        Pairs enums;
        Pairs fixed;
        bool intlEnumeration;
        std::vector<Q> questions;
    };
    const Pairs anEnum = {{"1", "One"}};
    // Bit 3 fits a BYTE and bit 12 does not. The narrowing question follows the two types rather
    // than the bits held: Module to WORD asks although both bits fit into 16, and not specified to
    // BYTE asks with bit 3 alone.
    const Pairs bits = {{"3", "1"}, {"12", "0"}};
    const Case cases[] = {
        {"INT to ENGUNIT with an enumeration", kParamN, DT_INT, DT_ENGUNIT, anEnum, {}, false, {Q::Enumeration}},
        {"INT to DATE with a translated enumeration only", kParamN, DT_INT, DT_DATE, {}, {}, true, {Q::Enumeration}},
        {"INT to DINT", kParamN, DT_INT, DT_DINT, anEnum, {}, false, {}},
        {"INT to REAL loses the enumeration", kParamN, DT_INT, DT_REAL, anEnum, {}, false, {Q::Enumeration}},
        {"UINT to STRING on a ParamN keeps it", kParamN, DT_UINT, DT_STRING, anEnum, {}, false, {}},
        {"UINT to STRING on a ProxyParamN", kProxyParamN, DT_UINT, DT_STRING, anEnum, {}, false, {Q::Enumeration}},
        {"DWORD to BYTE", kParamN, DT_DWORD, DT_BYTE, anEnum, bits, false, {Q::Narrowing}},
        {"BYTE to WORD", kParamN, DT_BYTE, DT_WORD, {}, {{"3", "1"}}, false, {}},
        {"Module to WORD", kProxyParamN, DT_Module, DT_WORD, {}, bits, false, {Q::Narrowing}},
        {"not specified to BYTE on a ProxiedParamN", kProxiedParamN, DT_NotSpecified, DT_BYTE, {}, {{"3", "1"}}, false,
         {Q::Narrowing}},
        {"DWORD to DATE", kParamN, DT_DWORD, DT_DATE, anEnum, bits, false, {Q::Enumeration, Q::FixedValues}},
        // The fixed bits go without a question in the Part's table; they are asked for.
        {"BYTE to INT on a ProxyParamN", kProxyParamN, DT_BYTE, DT_INT, {}, {{"3", "1"}}, false, {Q::FixedValues}},
        {"WORD to BOOL", kParamN, DT_WORD, DT_BOOL, {}, {{"3", "1"}}, false, {Q::FixedValues}},
        {"WORD to STRING", kParamN, DT_WORD, DT_STRING, {}, {{"3", "1"}}, false, {Q::FixedValues}},
        {"WORD to Module keeps the bits", kProxyParamN, DT_WORD, DT_Module, anEnum, bits, false, {}},
        {"WORD to not specified on a ProxiedParamN", kProxiedParamN, DT_WORD, DT_NotSpecified, anEnum, bits, false, {}},
        {"WORD to not specified on a ParamN", kParamN, DT_WORD, DT_NotSpecified, anEnum, bits, false,
         {Q::Enumeration, Q::FixedValues}},
    };
    for (const Case& c : cases) {
        auto param = MakeParam(c.kind, 1, {{PF_DataType, std::to_string(c.from)}}, c.enums, {}, c.fixed);
        // The translated enumeration is passed as a flag because the parameter's own list does not
        // show it. The DATE row has an empty list and must still ask, on the strength of the flag
        // alone.
        TypeChangePlan plan = PlanTypeChange(*param, c.from, c.to, c.intlEnumeration);
        EXPECT_EQ(plan.questions, c.questions) << c.name;
    }
    EXPECT_EQ(QuestionText(Q::Enumeration),
              "WARNING: The selected Data Type does not allow enumerated strings.\nThe current enumeration will be "
              "deleted.\n\nDo you want to continue?");
}

TEST(ParamFormRulesTest, ChangingTheDataTypeNarrowsTheFixedBits)
{
    // The list is flat: two leading strings for the keyword's comments, then four per pair, namely
    // the comment before, the bit, its value and the comment behind. Two pairs make ten strings,
    // and dropping bit 12 leaves the six expected below.
    auto param = MakeParam(kParamN, 1, {{PF_DataType, "19"}}, {}, {}, {{"3", "1"}, {"12", "0"}});
    param->EditFixedList()[0] = "keyword before";
    param->EditFixedList()[2] = "before bit 3";
    // The plan is an argument, so it is complete before the change touches the parameter and still
    // sees the old type and lists. The null pointer stands for having no entry with a translated
    // enumeration.
    ApplyTypeChange(Told(), *param, PlanTypeChange(*param, DT_DWORD, DT_BYTE, false), nullptr);
    EXPECT_EQ(param->FixedList(), (ParamPairList{"keyword before", "", "before bit 3", "3", "1", ""}));
    EXPECT_EQ(param->m_fields[PF_DataType], "17");
    EXPECT_EQ(param->m_fields[PF_DataSize], "1");

    // With only bit 12 nothing is left, not even the keyword comments.
    auto only12 = MakeParam(kParamN, 1, {{PF_DataType, "19"}}, {}, {}, {{"12", "1"}});
    only12->EditFixedList()[0] = "keyword before";
    // The list must end up with no strings at all. If the two leading ones stayed behind, it would
    // no longer count as empty.
    ApplyTypeChange(Told(), *only12, PlanTypeChange(*only12, DT_DWORD, DT_BYTE, false), nullptr);
    EXPECT_TRUE(only12->FixedList().empty());

    // Widening keeps every bit.
    auto byte = MakeParam(kParamN, 1, {{PF_DataType, "17"}}, {}, {}, {{"3", "1"}});
    ApplyTypeChange(Told(), *byte, PlanTypeChange(*byte, DT_BYTE, DT_WORD, false), nullptr);
    EXPECT_EQ(PairTexts(byte->FixedList()), Strings{"3|1"});
}

TEST(ParamFormRulesTest, ChangingToEngUnitEmptiesListsBoundsAndTheTranslation)
{
    auto param = MakeParam(kProxyParamN, 1,
                           {{PF_DataType, "3"}, {PF_DataSize, "2"}, {PF_MinimumValue, "1"}, {PF_MaximumValue, ""}},
                           {{"1", "One"}}, {{"1", "5"}}, {});
    // The mask holds one bit per field, at the field number minus one. Here it marks the empty
    // Maximum Value as taken from the Module.
    param->m_dwModuleFieldMask = 1u << (PF_MaximumValue - 1);
    Translation translation;
    // The hook's answer, true here, goes into the plan beside the parameter's own enumeration.
    // Having both still leads to a single enumeration question.
    TypeChangePlan plan = PlanTypeChange(*param, DT_INT, DT_ENGUNIT, HooksOf(translation).hasInternationalEnumeration(translation));
    EXPECT_EQ(plan.questions, (std::vector<Q>{Q::Enumeration, Q::Ranges}));
    EXPECT_EQ(Buttons(plan.buttons), "---");
    ApplyTypeChange(Told(), *param, plan, &translation);
    EXPECT_TRUE(param->m_enumList.empty());
    EXPECT_TRUE(param->RangesList().empty());
    EXPECT_TRUE(param->m_fields[PF_MinimumValue].empty());
    // The Module mark has to go together with the bounds; otherwise the Maximum Value would still
    // count as supplied by the Module.
    EXPECT_EQ(param->m_dwModuleFieldMask, 0u);
    EXPECT_FALSE(translation.pairs);
    // This type brings no size of its own into the field, unlike the change from DWORD to BYTE,
    // which writes "1".
    EXPECT_EQ(param->m_fields[PF_DataSize], "2");
}

TEST(ParamFormRulesTest, RangesFollowTheNewType)
{
    // An INT parameter with the ranges -5..5 and 200..300: a new type keeps the ranges it holds
    // and asks before any go.
    struct Case {
        int kind;
        int to;
        std::vector<Q> questions;
        Strings kept;
        const char* buttons;
    };
    // SINT holds -128 to 127, so -5..5 stays and 200..300 goes; UINT starts at 0 and keeps just
    // the other one. USINT ends at 255 and loses both, because -5 lies below it and 300 above.
    const Strings both = {"-5|5", "200|300"};
    const Case cases[] = {
        {kParamN, DT_DINT, {}, both, "ER-"},
        {kParamN, DT_REAL, {}, both, "-R-"},
        {kParamN, DT_SINT, {Q::RangesBeyondType}, {"-5|5"}, "ER-"},
        {kParamN, DT_USINT, {Q::RangesBeyondType}, {}, "ER-"},
        {kParamN, DT_UINT, {Q::RangesBeyondType}, {"200|300"}, "ER-"},
        {kParamN, DT_WORD, {Q::RangesBeyondType}, {"200|300"}, "ERF"},
        {kParamN, DT_BOOL, {}, both, "E--"},
        {kParamN, DT_STRING, {}, both, "E--"},
        {kProxiedParamN, DT_NotSpecified, {Q::Ranges}, {}, "E-F"},  // a type of its own: no ranges on a change
        {kProxyParamN, DT_Module, {Q::Ranges}, {}, "E-F"},
        {kParamN, DT_DATE, {Q::Ranges}, {}, "---"},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh parameter, since applying the plan changes its lists and its
        // type.
        auto param = MakeParam(c.kind, 1, {{PF_DataType, "3"}}, {}, {{"-5", "5"}, {"200", "300"}});
        param->EditRangesList()[0] = "keyword before";
        TypeChangePlan plan = PlanTypeChange(*param, DT_INT, c.to, false);
        EXPECT_EQ(plan.questions, c.questions) << c.to;
        // These are the buttons of the plan, which can differ from what ListButtonsOf gives for
        // the same kind and type: a ProxyParamN changed to Module has "E-F" here but "ERF" there.
        EXPECT_EQ(Buttons(plan.buttons), c.buttons) << c.to;
        ApplyTypeChange(Told(), *param, plan, nullptr);
        // A range list can outlive its button: the BOOL and STRING rows keep both ranges unasked
        // although their buttons show no R.
        EXPECT_EQ(PairTexts(param->RangesList()), c.kept) << c.to;
        // The keyword comments stay with the ranges that stay.
        EXPECT_EQ(param->RangesList().empty() ? std::string() : param->RangesList()[0],
                  c.kept.empty() ? "" : "keyword before")
            << c.to;
    }
    // An empty bound is left for the check to report.
    auto param = MakeParam(kParamN, 1, {{PF_DataType, "3"}}, {}, {{"", "5"}});
    EXPECT_TRUE(PlanTypeChange(*param, DT_INT, DT_USINT, false).questions.empty());
    EXPECT_EQ(QuestionText(Q::RangesBeyondType),
              "WARNING: The selected Data Type cannot hold every current range.\nThe ranges it cannot hold will be "
              "deleted.\n\nDo you want to continue?");
}

TEST(ParamFormRulesTest, DataSizeAndSizeAdderFollowTheNewType)
{
    auto param = MakeParam(kProxyParamN, 1, {{PF_DataType, "7"}, {PF_DataSize, ""}});
    // An empty Data Size with its mask bit set is how a size taken from the Module looks. Both
    // halves are checked after each change.
    param->m_dwModuleFieldMask = 1u << (PF_DataSize - 1);
    param->EditSizeAdder() = {"1", "2", "3"};
    param->m_fieldComments.Edit(kSizeAdderKeywordSlot) = {"adder before", "adder behind"};
    // Slots 24 to 26 belong to the three size adder values. With the keyword's slot, each having a
    // comment before and behind, that makes the eight comments that must disappear.
    for (int slot = 24; slot < 27; ++slot) {
        param->m_fieldComments.Edit(static_cast<size_t>(slot)).before = "b";
        param->m_fieldComments.Edit(static_cast<size_t>(slot)).behind = "a";
    }
    // A Module Data Size stays Module and empty for a type of typed size.
    ApplyTypeChange(Told(), *param, PlanTypeChange(*param, DT_UINT, DT_STRINGN, false), nullptr);
    EXPECT_EQ(param->m_fields[PF_DataSize], "");
    EXPECT_NE(param->m_dwModuleFieldMask, 0u);
    // UINT to DINT: the size adder and its eight comments go; a fixed size replaces Module.
    ApplyTypeChange(Told(), *param, PlanTypeChange(*param, DT_STRINGN, DT_WORD, false), nullptr);
    EXPECT_EQ(param->m_fields[PF_DataSize], "2");
    EXPECT_EQ(param->m_dwModuleFieldMask, 0u);
    EXPECT_EQ(param->SizeAdder(), (SizeAdderValues{}));
    for (int slot : {24, 25, 26, kSizeAdderKeywordSlot})
        EXPECT_EQ(param->m_fieldComments[static_cast<size_t>(slot)], ParamFieldComments::Views{}) << slot;
}

TEST(ParamFormRulesTest, NewCodeOnlyTypesDropTheObsoleteCodesOnce)
{
    RecordingHost host;
    CTARNODoc doc{host};
    ParamSection section(doc);
    // Set beforehand so that the first call has something to switch off.
    section.m_bSaveWithObsoleteCodes = true;
    // Going from INT to STRINGI raises the count from 0 to 1 and clears the flag, and the call
    // reports that with true.
    EXPECT_TRUE(FollowNewCodeOnlyCount(section, DT_INT, DT_STRINGI));
    EXPECT_EQ(section.m_nNewCodeOnlyParams, 1);
    EXPECT_FALSE(section.m_bSaveWithObsoleteCodes);
    // Both types are already counted as new code only, so moving between them leaves the count at
    // 1 and reports nothing.
    EXPECT_FALSE(FollowNewCodeOnlyCount(section, DT_STRINGI, DT_EPATH));
    EXPECT_EQ(section.m_nNewCodeOnlyParams, 1);
    // Back to INT lowers the count and leaves the codes as they are.
    EXPECT_FALSE(FollowNewCodeOnlyCount(section, DT_EPATH, DT_INT));
    EXPECT_EQ(section.m_nNewCodeOnlyParams, 0);
    EXPECT_FALSE(section.m_bSaveWithObsoleteCodes);
}
