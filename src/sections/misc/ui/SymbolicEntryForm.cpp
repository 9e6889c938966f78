/*
 * Shows one SymbolicEntry for editing and writes the user's changes back to it. kRows ties the
 * entry's fields to controls, which the constructor builds and connects. LoadControls refills the
 * Translation combo from the document's entries; a choice or typed text then goes to
 * OnTranslation, which resolves it against those same items and stores the result. The definition
 * can also go through the path dialog, whose result returns by way of EditRowText.
 */
#include "sections/misc/ui/SymbolicEntryForm.h"

#include "ui/Cp1252Text.h"
#include "ui/EntryChoiceList.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/TextUtil.h"
#include "sections/misc/SymbolicEditing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using Row = FieldRow<SymbolicEntry>;

QWidget* MakeTranslationList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // Without NoInsert, pressing Enter would add the typed text to the combo as an item, and
    // ItemsOf would then hand it on as one of the choices.
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// The Translation row has comments but no text binding: LoadControls shows its value and
// OnTranslation stores it, so a change to one has to be matched in the other.
const Row kRows[] = {
    {.label = "[SymbolicTranslation] Entry -", .kind = FieldKind::Heading, .labelId = SymbolicEntryForm::kCaptionId,
     .commentId = SymbolicEntryForm::kKeywordCommentId,
     .comments = {[](SymbolicEntry& entry) {
                      return CommentRef{&entry.m_keywordComments.before, &entry.m_keywordComments.behind};
                  },
                  [](const SymbolicEntry& entry) { return entry.GetKeyword() + " ="; }}},
    {.label = "Symbolic Definition", .id = SymbolicEntryForm::kDefinitionId, .commentId = 1613,
     .button = {"Create/Decode Def.", SymbolicEntryForm::kDecodeId},
     .text = {[](const SymbolicEntry& entry) { return entry.m_strSymbolicDefinition; },
              [](SymbolicEntry& entry, const std::string& text) { entry.m_strSymbolicDefinition = Trim(text); }},
     .comments = Bind::Comments(&SymbolicEntry::m_fieldComments, 0, "...,")},
    {.label = "Translation", .kind = FieldKind::Custom, .id = SymbolicEntryForm::kTranslationId, .commentId = 1614,
     .comments = Bind::Comments(&SymbolicEntry::m_fieldComments, 1, "...;"), .make = MakeTranslationList},
};

// Entries that may be translated to: AssemN and ArrayN of [Assembly], ParamN and
// ConstructedParamN of [Params].
bool OffersAssembly(const Entry& entry)
{
    return StartsWith(entry.GetKeyword(), "Assem") || StartsWith(entry.GetKeyword(), "Array");
}
bool OffersParam(const Entry& entry)
{
    // The whole stem is compared, so a keyword that merely begins with "Param" is not offered.
    return entry.m_strKeywordStem == "Param" || entry.m_strKeywordStem == "ConstructedParam";
}

// Keeps the combo's order, so that an index found in the result is also a combo index, as
// LoadControls needs. An item with no entry behind it gets an empty keyword.
std::vector<SymbolicEditing::Item> ItemsOf(const QComboBox* list)
{
    std::vector<SymbolicEditing::Item> items;
    items.reserve(static_cast<size_t>(list->count()));
    for (int k = 0; k < list->count(); ++k) {
        const Entry* entry = EntryChoiceList::EntryAt(list, k);
        items.push_back({FromUi(list->itemText(k)), entry ? entry->GetKeyword() : std::string()});
    }
    return items;
}

}  // namespace

SymbolicEntryForm::SymbolicEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindSymbolicTranslation, {}), parent)
{
    setObjectName(QStringLiteral("SymbolicEntryForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    // The control exists only after AddRows has run, and the connections below need the pointer.
    m_translation = Control<QComboBox>(kTranslationId);
    // Both signals come from user action alone. Filling the combo in LoadControls therefore does
    // not write to the entry or note an edit.
    connect(m_translation, &QComboBox::activated, this,
            AsAct<int>("SymbolicEntryForm::OnSelchangeTranslation",
                         [this](int index) { OnTranslation(m_translation->itemText(index)); }));
    connect(m_translation->lineEdit(), &QLineEdit::textEdited, this,
            AsAct<const QString&>("SymbolicEntryForm::OnEditchangeTranslation",
                                    [this](const QString& text) { OnTranslation(text); }));
    ActOnClick(kDecodeId, "SymbolicEntryForm::OnCreateDecodeDef", [this] { OnCreateDecodeDef(); });
}

void SymbolicEntryForm::LoadControls()
{
    const SymbolicEntry* entry = EditedItem();
    Control<QLabel>(kCaptionId)
        ->setText(ToUi("[SymbolicTranslation] Entry - " + (entry ? entry->GetKeyword() : std::string())));
    // Filled at every show, so that it offers what the document holds now.
    m_translation->clear();
    // Has to be the first item: LoadControls selects index 0 for an empty translation.
    EntryChoiceList::Append(m_translation, "<None>");
    if (entry) {
        const CTARNODoc* doc = GetDocument();
        EntryChoiceList::AppendEntries(m_translation, doc->FindSection(kSectionKindAssembly, 0), OffersAssembly);
        EntryChoiceList::AppendEntries(m_translation, doc->FindSection(kSectionKindParams, 0), OffersParam);
    }
    const std::string translation = entry ? Trim(entry->m_strTranslation) : std::string();
    // A translation of blanks is trimmed to nothing and selects "<None>". A negative index means
    // that no item matches; the text is then shown as it stands, so a reference to an entry that
    // is not offered stays visible.
    const int item = translation.empty() ? 0 : SymbolicEditing::ItemOf(translation, ItemsOf(m_translation));
    if (item >= 0)
        m_translation->setCurrentIndex(item);
    else
        m_translation->setEditText(ToUi(translation));
}

void SymbolicEntryForm::OnTranslation(const QString& text)
{
    SymbolicEntry* entry = EditedItem();
    if (!entry)
        return;
    entry->m_strTranslation = SymbolicEditing::Resolve(FromUi(text), ItemsOf(m_translation)).text;
    NoteEdit();
}

void SymbolicEntryForm::OnCreateDecodeDef()
{
    SymbolicEntry* entry = EditedItem();
    if (!entry)
        return;
    // Starts from the text in the control, not from the entry's member.
    std::string path = FromUi(Control<QLineEdit>(kDefinitionId)->text());
    // The edited item can change while the dialog is open. The result is taken only if the dialog
    // was accepted and the same entry is still being edited; the old pointer is compared, not
    // followed.
    if (AuxPathDlg::EditPathField(GetHost(), "Symbolic Definition",
                                  EPathOptions::kSymbolic | EPathOptions::kAnsiSymbol | EPathOptions::kPadded, nullptr,
                                  path, nullptr, false, this) &&
        EditedItem() == entry)
        EditRowText(kDefinitionId, path);
}

void SymbolicEntryForm::ForgetItem(EDSItem* item)
{
    // ItemsOf asks the entry behind each item for its keyword, so an item must not outlive its
    // entry in the combo.
    EntryChoiceList::Drop(m_translation, item);
}
