// The entry forms of [Modbus Mapper] and [SymbolicTranslation]: the references they offer and
// store, the path editor of their path fields, and the values they keep while only shown.

#include "sections/misc/ui/MiscFormFixture.h"

#include "document/ItemCommands.h"
#include "editors/ui/AuxPathDlg.h"
#include "sections/misc/ModMapperEntry.h"
#include "sections/misc/SymbolicEntry.h"
#include "sections/misc/ui/ModMapperEntryForm.h"
#include "sections/misc/ui/SymbolicEntryForm.h"

using namespace FormDriver;

namespace {

// Drives the two entry forms through their controls and compares three views of the data: what the
// form shows, what the entry object holds and, for the mapper, the section text as written. Each
// test builds its own document by joining the shared parameters and assembly with one section of
// entries, so the reference lists have known contents. Where a test checks that mere showing
// changes nothing, that check comes before the first edit, since later steps alter the same
// entries. The steps then build on each other: a value typed or chosen in one is the starting
// state of the next.
const std::string kParams = "[Params]\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"\",\"\",0,100,5;\n"
                            "        Param2 = 0,,,0x0000,0xC7,2,\"Torque\",\"\",\"\",0,100,5;\n"
                            "[Assembly]\n"
                            "        Assem1 = \"In\", \"\", , 0, , , 16, Param1;\n";

// A word order of 2 no radio button shows.
const std::string kMapper = "[Modbus Mapper]\n"
                            "        ModbusMapper1 = Param2, 2, \"20 04 24 01\", 0, 2, ;\n";

// A translation stored in another letter case, and a typed one.
const std::string kSymbols = "[SymbolicTranslation]\n"
                             "        Symbolic1 = \"91 04 53 70 65 65\", param1;\n"
                             "        Symbolic2 = \"20 04 24 01\", \"20 04 24 01\";\n";

class MiscEntryFormsTest : public MiscFormFixture {};

}  // namespace

// Starts from byte order 0 and word order 2, then edits one control at a time and reads the entry
// after each edit, so a control that writes to another's field is noticed.
TEST_F(MiscEntryFormsTest, ModbusMapperReferenceOrdersAndLinkPath)
{
    using F = ModMapperEntryForm;
    ASSERT_NE(OpenSections(kParams + kMapper), nullptr);
    auto* entry = dynamic_cast<ModMapperEntry*>(EntryOf(kSectionKindModbusMapper, "ModbusMapper1"));
    ASSERT_NE(entry, nullptr);
    ExpectShowingChangesNothing(m_frame, {entry});

    F* form = ShowForm<F>(entry);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, F::kCaptionId), "[Modbus Mapper] Entry - ModbusMapper1");
    // This list offers bare keywords after a blank row, unlike the translation list of the other
    // form, which adds each name.
    EXPECT_EQ(Items(form, F::kReferenceId), (Strings{"", "Assem1", "Param1", "Param2"}));
    EXPECT_EQ(Text(form, F::kReferenceId), "Param2");
    // Byte order 0 checks the low-first button, while word order 2 must leave both word buttons
    // clear rather than fall back to one of them.
    EXPECT_TRUE(Checked(form, F::kByteLowFirstId));
    EXPECT_FALSE(Checked(form, F::kWordLowFirstId));
    EXPECT_FALSE(Checked(form, F::kWordHighFirstId));

    // A radio button is an edit; the order it does not touch stays.
    Click(form, F::kByteHighFirstId);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(entry->m_nByteOrder, 1u);
    EXPECT_EQ(entry->m_nWordOrder, 2u);
    EXPECT_FALSE(Checked(form, F::kByteLowFirstId));

    Choose(form, F::kReferenceId, "Assem1");
    EXPECT_EQ(entry->m_strReference, "Assem1");
    Choose(form, F::kReferenceId, "");
    EXPECT_EQ(entry->m_strReference, "");
    // Param9 is in neither section of the document, yet a typed reference is stored as it stands.
    Type(form, F::kReferenceId, "Param9");
    EXPECT_EQ(entry->m_strReference, "Param9");

    // Symbolic bytes do not decode as a link path: nothing changes.
    Type(form, F::kLinkPathId, "91 02 41 42");
    Click(form, F::kDecodeId);
    // Typing has already stored the path, so the failed decode must leave those typed bytes in the
    // entry.
    EXPECT_EQ(script.seen.back(), "TARNO|Link Path is invalid and/or cannot be decoded by this version of TARNO.");
    EXPECT_EQ(entry->m_strLinkPath, "91 02 41 42");
    Type(form, F::kLinkPathId, "20 04 24 01");
    // The callback fills in the modal path editor while the click is still running. Attribute 3
    // adds "30 03" to the four bytes typed, so the size becomes 6.
    ClickEditing(script, form, F::kDecodeId, [](QWidget* modal) { Type(modal, AuxPathDlg::kAttributeId, "3"); });
    EXPECT_EQ(entry->m_strLinkPath, "20 04 24 01 30 03");
    EXPECT_EQ(Text(form, F::kLinkPathSizeId), "6");
    EXPECT_EQ(Written("[Modbus Mapper]"),
              "[Modbus Mapper]|ModbusMapper1 =|Param9,|6,|\"20 04 24 01 30 03\",|1,1,;");
}

