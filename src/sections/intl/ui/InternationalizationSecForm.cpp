/*
 * Lists the translations of the section and offers, in a choice box, items that can be translated
 * next. LoadControls fills m_choices and the box together, and AddEntry turns the chosen row back
 * into an element of m_choices to create the translation. Row 0 of the box is "<None>", so row i +
 * 1 must go on matching m_choices[i]; ForgetItem keeps to this when an item goes away. Deleting
 * runs through the base class, with a step added here for selection blocks.
 */
#include "sections/intl/ui/InternationalizationSecForm.h"

#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "sections/intl/IntlItemTexts.h"
#include "sections/intl/InternationalizationEntry.h"
#include "model/TextUtil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Form = InternationalizationSecForm;

const FieldRow<InternationalizationSection> kRows[] = {
    {.label = "[Internationalization] Section",
     .kind = FieldKind::Heading,
     .commentId = Form::kCommentId,
     .comments = Bind::Comments(&InternationalizationSection::m_CommentBefore,
                                &InternationalizationSection::m_CommentBehind, "[Internationalization]")},
    {.label = "Entry Keywords",
     .kind = FieldKind::Custom,
     .id = Form::kChoicesId,
     .make = [](QWidget* parent) -> QWidget* {
         // The item chosen for the next Add: an undo of the Add shows it chosen again.
         auto* list = new QComboBox(parent);
         list->setProperty("keepsChoice", true);
         return list;
     }},
};

const EntryListLayout kList = {
    .listId = Form::kListId,
    .addId = Form::kAddId,
    .deleteId = Form::kDeleteId,
    .label = "Entry List",
    .keywordWidth = 120,
    .dataColumn = "Description",
    .dataWidth = 250,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Internationalization Entry",
};

constexpr const char* kNone = "<None>";

}  // namespace

InternationalizationSecForm::InternationalizationSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindInternationalization}), kList, parent)
{
    setObjectName(QStringLiteral("InternationalizationSecForm"));
    auto* grid = new QGridLayout;
    AddEntryList(grid, this, AddRows(grid, this, kRows));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}

QComboBox* InternationalizationSecForm::Choices() const
{
    return Control<QComboBox>(kChoicesId);
}

std::string InternationalizationSecForm::KeywordText(const Entry& entry) const
{
    // An entry with number 0 is listed by its stem alone, without a number.
    return entry.m_nNumber == 0 ? entry.m_strKeywordStem : entry.GetKeyword();
}

// Finds the first translation whose enumeration keyword equals the given one, ignoring case. Gives
// null for an empty keyword, for no section and for no match; the occurrence is not used.
const Entry* InternationalizationSecForm::RowHolderOf(std::string_view keyword, int) const
{
    const InternationalizationSection* section = ShownItem();
    if (!section || keyword.empty())
        return nullptr;
    for (int i = 0; i < section->GetEntryListSize(); ++i)
        if (const auto* translation = dynamic_cast<const InternationalizationEntry*>(section->GetEntry(i));
            translation && translation->HasInternationalEnumeration() &&
            EqualsNoCase(translation->EnumerationKeyword(), keyword))
            return translation;
    return nullptr;
}

std::string InternationalizationSecForm::DataText(const Entry& entry) const
{
    // With links, the name of the first linked item is shown, or nothing if that link is null.
    // Without links, the text is looked up by the keyword stem.
    if (!entry.m_links.empty())
        return entry.m_links.front() ? std::string(entry.m_links.front()->GetName()) : std::string();
    return IntlIdentityText(*GetDocument(), entry.m_strKeywordStem);
}

void InternationalizationSecForm::LoadControls()
{
    ListSectionForm::LoadControls();
    QComboBox* choices = Choices();
    // The box and m_choices are emptied together, so that without a section the box ends up with
    // "<None>" alone and m_choices empty.
    choices->clear();
    m_choices.clear();
    const InternationalizationSection* section = ShownItem();
    if (section) {
        m_choices = section->TranslationChoices();
        // The list is sorted by its texts.
        std::stable_sort(m_choices.begin(), m_choices.end(),
                         [](const IntlChoice& a, const IntlChoice& b) { return a.text < b.text; });
    }
    // In one insertion: the box follows each item inserted on its own (thousands of parameters).
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_choices.size()) + 1);
    texts.append(QString::fromLatin1(kNone));
    for (const IntlChoice& choice : m_choices)
        texts.append(ToUi(choice.text));
    choices->addItems(texts);
    // A reload, including the one after a successful Add, goes back to "<None>", so another Add
    // needs a new choice.
    choices->setCurrentIndex(0);
}

void InternationalizationSecForm::AddEntry()
{
    InternationalizationSection* section = ShownItem();
    const int index = Choices()->currentIndex();
    // Index -1 means no current row and 0 is "<None>"; neither adds anything. Row 3 is
    // m_choices[2], hence the subtraction below.
    if (!section || index < 1 || index > static_cast<int>(m_choices.size()))
        return;
    InternationalizationEntry* entry = nullptr;
    CurrentAct().InStep([&](EditStep& step) {
        // The section is announced to the step before it changes, and the new entry once it
        // exists. AddTranslation may give null, in which case no entry is reported and the call
        // ends after the step.
        step.Touch(*section);
        entry = section->AddTranslation(m_choices[static_cast<size_t>(index - 1)]);
        if (entry)
            step.EntryAdded(*section, *entry);
    });
    if (!entry)
        return;
    // The label is set after the step because the keyword is known only once the entry has been
    // made.
    CurrentAct().SetLabel("Add Entry " + entry->GetKeyword());
    Services().EntryAdded(*section, *entry);
    NoteEdit();
    ReloadControls();
}

bool InternationalizationSecForm::ConfirmDelete(Section& section, Entry& entry)
{
    // The question comes first: if the user declines, the translation's block must stay untouched.
    // After a yes the block is released while the entry still exists.
    if (!ListSectionForm::ConfirmDelete(section, entry))
        return false;
    if (auto* translation = dynamic_cast<InternationalizationEntry*>(&entry); translation && ShownItem())
        ShownItem()->ReleaseBlockOf(*translation);
    return true;
}

void InternationalizationSecForm::ForgetItem(EDSItem* item)
{
    ListSectionForm::ForgetItem(item);
    const int before = static_cast<int>(m_choices.size());
    // Runs backwards so that an erased element doesn't shift those still to be checked, and goes
    // on after a match because an item may stand behind several choices. Erasing m_choices[2]
    // takes row 3 out of the box, which keeps the two in step. A choice left behind would hold a
    // pointer to an item that is going away.
    for (int i = before - 1; i >= 0; --i) {
        if (m_choices[static_cast<size_t>(i)].item == item) {
            m_choices.erase(m_choices.begin() + i);
            Choices()->removeItem(i + 1);
        }
    }
}
