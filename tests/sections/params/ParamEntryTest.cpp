#include "ParamFixtures.h"

#include "model/Section.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamBitMasks.h"
#include "sections/params/ParamSection.h"
#include "support/ModelFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace {

using Views = ParamFieldComments::Views;

constexpr const char* kNewCodesWarning =
    "WARNING: The parameters will be saved with new data type codes, as the pasted parameter \n"
    "is of a data type, that can solely be assigned a new data type code.";

// A parameter with something in every place Copy must carry over.
std::unique_ptr<ParamEntry> FullParam()
{
    auto param = MakeParam(kProxyParamN, 7, {}, {{"1", "One"}, {"2", "Two"}}, {{"0", "10"}}, {{"3", "1"}});
    for (int field = PF_LinkPathSize; field <= kParamFieldCount; ++field)
        param->SetField(field, fmt::format("text {}", field));
    param->SetField(PF_DataType, "30");
    param->SetField(PF_ParameterName, "Speed");
    AddLanguage(param->EditIntlValue(PF_IntlParameterName), "eng", "Speed");
    AddLanguage(param->EditIntlValue(PF_IntlEngineeringUnits), "eng", "rpm");
    AddLanguage(param->EditIntlValue(PF_IntlHelpString), "deu", "Drehzahl");
    param->m_dwDescriptorModuleMask = 0x0005;
    param->m_dwModuleFieldMask = 0x0020;
    param->EditSizeAdder() = {"1", "8", "2"};
    for (int slot = 0; slot < kParamCommentSlots; ++slot) {
        param->m_fieldComments.Edit(static_cast<size_t>(slot)).before = fmt::format("before {}", slot);
        param->m_fieldComments.Edit(static_cast<size_t>(slot)).behind = fmt::format("behind {}", slot);
    }
    param->m_fieldComments.Edit(kParamKeywordSlot) = {"kb0", "kh0"};
    param->m_fieldComments.Edit(kSizeAdderKeywordSlot) = {"kb1", "kh1"};
    param->m_enumList[4] = "enum comment behind";
    return param;
}

}  // namespace

TEST(ParamEntryTest, NewParameterHoldsTheDefaultLayout)
{
    ParamEntry param(kParamN, 3);
    EXPECT_EQ(param.m_dwKind, 0x020Au);
    EXPECT_EQ(param.m_nNumber, 3u);
    EXPECT_EQ(param.GetName(), "New Parameter");
    EXPECT_EQ(param.GetDataTypeText(), "0");
    const std::vector<std::pair<int, std::string>> set = {{PF_Descriptor, "0x0000"},
                                                          {PF_DataType, "0"},
                                                          {PF_ParameterName, "New Parameter"},
                                                          {PF_HelpString, "New Help String"},
                                                          {PF_DefaultValue, "0"}};
    for (int field = 0; field <= kParamFieldCount + 1; ++field) {
        std::string expected;
        for (const auto& [number, text] : set)
            if (number == field)
                expected = text;
        EXPECT_EQ(param.GetField(field), expected) << "field " << field;
    }

    const std::vector<std::pair<int, std::string>> comments = {{0, "reserved, shall equal 0"},
                                                               {2, "Link Path Size, Link Path"},
                                                               {3, "Descriptor"},
                                                               {4, "Data Type"},
                                                               {5, "Data Size in bytes"},
                                                               {6, "name"},
                                                               {7, "units"},
                                                               {8, "help string"},
                                                               {11, "min, max, default data values"},
                                                               {15, "mult, div, base, offset scaling"},
                                                               {19, "mult, div, base, offset links"},
                                                               {20, "decimal places"}};
    for (int slot = 0; slot < kParamCommentSlots; ++slot) {
        std::string expected;
        for (const auto& [number, text] : comments)
            if (number == slot)
                expected = text;
        EXPECT_EQ(param.m_fieldComments[static_cast<size_t>(slot)].behind, expected) << "slot " << slot;
        EXPECT_EQ(param.m_fieldComments[static_cast<size_t>(slot)].before, "") << "slot " << slot;
    }
    EXPECT_EQ(param.m_dwDescriptorModuleMask, 0u);
    EXPECT_EQ(param.m_dwModuleFieldMask, 0u);
    EXPECT_TRUE(param.m_enumList.empty() && param.FixedList().empty() && param.RangesList().empty());
    EXPECT_EQ(param.IntlValue(PF_IntlParameterName).GetLanguageCount(), 0);

    ParamEntry unnumbered;
    EXPECT_EQ(unnumbered.m_dwKind, 0x000Au);
    EXPECT_EQ(unnumbered.m_nNumber, 0u);
    EXPECT_EQ(unnumbered.GetField(PF_DefaultValue), "0");
}

