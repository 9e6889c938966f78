/*
 * Puts the port list below the class keyword rows that the base form supplies. The list panel
 * reaches the document through the callbacks given in the constructor: they fetch the shown
 * section, choose and order its entries, supply the column texts and decide on a deletion.
 * LoadControls loads the base's controls, then fills the list from the same shown section.
 */
#include "sections/ports/ui/PortSecForm.h"

#include "model/Host.h"
#include "model/TextUtil.h"
#include "sections/ports/PortEntry.h"

#include <QTableWidget>

namespace {

const EntryListLayout kPortList = {
    .listId = PortSecForm::kPortListId,
    .addId = PortSecForm::kAddId,
    .deleteId = PortSecForm::kDeleteId,
    .label = "Port List",
    .keywordColumn = "Port Entry Name",
    .keywordWidth = 100,
    .dataColumn = "Port Name",
    .dataWidth = 150,
    .moreColumns = {{"Port Type", 130}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Port Entry",
    .syncTranslations = true,
};

// Null for a vendor specific entry and for one of another class. The lists callback filters with
// this, so dataText and moreTexts dereference the result unchecked and may be called for listed
// entries only.
const PortEntry* PortOf(const Entry& entry)
{
    return entry.IsVendorSpecific() ? nullptr : dynamic_cast<const PortEntry*>(&entry);
}

}  // namespace

PortSecForm::PortSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindPort}), parent),
      m_ports(*this, kPortList,
              {.section = [this]() -> Section* { return ShownItem(); },
               .lists = [](const Entry& entry) { return PortOf(entry) != nullptr; },
               .dataText = [](const Entry& entry) { return PortOf(entry)->m_strPortName; },
               .moreTexts = [](const Entry& entry) { return std::vector<std::string>{PortOf(entry)->m_strPortType}; },
               .before = [](const Entry& a, const Entry& b) { return a.m_nNumber < b.m_nNumber; },
               .confirmDelete = [this](Section&, Entry& entry) { return ConfirmDelete(entry); },
               .noteEdit = [this] { NoteEdit(); },
               .reload = [this] { ReloadControls(); }})
{
    setObjectName(QStringLiteral("PortSecForm"));
    std::vector<Row> rows = {HeadingRow("[Port] Section", kSectionCommentId, "[Port]")};
    // The values are stored trimmed; a keyword without value is not written, nor its comments.
    for (Row& value : ValueRows()) {
        // The original setter is copied out first; a lambda that went through value.text.set would
        // call itself.
        const auto set = value.text.set;
        value.text.set = [set](ObjectClassEntry& entry, const std::string& text) { set(entry, Trim(text)); };
        value.optional = true;
        rows.push_back(std::move(value));
    }
    ClassPage page = BeginClassPage(rows);
    m_ports.Lay(page.grid, page.page, page.laid);
    m_ports.List()->setMinimumHeight(m_ports.List()->fontMetrics().lineSpacing() * 9);
    EndClassPage(page);
}

void PortSecForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    m_ports.Fill(ShownItem());
}

bool PortSecForm::ConfirmDelete(Entry& entry)
{
    // The order matters: a No to the question or the references stops the chain before the
    // connection manager is touched.
    return m_ports.AskDelete() && m_ports.AgreeToReferences(entry) && Services().RemovePortConnectionManager(entry);
}
