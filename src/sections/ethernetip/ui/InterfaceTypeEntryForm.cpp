/*
 * Offers the type of an InterfaceTypeN as a choice list in which the index of an item is the
 * stored number. TypeItems makes the texts once and hands out pointers to them, TypeRows puts them
 * into the row of the choice, and the constructor lays out rows and title. The getter and setter
 * of the row carry the number between entry and list.
 */
#include "sections/ethernetip/ui/InterfaceTypeEntryForm.h"

#include "sections/ethernetip/InterfaceTypeNames.h"
#include "sections/ethernetip/ui/EntryFormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The 256 items of the type list, made once.
const std::vector<const char*>& TypeItems()
{
    // These strings own the characters the pointer list below refers to, so they are static too:
    // with a local vector the pointers would dangle. The vector is complete before a pointer is
    // taken, as growing it could move the strings.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> items;
        for (int type = 0; type < InterfaceTypeNames::kTypeCount; ++type)
            items.push_back(InterfaceTypeNames::TypeItemText(type));
        return items;
    }();
    static const std::vector<const char*> items = [] {
        std::vector<const char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
        return pointers;
    }();
    return items;
}

std::vector<FieldRow<InterfaceTypeEntry>> TypeRows()
{
    return {
        EntryFormParts::KeywordCommentRow<InterfaceTypeEntry>(InterfaceTypeEntryForm::kKeywordCommentId, &InterfaceTypeEntry::m_keywordComments),
        // The index of an item is its type; a type the list does not hold chooses none.
        {.label = "Interface Type",
         .kind = FieldKind::Choice,
         .id = InterfaceTypeEntryForm::kTypeId,
         .commentId = InterfaceTypeEntryForm::kValueCommentId,
         .choice = {[](const InterfaceTypeEntry& entry) {
                        // Compared before the cast to int: 255 chooses the last item, 256 gives
                        // -1, and the number in the entry stays as it was.
                        return entry.m_nType < static_cast<uint32_t>(InterfaceTypeNames::kTypeCount)
                                   ? static_cast<int>(entry.m_nType)
                                   : -1;
                    },
                    [](InterfaceTypeEntry& entry, int index) {
                        // An index of -1 means that nothing is chosen, so a stored number outside
                        // the list is not overwritten.
                        if (index >= 0)
                            entry.m_nType = static_cast<uint32_t>(index);
                    }},
         .comments = Bind::Comments(&InterfaceTypeEntry::m_valueComments, "...;"),
         .items = TypeItems(),
         // The longest type needs more than the width beside the label.
         .controlBelow = true},
    };
}

}  // namespace

InterfaceTypeEntryForm::InterfaceTypeEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindEthernetLink, {EK_InterfaceType}), parent)
{
    setObjectName(QStringLiteral("InterfaceTypeEntryForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, TypeRows());
    m_title = EntryFormParts::AddTitle(grid, this, kTitleId);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void InterfaceTypeEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("Ethernet Link Class", EditedItem()));
}