TEST(ParamEntryTest, TheReservedFieldAndNumbersOutsideTheFieldsAreNotStored)
{
    ParamEntry param(kParamN, 1);
    for (int field : {-1, 0, int{PF_Reserved}, kParamFieldCount + 1})
        param.SetField(field, "x");
    for (int field : {-1, 0, int{PF_Reserved}, kParamFieldCount + 1})
        EXPECT_EQ(param.GetField(field), "");
    param.SetField(PF_IntlHelpString, "y");
    EXPECT_EQ(param.GetField(PF_IntlHelpString), "y");
}

TEST(ParamEntryTest, DataTypeTable)
{
    EXPECT_STREQ(kDataTypes[DT_TIME].name, "TIME ");
    EXPECT_STREQ(kDataTypes[DT_TIME_OF_DAY].name, "TIME_OF_DAY");
    EXPECT_STREQ(kDataTypes[DT_NotSpecified].name, "<Not Specified>");
    EXPECT_STREQ(kDataTypes[DT_UINT].newCode, "0xC7");
    EXPECT_STREQ(kDataTypes[DT_UINT].obsoleteCode, "2");
    EXPECT_STREQ(kDataTypes[DT_NotSpecified].newCode, "");
    EXPECT_STREQ(kDataTypes[DT_Module].obsoleteCode, "Module");
    EXPECT_EQ(kDataTypes[DT_STRING].fixedSize, 1);
    EXPECT_EQ(kDataTypes[DT_STRING2].fixedSize, 2);
    EXPECT_EQ(kDataTypes[DT_DATE_AND_TIME].fixedSize, 6);
    EXPECT_EQ(FindDataType(32), nullptr);
    EXPECT_EQ(FindDataType(-1), nullptr);

    // Every elementary type is written as its CIP code; exactly the new-code-only types keep
    // that code under the obsolete numbering, and only they have no fixed size or name one
    // (STRINGN has no fixed size either).
    std::set<int> newOnly;
    for (int code = DT_BOOL; code <= DT_STRINGI; ++code) {
        EXPECT_EQ(kDataTypes[static_cast<size_t>(code)].newCode, fmt::format("0x{:02X}", 0xC0 + code));
        EXPECT_EQ(CipTypeCode(code), 0xC0 + code);
        if (std::string(kDataTypes[static_cast<size_t>(code)].obsoleteCode) ==
            kDataTypes[static_cast<size_t>(code)].newCode)
            newOnly.insert(code);
        EXPECT_EQ(IsNewCodeOnlyType(code), newOnly.count(code) == 1) << code;
    }
    EXPECT_EQ(newOnly, (std::set<int>{DT_STIME, DT_EPATH, DT_ENGUNIT, DT_STRINGI}));
    EXPECT_EQ(CipTypeCode(DT_Module), 0);
    EXPECT_EQ(CipTypeCode(DT_NotSpecified), 0);
}

TEST(ParamEntryTest, DataTypeFieldReadsLikeTheRunTimeConversion)
{
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"12", 12},
        {"12abc", 12},
        {" +7", 7},
        {"-5", -5},
        {"abc", 0},
        {"", 0},
        {"0x1E", 0},
        {"99999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ReadDataTypeCode(text), code) << text;
}

