// The assembly and connection forms on the real files of the corpus: showing every item of
// [Assembly], the connection manager sections and [Connection Configuration] leaves each file
// unmodified and written byte for byte as before, and an edit made through the forms changes
// exactly the lines it edits.

#include "sections/connection/ui/ConnectionFormFixture.h"

#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/connection/ui/ConnEntryForm2.h"

#include <QComboBox>
#include <QTreeWidget>

using namespace FormDriver;

namespace {

// Drives the assembly and connection forms over real EDS files and compares the document before
// and after. One test shows the items of the relevant sections and expects no change; the other
// types one value into each of two forms and expects just those two lines to differ in the saved
// bytes. Both work on the window kept in m_frame and reach the data through its document.
class AssemblyConnectionCorpusTest : public ConnectionFormFixture {};

}  // namespace

TEST_F(AssemblyConnectionCorpusTest, ShowingEveryAssemblyAndConnectionItemChangesNoFile)
{
    // Counts only files that had something to show, for the check after the loop.
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        m_frame = Open(CorpusFile(path.filename().string().c_str()));
        if (!m_frame)
            continue;
        CTARNODoc* doc = m_frame->GetDocument();
        // Plain pointers into the open document, valid only until its window is closed; the list
        // is therefore built anew for each file.
        std::vector<EDSItem*> items;
        for (const auto& section : doc->m_sections) {
            const int kind = section->GetSectionKind();
            if (kind != kSectionKindAssembly && kind != kSectionKindConnectionManager &&
                kind != kSectionKindConnectionConfiguration)
                continue;
            // The section is an item of its own; of its entries, the keyword entry and
            // vendor-specific ones are left out.
            items.push_back(section.get());
            for (const auto& entry : section->m_entries)
                if (entry.get() != section->m_pClassEntry && !entry->IsVendorSpecific())
                    items.push_back(entry.get());
        }
        if (!items.empty()) {
            ++files;
            ExpectShowingChangesNothing(m_frame, items);
        }
        // Cleared before the close, so that the document counts as unmodified when its window
        // goes.
        doc->SetModifiedFlag(false);
        m_frame->parentWidget()->close();
        Settle();
    }
    // Files that do not open are skipped, so without this minimum the test would pass having shown
    // nothing.
    EXPECT_GE(files, 5);
}

TEST_F(AssemblyConnectionCorpusTest, AnEditThroughTheFormsChangesOnlyItsLines)
{
    m_frame = Open(CorpusFile("SerafinTech__node-st-eds-parse__GS4_CM_ENETIP_Rev4_5.eds"));
    ASSERT_NE(m_frame, nullptr);
    CTARNODoc* doc = m_frame->GetDocument();
    // Taken after loading, so layout changes made by saving alone do not count as edits.
    const std::string before = doc->BuildSaveBytes();
    Section* assembly = doc->FindSection(kSectionKindAssembly, 0);
    auto* assem = Show<AssemEntryForm>(m_frame, assembly->FindEntryByKeyword("Assem100"));
    ASSERT_NE(assem, nullptr);
    Type(assem, AssemEntryForm::kNameId, "Commands to the GS4");
    auto* connection = Show<ConnEntryForm2>(m_frame, Connection("Connection2"));
    ASSERT_NE(connection, nullptr);
    auto* tree = Find<QTreeWidget>(connection, ConnEntryForm2::kPropertiesId);
    // The current tree item decides which value the edit field changes; this one is the O->T size,
    // the second field of its line.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    Type(connection, ConnEntryForm2::kValueId, "4");
    EXPECT_TRUE(doc->IsModified());
    // The comments behind both lines must stay at column 40: the name takes 22 characters from
    // column 16 and gets two blanks, the slot line takes 4 and gets twenty.
    EXPECT_EQ(ChangedLines(before, doc->BuildSaveBytes()),
              (std::vector<std::string>{"                \"Commands to the GS4\",  $ Output Assembly Instance",
                                        "                ,4,,                    $ O->T RPI, size, format"}));
}
