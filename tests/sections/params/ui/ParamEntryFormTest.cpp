// The parameter form in a document window: what it shows of each kind, that showing changes
// nothing, the data type change with its questions, the descriptor and its module-defined bits,
// the editors and the list dialogs, and the bytes the document writes afterwards.

#include "sections/params/ui/ParamFormFixture.h"

#include "app/CBrowseView.h"
#include "app/CommandIds.h"
#include "ui/FormFactory.h"
#include "model/EDSSTRINGIData.h"
#include "model/TextUtil.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"
#include "sections/ui/FormFamilies.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace FormDriver;
using F = ParamEntryForm;
using Strings = std::vector<std::string>;

namespace {

// Shared input for most tests: a two-byte parameter with two enumeration pairs, a four-byte bit
// string whose bits 3 and 12 are fixed, a proxy parameter with Module fields and a size adder, a
// constructed parameter and a vendor entry. Many expectations below quote these values literally,
// so a changed number or string here has to be followed through those tests.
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
    // The list depends on the kind of the parameter shown: for a ParamN its last entry is STRINGI,
    // while further down the proxy parameter's list ends with Module.
    EXPECT_EQ(Items(form, F::kDataTypeId).size(), 31u);
    EXPECT_EQ(Text(form, F::kDataSizeId), "2");
    EXPECT_FALSE(Enabled(form, F::kDataSizeId));
    EXPECT_TRUE(Enabled(form, F::kEnumerateId));
    // Ranges are open because Param1 has Enum1; a parameter without an enumeration has this button
    // disabled, as the list dialog test shows. Fixed values belong to bit strings, so an INT does
    // not offer them.
    EXPECT_TRUE(Enabled(form, F::kRangesId));
    EXPECT_FALSE(Enabled(form, F::kFixedValuesId));
    // The Module marks and the "Insert M" button are hidden, not just disabled, while a ParamN is
    // shown.
    EXPECT_FALSE(Shown(form, F::ModuleMarkId(PF_ParameterName)));
    EXPECT_FALSE(Shown(form, F::kInsertMId));
    EXPECT_FALSE(Checked(form, F::kAddressableId));

    // An empty Link Path shows no size; the binary Descriptor shows bit 4.
    form = ShowItem<F>(Param(kParamN, 2));
    // Param2 carries a size of 4 in the file although its path is empty. The form blanks the size
    // on display alone: the stored 4 has to survive, which is why this parameter is also in the
    // list checked for showing without change.
    EXPECT_EQ(Text(form, F::kLinkPathSizeId), "");
    EXPECT_FALSE(Enabled(form, F::kLinkPathSizeId));
    // Bits are counted from the right end of the text: 0b0000000000010000 has its single 1 at bit
    // 4, so the box at kFirstBitId + 4 is ticked.
    EXPECT_TRUE(Checked(form, F::kFirstBitId + 4));
    EXPECT_TRUE(Enabled(form, F::kFixedValuesId));

    // A ProxyParamN: its marks, its M bit, and the data type Module.
    form = ShowItem<F>(Param(kProxyParamN, 3));
    EXPECT_EQ(Text(form, F::kDescriptorTextId), "0b000000000000000M");
    // The M stands at bit 0. A module-defined bit shows as ticked but cannot be clicked; it is
    // changed through the "Insert M" dialog instead.
    EXPECT_FALSE(Enabled(form, F::kFirstBitId));
    EXPECT_TRUE(Checked(form, F::kFirstBitId));
    EXPECT_TRUE(Checked(form, F::ModuleMarkId(PF_UnitsString)));
    EXPECT_FALSE(Enabled(form, F::kUnitsId));
    EXPECT_TRUE(Checked(form, F::ModuleMarkId(PF_LinkPath)));
    EXPECT_FALSE(Enabled(form, F::kAddressableId));
    EXPECT_EQ(Items(form, F::kDataTypeId).back(), "Module");
    EXPECT_TRUE(Enabled(form, F::kSizeAdderMinimumId));
    // The size adder entry is 1,2,1, in the order minimum, maximum, default, so the maximum reads
    // 2.
    EXPECT_EQ(Text(form, F::kSizeAdderMaximumId), "2");
    form = ShowItem<F>(Param(kParamN, 1));
    // Going back to a ParamN has to take Module out of the list again, since the same form window
    // serves both kinds in turn.
    EXPECT_EQ(Items(form, F::kDataTypeId).back(), "STRINGI");

    // Runs over the parameters above and also the constructed parameter and the section itself, so
    // that a display rule which blanks or reformats a value cannot leak into the document.
    ExpectShowingChangesNothing(m_frame, {Param(kParamN, 1), Param(kParamN, 2), Param(kProxyParamN, 3),
                                          Item(kConstructedN, 4), Params()});

    // The form takes parameters only, and a Data Type outside the list chooses nothing.
    EXPECT_FALSE(form->ShowItem(Item(kConstructedN, 4)));
    // The code is set directly in the model, past the form, because the list offers no such
    // choice. The entry is then shown again so that the form reads the new value.
    Param(kParamN, 1)->SetField(PF_DataType, "40");
    form = ShowItem<F>(Param(kParamN, 1));
    EXPECT_EQ(Text(form, F::kDataTypeId), "");
    // With no type chosen there is nothing to judge enumerations or ranges by, so both buttons are
    // disabled even though Enum1 still exists.
    EXPECT_FALSE(Enabled(form, F::kEnumerateId));
    EXPECT_FALSE(Enabled(form, F::kRangesId));
}