TEST(ParamEntryTest, JoinFieldComments)
{
    ParamEntry param(kParamN, 1);
    param.m_fieldComments.Edit(9).before = "A";
    param.m_fieldComments.Edit(10).before = "B";
    param.m_fieldComments.Edit(11).before = "C";
    param.m_fieldComments.Edit(9).behind = "X";
    param.m_fieldComments.Edit(10).behind = "";
    param.m_fieldComments.Edit(11).behind = "Z";
    param.JoinFieldComments(9, 11);
    EXPECT_EQ(param.m_fieldComments[9].before, "A\r\nB\r\nC");
    EXPECT_EQ(param.m_fieldComments[11].behind, "X\r\nZ");
    // The inner slots keep theirs.
    EXPECT_EQ(param.m_fieldComments[10].before, "B");
    EXPECT_EQ(param.m_fieldComments[11].before, "C");
    EXPECT_EQ(param.m_fieldComments[9].behind, "X");

    // An empty first part takes the next one without a line end before it.
    param.m_fieldComments.Edit(24).before = "";
    param.m_fieldComments.Edit(25).before = "min";
    param.m_fieldComments.Edit(26).before = "";
    param.JoinFieldComments(24, 26);
    EXPECT_EQ(param.m_fieldComments[24].before, "min");

    // Nothing for a reversed or empty group or a slot outside the 27.
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{{11, 9}, {9, 9}, {25, 27}, {-1, 3}}) {
        auto comments = param.m_fieldComments;
        param.JoinFieldComments(first, last);
        EXPECT_EQ(param.m_fieldComments, comments) << first << "," << last;
    }
}

// The slots are made on the first comment set; a copy is a copy of its own, and a parameter
// whose slots were never made equals one whose slots are all empty.
TEST(ParamEntryTest, FieldCommentsMadeWhenFirstSet)
{
    const ParamFieldComments none;
    EXPECT_EQ(none[0], Views{});
    EXPECT_EQ(none[kParamAllCommentSlots - 1], Views{});

    ParamFieldComments made;
    made.Edit(3);
    EXPECT_EQ(made, none);
    EXPECT_EQ(none, made);

    made.Edit(3).behind = "type";
    EXPECT_NE(made, none);
    EXPECT_NE(none, made);
    ParamFieldComments copy = made;
    copy.Edit(3).behind = "changed";
    EXPECT_EQ(made[3].behind, "type");
    copy.Clear(3);
    copy.Clear(4);
    EXPECT_EQ(copy, none);
    copy = made;
    copy = none;
    EXPECT_EQ(copy[3], Views{});
    EXPECT_EQ(copy, none);

    // The forms edit the comments of two slots side by side: making a slot leaves the others
    // where they are.
    std::string& before = made.Edit(5).before;
    for (size_t slot = 0; slot < kParamAllCommentSlots; ++slot)
        made.Edit(slot).behind += "+";
    before = "earlier";
    EXPECT_EQ(made[5], (Views{"earlier", "+"}));
    EXPECT_EQ(made[3].behind, "type+");
}

// Comments as read are places in a text; a copy, and a slot edited in place, hold texts of
// their own, which a change of that text leaves as they were.
TEST(ParamEntryTest, KeptCommentsAreCopiedAndEditedAsTextsOfTheirOwn)
{
    std::string text = "before behind";
    ParamFieldComments kept;
    kept.Keep(3, std::string_view(text).substr(0, 6), std::string_view(text).substr(7));
    kept.Keep(4, {}, std::string_view(text).substr(7));
    kept.Keep(5, {}, {});
    const ParamFieldComments copy = kept;
    CommentPair& edited = kept.Edit(3);
    EXPECT_EQ(edited, (CommentPair{"before", "behind"}));
    text.replace(0, text.size(), text.size(), 'x');
    EXPECT_EQ(copy[3], (Views{"before", "behind"}));
    EXPECT_EQ(copy[4], (Views{"", "behind"}));
    EXPECT_EQ(kept[3], copy[3]);
    EXPECT_EQ(kept[4].behind, "xxxxxx");
    EXPECT_EQ(copy[5], Views{});
    // What is set on an edited slot goes into its strings.
    kept.SetBehind(3, "set");
    EXPECT_EQ(edited.behind, "set");
    kept.Clear(3);
    EXPECT_EQ(edited, CommentPair{});
}

