/*
 * Joins the object class rows of [Ethernet Link Class] with a list panel for the interface
 * entries. The panel does the listing and reaches the form through the hooks given in the
 * constructor: which section is shown, which entries belong, their text and order, and how to note
 * an edit or reload.
 */
#include "sections/ethernetip/ui/EthernetLinkForm.h"

#include "ui/TreeChildOrder.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"
#include "sections/ethernetip/InterfaceTypeNames.h"

#include <QTableWidget>

namespace {

const EntryListLayout kInterfaceList = {
    .listId = EthernetLinkForm::kInterfaceListId,
    .addId = EthernetLinkForm::kAddInterfaceId,
    .deleteId = EthernetLinkForm::kDeleteInterfaceId,
    .label = "Interface List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 100,
    .dataColumn = "Label/Type",
    .dataWidth = 250,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Interface Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
};

// What is listed is decided by exclusion: an entry of any other kind is shown too, with an empty
// text if InterfaceText does not know its type.
bool IsInterface(const Entry& entry)
{
    return !entry.IsVendorSpecific() && entry.GetEntryKindValue() != EntryKindValue(EK_KeywordEntry);
}

}  // namespace

EthernetLinkForm::EthernetLinkForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindEthernetLink}), parent),
      m_interfaces(*this, kInterfaceList,
                   {.section = [this]() -> Section* { return ShownItem(); },
                    .lists = IsInterface,
                    .dataText = InterfaceText,
                    .before =
                        [order = TreeChildOrder(kSectionKindEthernetLink)](const Entry& a, const Entry& b) {
                            // The comparison of the tree's children takes pointers; this adapts it
                            // to references, so list and tree sort by the same rule.
                            return order(&a, &b);
                        },
                    .noteEdit = [this] { NoteEdit(); },
                    .reload = [this] { ReloadControls(); }})
{
    setObjectName(QStringLiteral("EthernetLinkForm"));
    std::vector<Row> rows = {HeadingRow("[Ethernet Link Class] Section", kSectionCommentId, "[Ethernet Link Class]")};
    for (Row& value : ValueRows())
        rows.push_back(std::move(value));
    ClassPage page = BeginClassPage(rows);
    // The panel is laid between BeginClassPage and EndClassPage, as it needs the grid and the
    // place reached by the rows.
    m_interfaces.Lay(page.grid, page.page, page.laid);
    m_interfaces.List()->setMinimumHeight(120);
    EndClassPage(page);
}

std::string EthernetLinkForm::InterfaceText(const Entry& entry)
{
    if (const auto* label = dynamic_cast<const InterfaceLabelEntry*>(&entry))
        return label->m_strLabel;
    // A type is stored as a number, so 2 is listed as "2 - Twisted-pair".
    if (const auto* type = dynamic_cast<const InterfaceTypeEntry*>(&entry))
        return InterfaceTypeNames::ListText(type->m_nType);
    return {};
}

void EthernetLinkForm::LoadControls()
{
    m_interfaces.Fill(ShownItem());
    CObjectClassGenericForm::LoadControls();
}

void EthernetLinkForm::ForgetItem(EDSItem* item)
{
    // Passes the item on to the panel, which was filled from the shown section and must not go on
    // using an item that is to be forgotten.
    m_interfaces.Forget(item);
}