TEST_F(ParamEntryFormTest, ADataTypeChangeAsksAndNoRestoresEverything)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ParamEntry* speed = Param(kParamN, 1);
    F* form = ShowItem<F>(speed);
    const std::string enumQuestion =
        "TARNO|WARNING: The selected Data Type does not allow enumerated strings.\nThe current enumeration will be "
        "deleted.\n\nDo you want to continue?";

    // ENGUNIT answered No: the list shows INT again and nothing changed.
    script.seen.clear();
    // Answers are queued before the action that needs them: the box is modal and opens inside
    // Choose, which does not return until it is answered.
    script.ThenBox(QMessageBox::No);
    Choose(form, F::kDataTypeId, "ENGUNIT");
    EXPECT_EQ(script.seen, Strings{enumQuestion});
    EXPECT_EQ(Text(form, F::kDataTypeId), "INT");
    // Counts pairs, not strings: 1,"One" and 2,"Two" make 2. The model is checked as well as the
    // list, since a form that restored its text but had already emptied the enumeration would pass
    // on the text alone.
    EXPECT_EQ(PairCount(speed->m_enumList), 2);
    EXPECT_FALSE(Doc()->IsModified());

    // REAL keeps no enumeration either: the same question first.
    script.seen.clear();
    // Yes lets the change through: the enumeration goes and the size follows the type from 2 to 4
    // bytes. The later choice of ENGUNIT therefore has no enumeration left to ask about.
    script.ThenBox(QMessageBox::Yes);
    Choose(form, F::kDataTypeId, "REAL");
    EXPECT_EQ(script.seen, Strings{enumQuestion});
    EXPECT_FALSE(Enabled(form, F::kEnumerateId));
    EXPECT_EQ(Text(form, F::kDataSizeId), "4");

    // ENGUNIT: no Minimum and Maximum.
    Choose(form, F::kDataTypeId, "ENGUNIT");
    // The old limits 0 and 100 are removed, not just hidden: the written entry below has empty
    // places for them, while the Default of 5 stays.
    EXPECT_EQ(Text(form, F::kMinimumId), "");
    EXPECT_FALSE(Enabled(form, F::kMinimumId));
    EXPECT_FALSE(Enabled(form, F::kMaximumId));
    EXPECT_TRUE(Doc()->IsModified());
    const std::string bytes = Doc()->BuildSaveBytes();
    // The deleted enumeration must leave no keyword behind in the file, not even an empty Enum1
    // entry.
    EXPECT_EQ(bytes.find("Enum1"), std::string::npos);
    EXPECT_NE(Written("Param1").find("|0xDD,|2,|"), std::string::npos) << Written("Param1");
    // The two empty places are Minimum and Maximum, and the 5 is the Default. The commas have to
    // stay, because fields are told apart by position.
    EXPECT_NE(Written("Param1").find("|,,5,|"), std::string::npos) << Written("Param1");

    // A type that only the new codes express ends the obsolete codes, once.
    Params()->m_bSaveWithObsoleteCodes = true;
    script.seen.clear();
    Choose(form, F::kDataTypeId, "STRINGI");
    Choose(form, F::kDataTypeId, "EPATH");
    // Two types were chosen but one message is expected. The flag is off afterwards, so a later
    // choice has no obsolete codes left to end.
    EXPECT_EQ(script.seen, Strings{"TARNO|WARNING: The parameters will be saved with new data type codes,\nas you "
                                   "select a data type, that can solely be assigned a new data type code."});
    EXPECT_FALSE(Params()->m_bSaveWithObsoleteCodes);

    // WORD has a fixed size; STRINGN a typed one.
    Choose(form, F::kDataTypeId, "WORD");
    // Choosing WORD fills in its size of 2 and locks it. STRINGN must not inherit that 2: its size
    // starts empty and is left for the user to type.
    EXPECT_EQ(Text(form, F::kDataSizeId), "2");
    EXPECT_FALSE(Enabled(form, F::kDataSizeId));
    Choose(form, F::kDataTypeId, "STRINGN");
    EXPECT_EQ(Text(form, F::kDataSizeId), "");
    EXPECT_TRUE(Enabled(form, F::kDataSizeId));
}

TEST_F(ParamEntryFormTest, ADataTypeChangeKeepsTheRangesTheNewTypeHolds)
{
    // The two ranges are chosen around the limits of the types used: -5 to 5 needs a signed type,
    // while 90 to 100 fits both SINT and USINT. Enum21 is there because ranges need an
    // enumeration.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param21 = 0,,,0x0000,0xC2,1,\"Small\",\"\",\"\",-100,100,0,,,,,,,,,0;\n"
                         "        Enum21 = 1,\"One\";\n"
                         "        Ranges21 = -5,5,90,100;\n"),
              nullptr);
    ParamEntry* param = Param(kParamN, 21);
    F* form = ShowItem<F>(param);
    const std::string ranges = Written("Ranges21");
    // Written gives "<absent>" for an entry that is not in the file. Without this check the
    // comparisons below could hold with the ranges missing both before and after.
    ASSERT_NE(ranges, "<absent>");

    // SINT to DINT: every range is a DINT value; nothing is asked, nothing goes.
    script.seen.clear();
    Choose(form, F::kDataTypeId, "DINT");
    // An empty list means that no message box or dialog came up at all, so this also covers the
    // enumeration, which DINT allows.
    EXPECT_TRUE(script.seen.empty());
    EXPECT_EQ(Written("Ranges21"), ranges);
    EXPECT_TRUE(Enabled(form, F::kRangesId));

    // DINT to USINT: -5 is none; asked first, No changes nothing.
    const std::string question = "TARNO|WARNING: The selected Data Type cannot hold every current range.\nThe ranges "
                                 "it cannot hold will be deleted.\n\nDo you want to continue?";
    script.ThenBox(QMessageBox::No);
    Choose(form, F::kDataTypeId, "USINT");
    // The list was last cleared before the silent change to DINT, so one entry here is the
    // question for USINT and nothing else.
    EXPECT_EQ(script.seen, Strings{question});
    EXPECT_EQ(Text(form, F::kDataTypeId), "DINT");
    EXPECT_EQ(Written("Ranges21"), ranges);
    // Yes keeps the ranges it holds.
    script.seen.clear();
    script.ThenBox(QMessageBox::Yes);
    Choose(form, F::kDataTypeId, "USINT");
    EXPECT_EQ(script.seen, Strings{question});
    // A range is kept or dropped as a whole. USINT holds 0 to 255, so -5 to 5 goes entirely and is
    // not cut down to 0 to 5, while 90 to 100 stays.
    EXPECT_EQ(Written("Ranges21"), "Ranges21 =|90,100;");

    // A type without ranges asks before it takes them all.
    script.seen.clear();
    script.ThenBox(QMessageBox::Yes);
    // DATE allows neither enumerations nor ranges, so one change raises two questions and needs
    // two queued answers.
    script.ThenBox(QMessageBox::Yes);
    Choose(form, F::kDataTypeId, "DATE");
    // The order counts: the question about the enumeration comes before the one about the ranges.
    EXPECT_EQ(script.seen,
              (Strings{"TARNO|WARNING: The selected Data Type does not allow enumerated strings.\nThe current "
                       "enumeration will be deleted.\n\nDo you want to continue?",
                       "TARNO|WARNING: The selected Data Type does not allow ranges.\nThe current ranges will be "
                       "deleted.\n\nDo you want to continue?"}));
    EXPECT_EQ(Written("Ranges21"), "<absent>");
}

TEST_F(ParamEntryFormTest, NarrowingTheBitStringKeepsTheBitsThatFit)
{
    // Fixed2 holds pairs of bit number and value: 3,1,12,0 fixes bit 3 to 1 and bit 12 to 0.
    ASSERT_NE(OpenParams(kParams), nullptr);
    F* form = ShowItem<F>(Param(kParamN, 2));
    script.seen.clear();
    script.ThenBox(QMessageBox::Yes);
    Choose(form, F::kDataTypeId, "BYTE");
    EXPECT_EQ(script.seen, Strings{"TARNO|WARNING: The Data Type change might result in a loss of fixed bit numbers "
                                   "and values.\n\nDo you want to continue?"});
    // A BYTE has bits 0 to 7, so the pair for bit 3 stays and the one for bit 12 is dropped.
    EXPECT_EQ(Written("Fixed2"), "Fixed2 =|3,1;");
    // Widening asks nothing.
    script.seen.clear();
    Choose(form, F::kDataTypeId, "WORD");
    EXPECT_TRUE(script.seen.empty());
    // Widening to WORD makes room for bit 12 again but does not bring its pair back: what the user
    // agreed to lose is gone.
    EXPECT_EQ(Written("Fixed2"), "Fixed2 =|3,1;");
    // A type without fixed bits asks before it takes them.
    script.ThenBox(QMessageBox::No);
    Choose(form, F::kDataTypeId, "INT");
    // No puts the list back to WORD, and the remaining fixed bit is untouched, as with the other
    // questions about lost values.
    EXPECT_EQ(Text(form, F::kDataTypeId), "WORD");
    EXPECT_EQ(Written("Fixed2"), "Fixed2 =|3,1;");
}