// Each side of a slot is kept on its own: a comment on one side leaves the other empty, every
// comment of every slot can be set at once, in any order, and each reads back where it was set,
// through a copy and after an edit of its slot.
TEST(ParamEntryTest, EachCommentOfEachSlotIsKeptOnItsOwn)
{
    const std::string text = "left right";
    ParamFieldComments comments;
    comments.Keep(7, {}, std::string_view(text).substr(5));
    comments.Keep(2, std::string_view(text).substr(0, 4), {});
    EXPECT_EQ(comments[7], (Views{"", "right"}));
    EXPECT_EQ(comments[2], (Views{"left", ""}));
    comments.Keep(7, std::string_view(text).substr(0, 4), {});
    EXPECT_EQ(comments[7], (Views{"left", ""}));

    // Behind from the last slot down, then before from the first up: the texts are made in an
    // order that matches neither the slots nor the sides.
    for (size_t slot = kParamAllCommentSlots; slot-- > 0;)
        comments.SetBehind(slot, fmt::format("behind {}", slot));
    for (size_t slot = 0; slot < kParamAllCommentSlots; ++slot)
        comments.SetBefore(slot, fmt::format("before {}", slot));
    const ParamFieldComments copy = comments;
    comments.Edit(11).behind += "+";
    for (size_t slot = 0; slot < kParamAllCommentSlots; ++slot) {
        const std::string behind = fmt::format("behind {}{}", slot, slot == 11 ? "+" : "");
        EXPECT_EQ(comments[slot], (Views{fmt::format("before {}", slot), behind})) << slot;
        EXPECT_EQ(copy[slot], (Views{fmt::format("before {}", slot), fmt::format("behind {}", slot)})) << slot;
    }
    comments.Clear(11);
    comments.Clear(12);
    EXPECT_EQ(comments[11], Views{});
    EXPECT_EQ(comments[12], Views{});
    EXPECT_EQ(comments[13], (Views{"before 13", "behind 13"}));
}

// The scaling links and the STRINGI fields take room once one of them is reached for a change.
// Before that they read empty, and neither a comparison, a copy nor a field held by reference
// tells the difference.
TEST(ParamEntryTest, RareFieldsMadeWhenFirstChanged)
{
    const ParamFieldTexts none;
    ParamFieldTexts fields;
    fields.Set(PF_OffsetLink, "");
    fields.Set(PF_IntlHelpString, FieldString());
    EXPECT_FALSE(fields.HoldsRareFields());
    EXPECT_EQ(fields, none);
    // Each field set alone is the only one that reads its text; emptied, it is gone again.
    for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field) {
        ParamFieldTexts one = fields;
        one.Set(field, fmt::format("text {}", field));
        for (size_t other = PF_LinkPathSize; other <= kParamFieldCount; ++other)
            EXPECT_EQ(std::as_const(one)[other], other == field ? fmt::format("text {}", field) : "") << field;
        const bool rare = (field >= PF_MultiplierLink && field <= PF_OffsetLink) || field >= PF_IntlParameterName;
        EXPECT_EQ(one.HoldsRareFields(), rare) << field;
        EXPECT_NE(one, none) << field;
        EXPECT_NE(none, one) << field;
        one.Set(field, "");
        EXPECT_EQ(one, none) << field;
    }
    // A field held by reference stays the entry's field through a copy over it.
    FieldString& link = fields[PF_BaseLink];
    FieldString& name = fields[PF_ParameterName];
    link = "7";
    name = "Speed";
    ParamFieldTexts copy = fields;
    fields = none;
    EXPECT_TRUE(link.empty());
    EXPECT_TRUE(name.empty());
    fields = copy;
    EXPECT_EQ(link, "7");
    EXPECT_EQ(name, "Speed");
    link = "8";
    EXPECT_EQ(std::as_const(fields)[PF_BaseLink], "8");
    EXPECT_EQ(std::as_const(copy)[PF_BaseLink], "7");
}