TEST_F(MiscEntryFormsTest, SymbolicTranslationIsChosenOrTyped)
{
    using F = SymbolicEntryForm;
    ASSERT_NE(OpenSections(kParams + kSymbols), nullptr);
    auto* entry = dynamic_cast<SymbolicEntry*>(EntryOf(kSectionKindSymbolicTranslation, "Symbolic1"));
    auto* typed = dynamic_cast<SymbolicEntry*>(EntryOf(kSectionKindSymbolicTranslation, "Symbolic2"));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(typed, nullptr);
    ExpectShowingChangesNothing(m_frame, {entry, typed});

    F* form = ShowForm<F>(entry);
    ASSERT_NE(form, nullptr);
    // Rows read as keyword, dash and name, with "<None>" standing for an empty translation.
    EXPECT_EQ(Items(form, F::kTranslationId), (Strings{"<None>", "Assem1 - In", "Param1 - Speed", "Param2 - Torque"}));
    EXPECT_EQ(Text(form, F::kTranslationId), "Param1 - Speed");
    // The form matches "param1" to Param1 regardless of case, but showing it must not rewrite the
    // stored spelling.
    EXPECT_EQ(entry->m_strTranslation, "param1");

    struct Case {
        const char* typed;
        const char* stored;
    };
    // Typed text that matches a keyword takes the document's spelling, as assem1 becomes Assem1;
    // an unknown keyword, a path or an empty text is stored as typed.
    for (const Case& c : {Case{"param1", "Param1"}, Case{"Param7", "Param7"}, Case{"20 04 24 01", "20 04 24 01"},
                          Case{"", ""}, Case{"assem1", "Assem1"}}) {
        Type(form, F::kTranslationId, c.typed);
        EXPECT_EQ(entry->m_strTranslation, c.stored) << c.typed;
    }
    EXPECT_TRUE(Doc()->IsModified());
    // Only the keyword part of the chosen row is stored, without the name.
    Choose(form, F::kTranslationId, "Param2 - Torque");
    EXPECT_EQ(entry->m_strTranslation, "Param2");
    Choose(form, F::kTranslationId, "<None>");
    EXPECT_EQ(entry->m_strTranslation, "");

    // A typed translation is shown as typed.
    form = ShowForm<F>(typed);
    EXPECT_EQ(Text(form, F::kTranslationId), "20 04 24 01");
    // Logical segments are no symbolic definition.
    Click(form, F::kDecodeId);
    EXPECT_EQ(script.seen.back(),
              "TARNO|Symbolic Definition is invalid and/or cannot be decoded by this version of TARNO.");
    EXPECT_EQ(typed->m_strSymbolicDefinition, "20 04 24 01");
}

TEST_F(MiscEntryFormsTest, ParametersComeAndGoFromTheTranslationList)
{
    using F = SymbolicEntryForm;
    ASSERT_NE(OpenSections(kParams + kSymbols), nullptr);
    auto* entry = EntryOf(kSectionKindSymbolicTranslation, "Symbolic1");
    F* form = ShowForm<F>(entry);
    ASSERT_NE(form, nullptr);
    Section* params = SectionOf(kSectionKindParams);
    // The form is not shown again before its list is read, so the removal itself has to refresh
    // the open form, even though this entry still refers to the deleted parameter.
    ASSERT_TRUE(m_frame->GetItemCommands().RemoveItem(params, params->FindEntryByKeyword("Param1")));
    EXPECT_EQ(Items(form, F::kTranslationId), (Strings{"<None>", "Assem1 - In", "Param2 - Torque"}));

    // An entry added to [Params] is offered at the next show.
    const EntryId param5{5, EntryKindValue(EK_Normal)};
    // This adds to the section directly instead of through the item commands, hence the new show
    // before the list is read.
    ASSERT_NE(params->AddEntry(nullptr, &param5), nullptr);
    form = ShowForm<F>(entry);
    const Strings items = Items(form, F::kTranslationId);
    // Stops the test before items[3] could be read out of range; the four rows are "<None>",
    // Assem1, Param2 and the new Param5.
    ASSERT_EQ(items.size(), 4u);
    // Nine characters cover "Param5" and the separator, leaving the new entry's default name out
    // of the check.
    EXPECT_EQ(items[3].substr(0, 9), "Param5 - ");
}