TEST_F(ParamEntryFormTest, AProxyParameterLosesItsSizeAdderAndMarksDescriptorBits)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ParamEntry* proxy = Param(kProxyParamN, 3);
    // A comment is put on the size adder's keyword in the model beforehand, so the test can see
    // that it goes together with the values it belongs to.
    proxy->m_fieldComments.Edit(kSizeAdderKeywordSlot).before = "adder";
    F* form = ShowItem<F>(proxy);
    Choose(form, F::kDataTypeId, "DINT");
    EXPECT_FALSE(Enabled(form, F::kSizeAdderMinimumId));
    // The change to DINT clears the texts, the keyword comment and the entry in the file together.
    // A comment left behind would have no entry to stand at.
    EXPECT_EQ(Text(form, F::kSizeAdderMaximumId), "");
    EXPECT_EQ(proxy->m_fieldComments[kSizeAdderKeywordSlot].before, "");
    EXPECT_EQ(Written("ProxyParamSizeAdder3"), "<absent>");
    Choose(form, F::kDataTypeId, "UINT");
    EXPECT_TRUE(Enabled(form, F::kSizeAdderMinimumId));
    // UINT allows a size adder again, but the old 1,2,1 does not return: the fields open empty,
    // and the user starts afresh.
    EXPECT_EQ(Text(form, F::kSizeAdderMinimumId), "");

    // "Insert M" on bit 4: the bit is 1 and shows M; taking the mark off again makes it 0.
    script.ThenEdit([](QWidget* modal) { Click(modal, 1666); });
    // The lambda given to ThenEdit clicks the bit and no closing button, unlike the ones given to
    // Then, which press OK or Cancel themselves.
    Click(form, F::kInsertMId);
    // Sixteen places counted from the right: the new M is at bit 4 and the M read from the file is
    // still at bit 0.
    EXPECT_EQ(Text(form, F::kDescriptorTextId), "0b00000000000M000M");
    EXPECT_TRUE(Checked(form, F::kFirstBitId + 4));
    EXPECT_FALSE(Enabled(form, F::kFirstBitId + 4));
    EXPECT_NE(Written("ProxyParam3").find("|0b00000000000M000M,|"), std::string::npos) << Written("ProxyParam3");
    // The same click a second time takes the mark off, so the dialog has to open with the current
    // marks and not with an empty set.
    script.ThenEdit([](QWidget* modal) { Click(modal, 1666); });
    Click(form, F::kInsertMId);
    // Only bit 4 changed back. Its box below is unticked, so the 1 it had under the mark does not
    // stay behind as a plain 1.
    EXPECT_EQ(Text(form, F::kDescriptorTextId), "0b000000000000000M");
    EXPECT_FALSE(Checked(form, F::kFirstBitId + 4));

    // The Module mark of the Default takes its value and its edit.
    Type(form, F::kDefaultId, "7");
    Click(form, F::ModuleMarkId(PF_DefaultValue));
    // The 7 typed just before must disappear from the control, since the field now says Module
    // instead of a number.
    EXPECT_EQ(Text(form, F::kDefaultId), "");
    EXPECT_FALSE(Enabled(form, F::kDefaultId));
    // Minimum 0 and Maximum 10 stand before it, so it is the Default alone that is written as
    // Module.
    EXPECT_NE(Written("ProxyParam3").find("|0,10,Module,|"), std::string::npos) << Written("ProxyParam3");
}

TEST_F(ParamEntryFormTest, UntickingAModuleMarkPutsBackTheValueItTook)
{
    // One field with the control that shows it and the text it has before its mark is touched. The
    // mark's control id is derived from the field by ModuleMarkId.
    struct Case {
        int field;
        int control;
        std::string shown;
    };
    // The fields picked all have a text in ProxyParam3 that is not empty, so that losing it and
    // getting it back can both be seen. The Descriptor is there because its text has an M of its
    // own, which must return too.
    const Case cases[] = {
        {PF_MaximumValue, F::kMaximumId, "10"},
        {PF_ParameterName, F::kNameId, "Proxy"},
        {PF_HelpString, F::kHelpId, "h"},
        {PF_Descriptor, F::kDescriptorTextId, "0b000000000000000M"},
    };
    ASSERT_NE(OpenParams(kParams), nullptr);
    ParamEntry* proxy = Param(kProxyParamN, 3);
    F* form = ShowItem<F>(proxy);
    // The baseline is taken after the form has shown the parameter and before the first click, so
    // any later difference comes from the marks.
    const std::string saved = Doc()->BuildSaveBytes();
    for (const Case& c : cases) {
        const int mark = F::ModuleMarkId(c.field);
        Click(form, mark);
        EXPECT_TRUE(Checked(form, mark)) << c.field;
        // Shows that the mark really took the value. Without this step a mark that did nothing
        // would pass the check for its return.
        EXPECT_NE(Text(form, c.control), c.shown) << c.field;
        Click(form, mark);
        EXPECT_FALSE(Checked(form, mark)) << c.field;
        EXPECT_EQ(Text(form, c.control), c.shown) << c.field;
        // Compares the whole file, not just the field: setting and removing a mark must not
        // disturb a neighbouring field or a comment either. It also lets each round of the loop
        // start from the same state.
        EXPECT_EQ(Doc()->BuildSaveBytes(), saved) << c.field;
    }

    // An edit made while the mark is set stays; the field alone gets its value back.
    Click(form, F::ModuleMarkId(PF_MaximumValue));
    // Minimum is edited while Maximum is marked. If the form put back a copy of the whole
    // parameter instead of the one field, this 2 would turn into 0 again.
    Type(form, F::kMinimumId, "2");
    Click(form, F::ModuleMarkId(PF_MaximumValue));
    EXPECT_EQ(Text(form, F::kMaximumId), "10");
    EXPECT_EQ(Text(form, F::kMinimumId), "2");
    EXPECT_NE(Written("ProxyParam3").find("|2,10,0,|"), std::string::npos) << Written("ProxyParam3");
}

TEST_F(ParamEntryFormTest, ScalingFollowsTheDescriptorOfAParameter)
{
    // Descriptor 0x004C is 0100 1100 in binary, so bits 2, 3 and 6 are set. The factors are
    // 1,2,3,4 and the links 5,6,7,8; all eight differ, so a value shown or stored in the wrong
    // place is noticed.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x004C,0xC7,2,\"S\",\"\",\"\",0,100,5,1,2,3,4,5,6,7,8,0;\n"),
              nullptr);
    ParamEntry* param = Param(kParamN, 1);
    F* form = ShowItem<F>(param);
    // One edit serves all four scaling factors, and the radio buttons choose which of them it
    // shows. It opens on the first, with the value 1.
    EXPECT_EQ(Text(form, F::kScalingId), "1");
    Click(form, F::kFirstScalingRadioId + 2);
    EXPECT_EQ(Text(form, F::kScalingId), "3");
    Type(form, F::kScalingId, "30");
    // The edit writes to the factor chosen at that moment, here the third, which is the Base. The
    // written entry below shows 1, 2 and 4 unchanged beside the 30.
    EXPECT_EQ(param->GetField(PF_ScalingBase), "30");
    // Without "Supports Scaling" the extended precision keeps the factors.
    Click(form, F::kFirstBitId + 2);
    EXPECT_TRUE(Enabled(form, F::kScalingId));
    EXPECT_NE(Written("Param1").find("|1,2,30,4,|"), std::string::npos) << Written("Param1");
    // Without both, and without links, they go.
    Click(form, F::kFirstBitId + 6);
    // Bit 3 governs the links. With bits 2 and 6 cleared as well nothing uses factors or links any
    // more, so both groups are disabled and emptied.
    Click(form, F::kFirstBitId + 3);
    EXPECT_FALSE(Enabled(form, F::kScalingId));
    EXPECT_FALSE(Enabled(form, F::kFirstLinkRadioId));
    // The three clicks took 0x04, 0x40 and 0x08 from 0x004C, which leaves 0x0000.
    EXPECT_NE(Written("Param1").find("|0x0000,|"), std::string::npos) << Written("Param1");
    // Four empty factors and four empty links: the values are removed from the file, but their
    // places stay so that the precision after them keeps its position.
    EXPECT_NE(Written("Param1").find("|,,,,|,,,,|"), std::string::npos) << Written("Param1");
}