// A copy holds its fields and comments in a block of its own: they read the same once the
// source is gone, after the copy is moved or copied again, and a field or comment set anew on
// the copy leaves the others as they were.
TEST(ParamEntryTest, CopiesKeepTheirTextsAfterTheSourceGoesAndWhenMovedOrCopiedAgain)
{
    auto source = std::make_unique<ParamEntryValues>();
    std::string text = "kept comment";
    for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field)
        if (field % 3 != 0)
            source->m_fields.Set(field, fmt::format("field {}", field));
    source->m_fieldComments.Keep(2, std::string_view(text).substr(0, 4), std::string_view(text).substr(5));
    source->m_fieldComments.SetBehind(9, "behind 9");
    source->m_fieldComments.Edit(4).before = "edited 4";
    auto expect = [](const ParamEntryValues& values, const char* what) {
        for (size_t field = PF_LinkPathSize; field <= kParamFieldCount; ++field)
            EXPECT_EQ(values.m_fields[field], field % 3 != 0 ? fmt::format("field {}", field) : "") << what << field;
        EXPECT_EQ(values.m_fieldComments[2], (Views{"kept", "comment"})) << what;
        EXPECT_EQ(values.m_fieldComments[4], (Views{"edited 4", ""})) << what;
        EXPECT_EQ(values.m_fieldComments[9], (Views{"", "behind 9"})) << what;
        EXPECT_TRUE(values.m_fields.HoldsRareFields()) << what;
    };
    auto copy = std::make_unique<ParamEntryValues>(*source);
    EXPECT_EQ(*copy, *source);
    source.reset();
    text.assign(text.size(), 'x');
    expect(*copy, "copy ");
    ParamEntryValues again(*copy);
    ParamEntryValues moved(std::move(*copy));
    copy.reset();
    expect(moved, "moved ");
    expect(again, "copy of a copy ");
    // Set anew on the copy of a copy: the others stay, and a copy over it reads as its source.
    again.m_fields[PF_HelpString] = "new help";
    again.m_fieldComments.SetBehind(2, "new behind");
    EXPECT_EQ(again.m_fields[PF_HelpString], "new help");
    EXPECT_EQ(again.m_fields[PF_ParameterName], fmt::format("field {}", PF_ParameterName));
    EXPECT_EQ(again.m_fieldComments[2], (Views{"kept", "new behind"}));
    again = moved;
    expect(again, "copied over ");
    moved = ParamEntryValues();
    expect(again, "copied over, its source emptied ");
}

TEST(ParamEntryTest, BitMasks)
{
    const std::vector<std::tuple<int, int, uint32_t>> masks32 = {
        {0, 7, 0xFFFFFF00u}, {3, 2, 0u},          {0, 31, 0u},  {31, 31, 0x7FFFFFFFu},
        {2, 7, 0xFFFFFF03u}, {0, 0, 0xFFFFFFFEu}, {32, 40, 0u}, {-1, 0, 0xFFFFFFFEu},
    };
    for (const auto& [first, last, mask] : masks32)
        EXPECT_EQ(MakeBitMask(first, last), mask) << first << ".." << last;

    const std::vector<std::tuple<int, int, uint64_t>> masks64 = {
        {0, 63, 0u},
        {0, 31, 0xFFFFFFFF00000000u},
        {64, 70, 0u},
        {63, 63, 0x7FFFFFFFFFFFFFFFu},
        {60, 70, 0x0FFFFFFFFFFFFFFFu},
        {5, 4, 0u},
        {2, 7, 0xFFFFFFFFFFFFFF03u},
    };
    for (const auto& [first, last, mask] : masks64)
        EXPECT_EQ(MakeBitMask64(first, last), mask) << first << ".." << last;
}

TEST(ParamEntryTest, PairListsReadWholeItemsOnly)
{
    // Sizes as a file or a form may leave them: only whole items count.
    for (const auto& [size, count] :
         std::vector<std::pair<size_t, int>>{{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 1}, {9, 1}, {10, 2}})
        EXPECT_EQ(PairCount(ParamPairList(size, "x")), count) << size;

    ParamPairList list = {"kb", "kh", "b1", "1", "One", "h1", "b2", "2"};
    EXPECT_EQ(PairFirst(list, 1), "1");
    EXPECT_EQ(PairSecond(list, 1), "One");
    EXPECT_EQ(PairFirst(list, 2), "");
    EXPECT_EQ(PairSecond(list, 0), "");
    AppendPair(list, "3", "Three", "b3", "h3");
    EXPECT_EQ(list, (ParamPairList{"kb", "kh", "b1", "1", "One", "h1", "b3", "3", "Three", "h3"}));

    ParamPairList fresh;
    AppendPair(fresh, "0", "Off");
    EXPECT_EQ(fresh, (ParamPairList{"", "", "", "0", "Off", ""}));
}

TEST(ParamEntryTest, IsEqualComparesFieldsTwoToTwentyOneAndTheEnumeration)
{
    auto base = FullParam();
    auto same = FullParam();
    // What is not compared: N, kind, international texts, masks, size adder, comments, fixed
    // bits and ranges. (The name is the Parameter Name, field 7.)
    same->m_nNumber = 9;
    same->SetField(PF_IntlParameterName, "{}");
    same->EditIntlValue(PF_IntlParameterName) = EDSSTRINGIData();
    same->m_dwModuleFieldMask = 0;
    same->m_dwDescriptorModuleMask = 0;
    same->m_sizeAdder = nullptr;
    same->m_fieldComments.Edit(3).before = "changed";
    same->m_fieldComments.Edit(kParamKeywordSlot).behind = "changed";
    same->m_fixedList = nullptr;
    same->m_rangesList = nullptr;
    EXPECT_TRUE(base->IsEqual(same.get()));

    for (int field = PF_LinkPathSize; field <= PF_DecimalPrecision; ++field) {
        auto other = FullParam();
        other->SetField(field, other->GetField(field) + " ");
        EXPECT_FALSE(base->IsEqual(other.get())) << "field " << field;
    }
    auto otherComment = FullParam();
    otherComment->m_enumList[2] = "another comment before";
    EXPECT_FALSE(base->IsEqual(otherComment.get()));
    auto shorter = FullParam();
    shorter->m_enumList.resize(6);
    EXPECT_FALSE(base->IsEqual(shorter.get()));

    TestEntry notAParameter("Param", 0x020A);
    EXPECT_FALSE(base->IsEqual(&notAParameter));
    EXPECT_FALSE(base->IsEqual(nullptr));
}

TEST(ParamEntryTest, CopyTakesTheWholeParameterAndReplacesTheLists)
{
    RecordingHost host;
    CTARNODoc doc(host);
    auto source = FullParam();
    source->SetField(PF_DataType, "7");
    auto target = MakeParam(kParamN, 2, {}, {{"9", "Nine"}}, {{"5", "6"}}, {{"7", "0"}});

    target->Copy(source.get(), &doc);

    EXPECT_EQ(target->m_fields, source->m_fields);
    for (int field : {PF_IntlParameterName, PF_IntlEngineeringUnits, PF_IntlHelpString})
        EXPECT_EQ(target->IntlValue(field).GetStrings(), source->IntlValue(field).GetStrings()) << "field " << field;
    EXPECT_EQ(target->m_dwDescriptorModuleMask, 0x0005u);
    EXPECT_EQ(target->m_dwModuleFieldMask, 0x0020u);
    EXPECT_EQ(target->SizeAdder(), source->SizeAdder());
    EXPECT_EQ(target->m_fieldComments, source->m_fieldComments);
    EXPECT_EQ(target->m_fieldComments[kSizeAdderKeywordSlot], (Views{"kb1", "kh1"}));
    EXPECT_EQ(target->m_enumList, source->m_enumList);
    EXPECT_EQ(target->FixedList(), source->FixedList());
    EXPECT_EQ(target->RangesList(), source->RangesList());
    EXPECT_EQ(target->GetName(), "Speed");
    EXPECT_EQ(target->m_dwKind, source->m_dwKind);
    // The receiving section numbers the entry.
    EXPECT_EQ(target->m_nNumber, 2u);
    EXPECT_EQ(target->m_strKeywordStem, "Param");
    EXPECT_TRUE(host.boxes.empty());

    // Another entry class is no source.
    TestEntry stranger("Param", 0x020A);
    target->Copy(&stranger, &doc);
    EXPECT_EQ(target->GetName(), "Speed");
}