TEST_F(ParamEntryFormTest, TheEditorsGiveTheirValuesBackOnOkOnly)
{
    // The Default of 65536 is one more than a 16-bit DATE can hold. Bits 2 and 6 of 0x0044 are
    // set, so the scaling factors 2,3,4,5 are in use and the calculator has something to work on.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0044,0xCD,2,\"Day\",\"\",\"\",0,65535,65536,2,3,4,5,,,,,1;\n"),
              nullptr);
    ParamEntry* param = Param(kParamN, 1);
    F* form = ShowItem<F>(param);
    EXPECT_TRUE(Enabled(form, F::kEditDefaultId));

    // A DATE Default of 65536 is no date.
    script.seen.clear();
    Click(form, F::kEditDefaultId);
    EXPECT_EQ(script.seen, Strings{"TARNO|Default Value is invalid and so it cannot be converted."});
    // The message replaces the editor: none is opened, and the invalid Default is left in place
    // without marking the document.
    EXPECT_FALSE(Doc()->IsModified());

    // The Link Path editor fills path and size.
    Click(form, F::kAddressableId);
    // The model holds two quotation marks here, not an empty string. That is how an addressable
    // parameter whose path is still empty differs from one that is not addressable.
    EXPECT_EQ(param->GetField(PF_LinkPath), "\"\"");
    AnswerPathClass15Instance1Attribute1();
    Click(form, F::kCreateDecodePathId);
    EXPECT_EQ(Text(form, F::kLinkPathId), "20 0F 24 01 30 01");
    // The path is six bytes long, written as six hexadecimal pairs, so the size is filled in as 6
    // without being typed. In it 20 0F is class 15, 24 01 instance 1 and 30 01 attribute 1.
    EXPECT_EQ(Text(form, F::kLinkPathSizeId), "6");
    EXPECT_NE(Written("Param1").find("|6,\"20 0F 24 01 30 01\",|"), std::string::npos) << Written("Param1");

    // The calculator: Cancel keeps, OK stores the five texts.
    script.Then([](QWidget* modal) {
        Type(modal, 1414, "9");
        // Then leaves the closing of the dialog to the lambda. Cancelling after a text was typed
        // is the point here: the 9 must not reach the parameter.
        Click(modal, IDCANCEL);
    });
    Click(form, F::kCalculateId);
    EXPECT_EQ(param->GetField(PF_ScalingMultiplier), "2");
    script.ThenEdit([](QWidget* modal) {
        Type(modal, 1414, "9");
        Type(modal, 1411, "2");
    });
    Click(form, F::kCalculateId);
    // The multiplier alone was changed: 2 became 9, while 3, 4 and 5 come back from the dialog as
    // they went in. The precision is checked through the form's own control in the next line.
    EXPECT_NE(Written("Param1").find("|9,3,4,5,|"), std::string::npos) << Written("Param1");
    EXPECT_EQ(Text(form, F::kPrecisionId), "2");
}

namespace {

// The STRINGI editor of the translations, stood in for while a test runs: it gives the value
// one English string and answers OK, or answers Cancel.
class StandInSTRINGIEditor {
public:
    // Remembers the editor in use before replacing it. The lambda holds this, so the object has to
    // stay alive, and at the same place, for as long as the factory may call it.
    explicit StandInSTRINGIEditor(bool ok) : m_saved(Factory().GetSTRINGIEditor())
    {
        Factory().SetSTRINGIEditor([this, ok](QWidget*, EDSSTRINGIData& working, const std::string& caption,
                                              const std::string& corresponding, bool) {
            captions.push_back(caption + "|" + corresponding);
            // Cancel returns false before the working value is touched, and the caller is expected
            // to store nothing.
            if (!ok)
                return false;
            // Replaces the whole value, not one language of it, so an earlier translation is gone
            // afterwards. The language eng, the codes 0xD0 and 4 and the text Speed are what the
            // tests look for in the field.
            working.SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "", "Speed", ""});
            return true;
        });
    }
    ~StandInSTRINGIEditor() { Factory().SetSTRINGIEditor(m_saved); }

    // One line for each call, with the dialog caption and the untranslated text it was given
    // joined by a bar, so a test can check both at once.
    Strings captions;

private:
    static FormFactory& Factory() { return const_cast<FormFactory&>(StandardForms()); }
    FormFactory::STRINGIEditor m_saved;
};

}  // namespace

TEST_F(ParamEntryFormTest, TheInternationalFieldsGoThroughTheSTRINGIEditor)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    ParamEntry* speed = Param(kParamN, 1);
    F* form = ShowItem<F>(speed);
    {
        // The editor of [Internationalization] opens on a copy: Cancel changes nothing, even
        // after a language was added; OK stores the value and marks the document modified.
        std::string title;
        // Queues a run that adds a German text and then presses the given button, so Cancel and OK
        // are tested with the same input. The button is captured by value because the lambda runs
        // later, when addGerman has returned; title is a reference and has to live on outside.
        const auto addGerman = [&](int button) {
            script.Then([&title, button](QWidget* editor) {
                title = FromUi(editor->windowTitle());
                Type(editor, AuxSTRINGIDlg::kLanguageId, "deu");
                Type(editor, AuxSTRINGIDlg::kStringId, "Drehzahl");
                Click(editor, AuxSTRINGIDlg::kAddId);
                Click(editor, button);
            });
        };
        addGerman(IDCANCEL);
        Click(form, F::kFirstIntlEditId);
        EXPECT_EQ(title, "Edit International Parameter Name");
        EXPECT_FALSE(Doc()->IsModified());
        // The language had already been added in the dialog, so this shows that the dialog worked
        // on a copy and not on the field itself.
        EXPECT_EQ(speed->GetField(PF_IntlParameterName), "");
        addGerman(IDOK);
        Click(form, F::kFirstIntlEditId);
        EXPECT_TRUE(Doc()->IsModified());
        EXPECT_EQ(speed->GetField(PF_IntlParameterName), "{\r\n1,\r\n{\"deu\",0xD0,4,\"Drehzahl\"}\r\n}");
        // The OK above marked the document. The flag is cleared so that the check after the next
        // Cancel tells something.
        Doc()->SetModifiedFlag(false);
    }
    {
        StandInSTRINGIEditor cancel(false);
        // The three international edit buttons follow one another: offset 0 is the name, 1 the
        // units and 2 the help string.
        Click(form, F::kFirstIntlEditId + 2);
        EXPECT_EQ(cancel.captions, Strings{"Edit International Help String|Speed help"});
        EXPECT_FALSE(Doc()->IsModified());
    }
    StandInSTRINGIEditor editor(true);
    Click(form, F::kFirstIntlEditId);
    EXPECT_EQ(editor.captions, Strings{"Edit International Parameter Name|Speed"});
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Text(form, F::kIntlNameId), "{\n1,\n{\"eng\",0xD0,4,\"Speed\"}\n}");
    EXPECT_EQ(speed->GetField(PF_IntlParameterName), "{\r\n1,\r\n{\"eng\",0xD0,4,\"Speed\"}\r\n}");
}

// A parameter read without a size adder, keyword comments or international values takes them
// through the form, and a comment read with it is edited there; the file written keeps them,
// and reading it back gives them again.
TEST_F(ParamEntryFormTest, PartsAParameterWasReadWithoutAreEditedSavedAndReadBack)
{
    // The entry is spread over several lines so that two fields have a comment of their own behind
    // them. It has no size adder, no comment at the keyword and no international values; these are
    // added through the form.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        ProxyParam5 =\n"
                         "                0,,,0x0000,\n"
                         "                0xC7,                   $ type as read\n"
                         "                2,\"P\",\"\",\"\",0,10,0,,,,,,,,,0; $ precision as read\n"),
              nullptr);
    ParamEntry* proxy = Param(kProxyParamN, 5);
    EXPECT_EQ(Written("ProxyParamSizeAdder5"), "<absent>");
    F* form = ShowItem<F>(proxy);
    Type(form, F::kSizeAdderMinimumId, "1");
    Type(form, F::kSizeAdderMaximumId, "8");
    Type(form, F::kSizeAdderDefaultId, "2");
    // A text is filled in where one is given, and nullptr leaves that side of the comment alone.
    AnswerComment(script, nullptr, "before keyword", "behind keyword");
    Click(form, F::kKeywordCommentId);
    AnswerComment(script, nullptr, "before adder", "behind adder");
    Click(form, F::kSizeAdderCommentId);
    // The comment behind the type stays as read.
    AnswerComment(script, nullptr, "before type", nullptr);
    // This control opens the comment of the Data Type field, as the comments read back below show.
    Click(form, 1109);
    {
        StandInSTRINGIEditor editor(true);
        Click(form, F::kFirstIntlEditId + 1);
    }
    EXPECT_EQ(Written("ProxyParamSizeAdder5"), "ProxyParamSizeAdder5 = 1,8,2;           $ behind adder|");
    const std::string bytes = Doc()->BuildSaveBytes();
    // Copies the values out of the entry, because the next step opens another document, and from
    // then on the helpers look there.
    const ParamEntryValues edited = *proxy;

    // Doc, Param and Written work on m_frame, so assigning it here turns all the checks that
    // follow to the file just read back.
    m_frame = OpenText(bytes, "reread.eds");
    ASSERT_NE(m_frame, nullptr);
    ParamEntry* reread = Param(kProxyParamN, 5);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->SizeAdder(), (SizeAdderValues{"1", "8", "2"}));
    EXPECT_EQ(reread->m_fieldComments[kParamKeywordSlot], (ParamFieldComments::Views{"before keyword", "behind keyword"}));
    EXPECT_EQ(reread->m_fieldComments[kSizeAdderKeywordSlot].before, "before adder");
    // Comment slots count from 0 and fields from 1, hence the - 1. The comment added in front
    // stands beside the one read from the file.
    EXPECT_EQ(reread->m_fieldComments[PF_DataType - 1], (ParamFieldComments::Views{"before type", "type as read"}));
    EXPECT_EQ(reread->m_fieldComments[PF_DecimalPrecision - 1].behind, "precision as read");
    // The checks above name single slots; this one compares the complete set, so a comment that
    // moved to a wrong field is caught too.
    EXPECT_EQ(reread->m_fieldComments, edited.m_fieldComments);
    const EDSSTRINGIData& units = reread->IntlValue(PF_IntlEngineeringUnits);
    EXPECT_EQ(units.GetLanguageCount(), 1);
    EXPECT_EQ(units.GetLangField4(1) + "|" + units.GetLangField13(1), "eng|Speed");
    // Saving the file just read gives the same bytes again, so a second round of reading and
    // writing adds or loses nothing.
    EXPECT_EQ(Doc()->BuildSaveBytes(), bytes);
}

TEST_F(ParamEntryFormTest, TheListDialogsWorkOnTheParametersListsAndTheirCaptionsNameThem)
{
    ASSERT_NE(OpenParams("[Params]\n"
                         "        ProxiedParam7 = 0,,,0x0000,0xC7,2,\"P\",\"\",\"\",0,10,0,,,,,,,,,0;\n"),
              nullptr);
    // A ProxiedParamN is used because its lists have keywords of their own: ProxiedEnum7,
    // ProxiedRanges7 and ProxiedFixed7 are expected below, in the captions and in the file.
    ParamEntry* param = Param(kProxiedParamN, 7);
    F* form = ShowItem<F>(param);
    std::string caption;
    // Ranges belong to an enumeration: without one the button says why it is disabled, rather
    // than taking ranges it would drop.
    EXPECT_FALSE(Enabled(form, F::kRangesId));
    EXPECT_EQ(FromUi(Find(form, F::kRangesId)->toolTip()),
              "Ranges belong to an enumeration: enumerate the parameter first.");

    // Cancel leaves the enumeration; OK writes it and marks the document modified.
    Doc()->SetModifiedFlag(false);
    script.Then([&](QWidget* modal) {
        caption = Text(modal, 1120);
        Type(modal, 1071, "1");
        Type(modal, 1070, "One");
        Click(modal, 1068);
        // The pair was already added to the dialog's list when Cancel is pressed, so the dialog
        // must not work directly on the parameter's enumeration.
        Click(modal, IDCANCEL);
    });
    Click(form, F::kEnumerateId);
    EXPECT_EQ(caption, "[Param] Entry - ProxiedEnum7");
    EXPECT_TRUE(param->m_enumList.empty());
    EXPECT_FALSE(Doc()->IsModified());
    script.ThenEdit([&](QWidget* modal) {
        Type(modal, 1071, "1");
        Type(modal, 1070, "One");
        Click(modal, 1068);
    });
    Click(form, F::kEnumerateId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Written("ProxiedEnum7"), "ProxiedEnum7 =|1,\"One\";");

    // With the enumeration the ranges are taken and kept.
    EXPECT_TRUE(Enabled(form, F::kRangesId));
    // The hint explains a disabled button, so it has to go as soon as the enumeration makes the
    // button usable.
    EXPECT_EQ(FromUi(Find(form, F::kRangesId)->toolTip()), "");
    script.seen.clear();
    script.ThenEdit([&](QWidget* modal) {
        caption = Text(modal, 2335);
        Type(modal, 2336, "1");
        Type(modal, 2337, "5");
        Click(modal, 2338);
    });
    Click(form, F::kRangesId);
    EXPECT_EQ(caption, "[Param] Entry - ProxiedRanges7");
    // The dialog is the one window that came up: with an enumeration present, taking ranges raises
    // no question.
    EXPECT_EQ(script.seen, Strings{"Edit Ranges"});
    EXPECT_EQ(Written("ProxiedRanges7"), "ProxiedRanges7 =|1,5;");

    // A bit string: the fixed bits.
    Choose(form, F::kDataTypeId, "BYTE");
    script.ThenEdit([&](QWidget* modal) {
        caption = Text(modal, 2014);
        // The control for a bit is the first one plus the bit number, here bit 5. Choosing it
        // without giving a value fixes it to 0, which is written as the pair 5,0.
        Click(modal, 1371 + 5);
    });
    Click(form, F::kFixedValuesId);
    EXPECT_EQ(caption, "[Param] Entry - ProxiedFixed7");
    EXPECT_EQ(Written("ProxiedFixed7"), "ProxiedFixed7 =|5,0;");
}