TEST(ParamEntryTest, PastingANewCodeOnlyTypeClearsTheObsoleteCodesOnceAndSaysSo)
{
    RecordingHost host;
    host.settings.expertMode = 1;  // the warning is never silenced
    CTARNODoc doc(host);
    auto* params = static_cast<ParamSection*>(doc.InsertSection(std::make_unique<ParamSection>(doc)));
    params->m_bSaveWithObsoleteCodes = true;
    auto stringi = MakeParam(kParamN, 1, {{PF_DataType, "30"}});
    auto uint = MakeParam(kParamN, 2, {{PF_DataType, "7"}});

    ParamEntry first(kParamN, 3);
    first.Copy(uint.get(), &doc);
    EXPECT_EQ(params->m_nNewCodeOnlyParams, 0);
    EXPECT_TRUE(host.boxes.empty());

    first.Copy(stringi.get(), &doc);
    ParamEntry second(kParamN, 4);
    second.Copy(stringi.get(), &doc);
    EXPECT_EQ(params->m_nNewCodeOnlyParams, 2);
    EXPECT_FALSE(params->m_bSaveWithObsoleteCodes);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kNewCodesWarning);
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_OK));

    // Without a document, or a document without [Params], there is nothing to count.
    ParamEntry third(kParamN, 5);
    third.Copy(stringi.get(), nullptr);
    RecordingHost otherHost;
    CTARNODoc noParams(otherHost);
    third.Copy(stringi.get(), &noParams);
    EXPECT_EQ(third.GetDataTypeText(), "30");
    EXPECT_TRUE(otherHost.boxes.empty());
    EXPECT_EQ(params->m_nNewCodeOnlyParams, 2);
}

TEST(ParamEntryTest, EnumParStateIsTheGivenDocuments)
{
    RecordingHost host;
    CTARNODoc one(host);
    CTARNODoc two(host);
    EXPECT_FALSE(AccessEnumParFlag(&one, false, false));
    EXPECT_TRUE(AccessEnumParFlag(&one, true, true));
    EXPECT_TRUE(one.m_bEnumPar);
    EXPECT_FALSE(AccessEnumParFlag(&two, false, false));
    EXPECT_EQ(AccessEnumParCommentBefore(&one, "before", true), "before");
    EXPECT_EQ(AccessEnumParCommentBehind(&one, "behind", true), "behind");
    EXPECT_EQ(AccessEnumParCommentBefore(&one, "", false), "before");
    EXPECT_EQ(one.m_strEnumParCommentBehind, "behind");
    EXPECT_EQ(AccessEnumParCommentBefore(&two, "", false), "");

    // No document: a clear flag and no comments, and nothing to store into.
    EXPECT_FALSE(AccessEnumParFlag(nullptr, true, true));
    EXPECT_EQ(AccessEnumParCommentBehind(nullptr, "x", true), "");
}

// Every slot commented, in an order of its own: each reads back its own comments, in a copy
// too; what a parameter is moved from has none.
TEST(ParamEntryTest, FieldCommentsOfEverySlot)
{
    ParamFieldComments comments;
    for (size_t k = 0; k < kParamAllCommentSlots; ++k) {
        const size_t slot = (k * 10) % kParamAllCommentSlots;
        comments.Edit(slot).behind = fmt::format("behind {}", slot);
    }
    const ParamFieldComments copy = comments;
    ParamFieldComments moved = std::move(comments);
    for (size_t slot = 0; slot < kParamAllCommentSlots; ++slot) {
        const std::string behind = fmt::format("behind {}", slot);
        EXPECT_EQ(copy[slot], (Views{"", behind}));
        EXPECT_EQ(moved[slot], copy[slot]);
        EXPECT_EQ(comments[slot], Views{});
    }
    EXPECT_EQ(moved, copy);
    EXPECT_EQ(comments, ParamFieldComments{});
}