TEST_F(ParamEntryFormTest, TheNameRenamesTheEntryAndAnAddressableParameterKeepsAnEmptyPath)
{
    ASSERT_NE(OpenParams(kParams), nullptr);
    F* form = ShowItem<F>(Param(kParamN, 1));
    Type(form, F::kNameId, "Velocity");
    EXPECT_TRUE(Doc()->IsModified());
    // The name of the entry in the model follows the field, and the tree label is built from it,
    // so one edit has to reach the field, the entry and the tree.
    EXPECT_EQ(Param(kParamN, 1)->GetName(), "Velocity");
    QTreeWidgetItem* params = Root(*m_frame->GetTreePane(), "[Params]");
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(ChildLabels(params).front(), "Param1 - Velocity");

    Click(form, F::kAddressableId);
    EXPECT_TRUE(Enabled(form, F::kLinkPathId));
    // The quotation marks are written for the empty path. They keep the parameter addressable when
    // the file is read again.
    EXPECT_NE(Written("Param1").find("|,\"\",|"), std::string::npos) << Written("Param1");
    // Not Addressable takes the path away again.
    Click(form, F::kFirstBitId + 11);
    // Bit 11 of the Descriptor and the Addressable box exclude each other: ticking the bit,
    // written as 0x0800, unticks the box and removes the quoted empty path.
    EXPECT_FALSE(Checked(form, F::kAddressableId));
    EXPECT_NE(Written("Param1").find("|,,|0x0800,|"), std::string::npos) << Written("Param1");
}

TEST_F(ParamEntryFormTest, TheNameGoesToItsTranslationAndItsTreeLabel)
{
    const std::string text = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    // The section gives Param1 three values of the same form. Its entry has the same keyword as
    // the parameter, and that is how the two belong together.
    ASSERT_NE(OpenParams(kParams + "[Internationalization]\n        Param1 = " + text + ", " + text + ", " + text + ";\n"),
              nullptr);
    Section* intl = Doc()->FindSection(kSectionKindInternationalization);
    ASSERT_NE(intl, nullptr);
    Entry* translation = intl->FindEntryByKeyword("Param1");
    ASSERT_NE(translation, nullptr);
    F* form = ShowItem<F>(Param(kParamN, 1));
    Type(form, F::kNameId, "Velocity");
    // The pointer was taken before the edit, so this checks that the existing entry was renamed in
    // place.
    EXPECT_EQ(translation->m_strName, "Velocity");
    QTreeWidgetItem* node = Root(*m_frame->GetTreePane(), "[Internationalization]");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildLabels(node), Strings{"Param1 - Velocity"});
}

TEST_F(ParamEntryFormTest, TheConversionOutOfEnumParIsAllOrNone)
{
    // The Minimum decides the first number of a converted enumeration. Param1 has a usable 5, but
    // ProxyParam2 is a SINT with 255, which lies above the highest SINT value of 127, so one
    // parameter can be converted and the other cannot.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",5,10,5,,,,,,,,,0;\n"
                         "        ProxyParam2 = 0,,,0x0000,0xC2,1,\"B\",\"\",\"\",255,,0,,,,,,,,,0,,,;\n"
                         "[EnumPar]\n"
                         "        Param1 = \"x\",\"y\";\n"),
              nullptr);
    ASSERT_TRUE(Doc()->m_bEnumPar);
    ParamEntry* proxy = Param(kProxyParamN, 2);
    F* form = ShowItem<F>(proxy);
    EXPECT_TRUE(Shown(form, F::kEnumParCommentId));
    const std::string question =
        "TARNO|ProxyParamN and ProxiedParamN entries are only allowed in [Params], not in [EnumPar].\nParamN "
        "entries in [EnumPar] will be converted to EnumN entries in [Params]\n\nDo you want to continue?\n\n(NOTE: "
        "You should only continue if the existing enumeration is correct.\nOtherwise the converted enumeration will "
        "be incorrect as well.)";
    // Queues one run of the enumeration dialog that adds the string "a" at the value the dialog
    // proposes. That value is noted before the pair is added, so the test sees what the Minimum
    // was turned into.
    auto enumerate = [&](std::string* caption, std::string* firstValue) {
        script.ThenEdit([caption, firstValue](QWidget* modal) {
            *caption = Text(modal, 1120);
            Type(modal, 1070, "a");
            *firstValue = Text(modal, 1071);
            Click(modal, 1068);
        });
    };

    // SINT 255 opens the dialog at 255 but is no start for the conversion: nothing converted.
    std::string caption, firstValue;
    script.seen.clear();
    enumerate(&caption, &firstValue);
    // The answers are used in the order they were queued: first the dialog is completed, then the
    // question about the conversion is answered.
    script.ThenBox(QMessageBox::Yes);
    Click(form, F::kEnumerateId);
    EXPECT_EQ(caption, "[EnumPar] Entry - ProxyParam2");
    EXPECT_EQ(firstValue, "255");
    EXPECT_EQ(script.seen, (Strings{"Edit Enumeration", question,
                                    "TARNO|[EnumPar] cannot be converted to EnumN entries in [Params], as the "
                                    "Minimum Value in ProxyParam2 is invalid."}));
    // The failure of one parameter stops the whole conversion. The enumeration just made is
    // dropped too, since the document stays in its [EnumPar] form, where a proxy parameter may not
    // have one.
    EXPECT_TRUE(proxy->m_enumList.empty());
    EXPECT_TRUE(Doc()->m_bEnumPar);
    EXPECT_NE(Doc()->BuildSaveBytes().find("[EnumPar]"), std::string::npos);

    // No drops the enumeration just made.
    enumerate(&caption, &firstValue);
    script.ThenBox(QMessageBox::No);
    Click(form, F::kEnumerateId);
    EXPECT_TRUE(proxy->m_enumList.empty());
    EXPECT_TRUE(Doc()->m_bEnumPar);

    // With 0xFF the conversion goes through, for every parameter, once and for all.
    Type(form, F::kMinimumId, "0xFF");
    enumerate(&caption, &firstValue);
    script.ThenBox(QMessageBox::Yes);
    Click(form, F::kEnumerateId);
    // The hexadecimal form gives the bit pattern, and 0xFF in a signed byte is -1. The decimal 255
    // from before was taken as a number and did not fit.
    EXPECT_EQ(firstValue, "-1");
    EXPECT_FALSE(Doc()->m_bEnumPar);
    EXPECT_FALSE(Shown(form, F::kEnumParCommentId));
    const std::string bytes = Doc()->BuildSaveBytes();
    EXPECT_EQ(bytes.find("[EnumPar]"), std::string::npos);
    // Param1 was not touched in the form, yet it is converted as well. Its strings are numbered on
    // from the Minimum of 5, so "x" becomes 5 and "y" becomes 6.
    EXPECT_EQ(Written("Enum1"), "Enum1 =|5,\"x\",|6,\"y\";");
    EXPECT_EQ(Written("ProxyEnum2"), "ProxyEnum2 =|-1,\"a\";");
}

TEST_F(ParamEntryFormTest, AParameterEnumeratedTwiceAsksWhichEnumerationStays)
{
    const std::string text = "[Params]\n"
                             "        Param7 = 0,,,0x0000,0xC7,2,\"P\",\"\",\"\",0,1,0,,,,,,,,,0;\n"
                             "        Enum7 = 0,\"Off\",1,\"On\";\n"
                             "[EnumPar]\n"
                             "        Param7 = \"Low\",\"High\";\n";
    // Runs the whole load twice: once leaving the dialog with Escape, once choosing the other
    // enumeration and pressing OK.
    for (bool escape : {true, false}) {
        std::string group, radio, left;
        // The collision dialog is answered; the other windows of the load (the file format, the
        // notice before, the findings after) as usual.
        for (int i = 0; i < 4; ++i)
            script.Then([&, escape](QWidget* modal) {
                // The same handler is queued for several windows and finds the collision dialog by
                // its object name, so the test need not count how many windows come before it.
                if (modal->objectName() != QStringLiteral("EnumCollisionDlg")) {
                    ModalScript::AnswerAsUsual(modal);
                    return;
                }
                Shot(modal);
                group = FromUi(modal->findChild<QGroupBox*>(QStringLiteral("1123"))->title());
                radio = Text(modal, 1124);
                left = Text(modal, 1127);
                if (escape) {
                    // Escape is sent as a real key press to the dialog, because leaving it without
                    // a choice must also have a definite result: the enumeration from [Params]
                    // stays.
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(modal, &key);
                } else {
                    Click(modal, 1125);
                    Click(modal, IDOK);
                }
            });
        script.seen.clear();
        ASSERT_NE(OpenParams(text), nullptr);
        // Stops the test before the list is indexed with 1 and 2, should fewer windows have
        // appeared.
        ASSERT_GE(script.seen.size(), 3u);
        EXPECT_EQ(script.seen[1], "TARNO|In this EDS there are both enumeration in [EnumPar] and enumeration in "
                                  "[Params].\n\nParamN entries in [EnumPar] will be converted to EnumN entries in "
                                  "[Params]");
        EXPECT_EQ(script.seen[2], "Enumeration Collision");
        EXPECT_EQ(group, "Enumeration for Param7");
        EXPECT_EQ(radio, "Enum7");
        EXPECT_EQ(left, "0, \"Off\",\n1, \"On\";");
        // The strings from [EnumPar] carry no numbers. They are counted from the Minimum of 0, so
        // "Low" becomes 0 and "High" becomes 1.
        EXPECT_EQ(Written("Enum7"), escape ? "Enum7 =|0,\"Off\",|1,\"On\";" : "Enum7 =|0,\"Low\",|1,\"High\";");
        // Clears the flag before the window is closed, so the document counts as unchanged and the
        // second round starts without it.
        Doc()->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
}

TEST_F(ParamEntryFormTest, AProxyParametersModuleFieldsAndItsSizeAdderComments)
{
    // The Link Path is Module but has a size of 2 in front of it. The four scaling factors are
    // Module too, while the links are left empty, so the two groups can be told apart.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        ProxyParam12 = 0,2,Module,0x0000,0xC7,2,\"P\",\"\",\"\",0,10,0,"
                         "Module,Module,Module,Module,,,,,0,,,;\n"
                         "        ProxyParamSizeAdder12 = 1,2,1;\n"),
              nullptr);
    ParamEntry* proxy = Param(kProxyParamN, 12);
    proxy->m_fieldComments.Edit(kSizeAdderKeywordSlot).before = "adder";
    F* form = ShowItem<F>(proxy);
    // A Module Link Path keeps its size editable; four Module factors leave no factor chosen.
    EXPECT_TRUE(Enabled(form, F::kLinkPathSizeId));
    EXPECT_EQ(Text(form, F::kLinkPathSizeId), "2");
    EXPECT_FALSE(Enabled(form, F::kScalingId));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Checked(form, F::kFirstScalingRadioId + i)) << i;
        EXPECT_FALSE(Enabled(form, F::kFirstScalingRadioId + i)) << i;
    }
    // The links are plain fields here and stay usable with the first one chosen, although the
    // factors beside them are all module-defined.
    EXPECT_TRUE(Enabled(form, F::kLinkId));
    EXPECT_TRUE(Checked(form, F::kFirstLinkRadioId));

    // The size adder's Comment button names its keyword.
    std::string label;
    // Both texts are nullptr, so this run changes no comment and just reads the label of the
    // dialog.
    AnswerComment(script, &label, nullptr, nullptr);
    Click(form, F::kSizeAdderCommentId);
    EXPECT_EQ(label, "ProxyParamSizeAdder12 = ...,...,...;");
    // Emptying its three texts takes the button and its comments away.
    Type(form, F::kSizeAdderMinimumId, "");
    Type(form, F::kSizeAdderMaximumId, " ");
    // The Default of 1 is still there, so the size adder exists and keeps its comment. The Maximum
    // holds a single blank, which counts as empty once the last text is gone.
    EXPECT_TRUE(Enabled(form, F::kSizeAdderCommentId));
    Type(form, F::kSizeAdderDefaultId, "");
    EXPECT_FALSE(Enabled(form, F::kSizeAdderCommentId));
    EXPECT_EQ(proxy->m_fieldComments[kSizeAdderKeywordSlot].before, "");
    EXPECT_EQ(Written("ProxyParamSizeAdder12"), "<absent>");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(ParamEntryFormTest, EachFormTakesOnlyTheItemsItIsFor)
{
    // The parameters of the different kinds share the number 1 on purpose: an item is found by
    // kind and number together, and a form that looked at the number alone would accept the wrong
    // one.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,10,0,,,,,,,,,0;\n"
                         "        ProxyParam1 = 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,10,0,,,,,,,,,0,,,;\n"
                         "        ProxiedParam1 = 0,,,0x0000,0xC7,2,\"C\",\"\",\"\",0,10,0,,,,,,,,,0;\n"
                         "        ConstructedParam1 = \"\",0x0010,1,10;\n"
                         "        ProxyConstructedParam1 = \"\",0x0010,1,10;\n"
                         "        ProxiedConstructedParam1 = \"\",0x0010,1,10;\n"
                         "        1_Vendor = 5;\n"),
              nullptr);
    // The forms are created directly on the document, outside the window, so each can be asked
    // about an item that the window would hand to another form.
    ParamEntryForm parameters(*Doc(), nullptr);
    ConstructedParamEntryForm constructed(*Doc(), nullptr);
    ParamSectionForm section(*Doc(), nullptr);
    struct Case {
        EDSItem* item;
        bool parameter, constructedParameter, params;
    };
    // The vendor entry and the [File] section are refused by all three forms. Params() is the
    // section itself and not one of its entries.
    const Case cases[] = {
        {Item(kParamN, 1), true, false, false},
        {Item(kProxyParamN, 1), true, false, false},
        {Item(kProxiedParamN, 1), true, false, false},
        {Item(kConstructedN, 1), false, true, false},
        {Item(kProxyConstructedN, 1), false, true, false},
        {Item(EntryKindValue(EK_ProxiedConstructedParam), 1), false, true, false},
        {Params()->FindEntryByKeyword("1_Vendor"), false, false, false},
        {Params(), false, false, true},
        {Doc()->FindSection(kSectionKindFile, 0), false, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr);
        // A section has no keyword, and the cast to Entry holds for entries alone, so the section
        // has to be sorted out first.
        const std::string name = c.item->IsSection() ? "a section" : static_cast<Entry*>(c.item)->GetKeyword();
        EXPECT_EQ(parameters.ShowItem(c.item), c.parameter) << name;
        EXPECT_EQ(constructed.ShowItem(c.item), c.constructedParameter) << name;
        EXPECT_EQ(section.ShowItem(c.item), c.params) << name;
    }
    // Refusing or showing an item is no edit, so the document is still unmodified after the whole
    // table.
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(ParamEntryFormTest, TheEnumParStateIsTheFormsOwnDocuments)
{
    // A file in [EnumPar] form, then one without, which becomes the active one.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,10,0,,,,,,,,,0;\n"
                         "[EnumPar]\n"
                         "        Param1 = \"x\",\"y\";\n",
                         "old.eds"),
              nullptr);
    CChildFrame* old = m_frame;
    ASSERT_NE(OpenParams(kParams, "new.eds"), nullptr);
    CChildFrame* current = m_frame;
    // Points the helpers back at the first document while the second one stays the active window.
    // A form that asked the active document about [EnumPar] would get the wrong answer here.
    m_frame = old;
    F* form = ShowItem<F>(Param(kParamN, 1));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form, F::kEnumParCommentId));
    std::string caption;
    script.seen.clear();
    script.Then([&](QWidget* modal) {
        caption = Text(modal, 1120);
        Click(modal, IDCANCEL);
    });
    Click(form, F::kEnumerateId);
    // Cancel ends the matter in the dialog. The question about converting [EnumPar] must not
    // follow, since there is no new enumeration to convert for.
    EXPECT_EQ(script.seen, Strings{"Edit Enumeration"});
    EXPECT_EQ(caption, "[EnumPar] Entry - Param1");
    m_frame = current;
    form = ShowItem<F>(Param(kParamN, 1));
    EXPECT_FALSE(Shown(form, F::kEnumParCommentId));
}

TEST_F(ParamEntryFormTest, AfterTheShownEntryIsDeletedTheFormsOfOthersAreWhole)
{
    // Copy a parameter, paste it, delete the copy as the Delete key does: the form let go of the
    // deleted entry, and the next parameter it shows has every control enabled again.
    ASSERT_NE(OpenParams(kParams), nullptr);
    // Selects through the tree, as a user does, so that the window itself changes the form and the
    // commands find the selected item.
    auto select = [&](EDSItem* item) { m_frame->GetTreePane()->setCurrentItem(CBrowseView::NodeOf(*item)); };
    select(Param(kParamN, 1));
    app.OnCommand(CommandId::CopyItem);
    app.OnCommand(CommandId::PasteItem);
    // The copy gets the first free number of its own kind: Param1 and Param2 are taken, while
    // ProxyParam3 is of another kind and does not occupy 3.
    ParamEntry* copy = Param(kParamN, 3);
    ASSERT_NE(copy, nullptr);
    select(copy);
    // The form has to be showing the copy when it is deleted; otherwise the rest would pass
    // without having tried anything.
    ASSERT_EQ(m_frame->GetFormItem(), copy);
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(CommandId::DeleteItem);
    // A precondition for the loop below: the entry the form had shown is really gone from the
    // document.
    ASSERT_EQ(Param(kParamN, 3), nullptr);
    Settle();
    // The remaining parameters are shown one after the other, because controls that stayed
    // disabled from the deleted entry would show up here.
    for (ParamEntry* other : {Param(kParamN, 1), Param(kParamN, 2)}) {
        F* form = ShowItem<F>(other);
        ASSERT_NE(form, nullptr);
        for (int id : {F::kCaptionId, F::kReservedId, F::kKeywordCommentId, F::kNameId, F::kDataTypeId})
            EXPECT_TRUE(Enabled(form, id)) << other->GetKeyword() << " control " << id;
    }
}

TEST_F(ParamEntryFormTest, StringsShowAsTypedAndTheFileKeepsItsEscapes)
{
    // Typed as 5" and saved as 5\": reopened, the form shows 5" again.
    ASSERT_NE(OpenParams("[Params]\n"
                         "        Param1 = 0,,,0x0000,0xC7,2,\"5\\\"\",\"in \\\"\",\"say \\\"hi\\\"\",0,10,0,,,,,,,,,0;\n"),
              nullptr);
    // Kept as the yardstick for the next edit: it holds the escapes exactly as the document writes
    // them before the form is used.
    const std::string written = Written("Param1");
    F* form = ShowItem<F>(Param(kParamN, 1));
    EXPECT_EQ(Text(form, F::kNameId), "5\"");
    EXPECT_EQ(Text(form, F::kUnitsId), "in \"");
    EXPECT_EQ(Text(form, F::kHelpId), "say \"hi\"");
    // Another field edited: the strings are written as they were.
    Type(form, F::kDefaultId, "1");
    // The expected text is the old one with the Default changed from 0 to 1. The form shows the
    // strings without backslashes, so storing its shown text back unasked would lose the escapes
    // here.
    EXPECT_EQ(Written("Param1"), ReplaceAll(written, "10,0,", "10,1,"));
    // The name typed anew is written with its escape.
    Type(form, F::kNameId, "6\"");
    // The user typed 6" without a backslash. The escape is added on the way into the file, where a
    // bare quotation mark would end the string too early.
    EXPECT_NE(Written("Param1").find("\"6\\\"\""), std::string::npos) << Written("Param1");

    // The other forms show their strings the same way.
    CChildFrame* frame = OpenText(kTestFile + "[Device]\n"
                                              "        VendCode = 1;\n"
                                              "        VendName = \"A \\\"B\\\" C\";\n"
                                              "        ProdType = 12;\n"
                                              "        ProdTypeStr = \"Communications Adapter\";\n"
                                              "        ProdCode = 2;\n"
                                              "        MajRev = 1;\n"
                                              "        MinRev = 3;\n"
                                              "        ProdName = \"5\\\"\";\n",
                                  "device.eds");
    ASSERT_NE(frame, nullptr);
    // This document is held in a local frame and not in m_frame, so the form is opened through
    // FormDriver directly instead of through the helpers of the fixture.
    QWidget* device = FormDriver::Show(frame, frame->GetDocument()->FindSection(kSectionKindDevice, 0));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(Text(device, DeviceForm::kVendNameId), "A \"B\" C");
    EXPECT_EQ(Text(device, DeviceForm::kProdNameId), "5\"");
}
