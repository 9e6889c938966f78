/*
 * Shows one translation and starts the editors for its parts. A static table of rows describes the
 * heading and the first three fields; the constructor lays them out, adds the buttons and ties
 * clicks to handlers, and LoadControls adapts captions and buttons to the translation shown. The
 * handlers fetch that translation anew through EditedItem and do nothing when there is none.
 * EditField and EditFieldComments also serve the dialog of the additional fields, which calls back
 * into this form with field numbers from 4 up.
 */
#include "sections/intl/ui/InternationalizationEntryForm.h"

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "model/ItemChanges.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/IntlEnumerateRule.h"
#include "sections/intl/IntlFieldTables.h"
#include "sections/intl/IntlItemTexts.h"
#include "sections/intl/ui/IntEnumDlg.h"
#include "sections/intl/ui/InternationalAdditionalConstructedParam1.h"
#include "sections/params/ParamEntry.h"
#include "sections/ui/FormFamilies.h"

#include <fmt/printf.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

using Translation = InternationalizationEntry;
using Row = FieldRow<Translation>;
using Form = InternationalizationEntryForm;

// How the comment editor names the keyword line: the keyword (an input's or output's own in a
// block, the stem alone for N 0) and " =".
std::string KeywordLabel(const Translation& entry)
{
    if (entry.m_nSelection == 0)
        return entry.MessageKeyword() + " =";
    // Keeps what follows the last blank of the keyword. Without a blank rfind gives npos, and npos
    // + 1 wraps to 0, so the whole keyword is kept: "A B7" gives "B7 =", and "B7" gives the same.
    const std::string keyword = entry.GetKeyword();
    return TrimLeft(keyword.substr(keyword.rfind(' ') + 1)) + " =";
}

// Field n (1 to 3): its text shown as the model keeps it, its comments, its Edit button; shown
// while the translation has that field.
Row FieldRowOf(int n)
{
    // Fields count from 1 and the arrays of ids and comments from 0, so field 3 uses slot 2 in
    // each of them. The lambdas copy n and slot because the rows outlive this call.
    const auto slot = static_cast<size_t>(n - 1);
    // The text has a getter and a null setter: the row displays the value, and changes come
    // through the Edit button and EditField. The line ends are reduced to "\n" for display,
    // leaving the stored text as it is.
    return {.label = "International Field",
            .kind = FieldKind::Lines,
            .id = Form::kFieldIds[slot],
            .labelId = Form::kCaptionIds[slot],
            .commentId = Form::kFieldCommentIds[slot],
            .button = {"Edit", Form::kEditIds[slot]},
            .text = {[n](const Translation& entry) { return ReplaceAll(entry.FieldText(n), "\r\n", "\n"); }, nullptr},
            .comments = {[slot](Translation& entry) {
                             return CommentRef{&entry.m_FieldCommentsBefore[slot], &entry.m_FieldCommentsBehind[slot]};
                         },
                         [](const Translation&) { return std::string("...,"); }},
            .shown = [n](const Translation& entry, const CTARNODoc&) { return entry.GetFieldCount() >= n; }};
}

// The heading's label here is the fixed part of the title; LoadControls appends the keyword of the
// translation shown. Its comment button edits the first pair of m_KeywordComments.
const Row kRows[] = {
    {.label = "[Internationalization] Entry - ",
     .kind = FieldKind::Heading,
     .labelId = Form::kTitleId,
     .commentId = Form::kKeywordCommentId,
     .comments = {[](Translation& entry) {
                      CommentPair& comments = entry.m_KeywordComments[0];
                      return CommentRef{&comments.before, &comments.behind};
                  },
                  KeywordLabel}},
    FieldRowOf(1),
    FieldRowOf(2),
    FieldRowOf(3),
};

}  // namespace

InternationalizationEntryForm::InternationalizationEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindInternationalization), parent)
{
    setObjectName(QStringLiteral("InternationalizationEntryForm"));
    auto* grid = new QGridLayout;
    // AddRows has to come first, because the loop below looks up the controls it makes by their
    // ids.
    const FieldGrid laid = AddRows(grid, this, kRows);
    for (size_t k = 0; k < std::size(kFieldIds); ++k) {
        auto* text = Control<QPlainTextEdit>(kFieldIds[k]);
        text->setReadOnly(true);
        text->setFont(CourierFont());
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The caption stands above its text, which takes the width of the label column too:
        // a STRINGI value is a long line, its captions are long as well.
        auto* caption = Control<QLabel>(kCaptionIds[k]);
        int line = 0, column = 0, lines = 0, columns = 0;
        // The position must be read before the widgets are removed, since the grid forgets it with
        // them. The stack is then put in the same line.
        grid->getItemPosition(grid->indexOf(text), &line, &column, &lines, &columns);
        grid->removeWidget(caption);
        grid->removeWidget(text);
        auto* stack = new QVBoxLayout;
        stack->addWidget(caption);
        stack->addWidget(text, 1);
        // The new cell reaches from the label column to the end of the text's old cell. With the
        // label in column 0 and a text of one column in column 2, it spans 2 - 0 + 1 = 3 columns.
        grid->addLayout(stack, line, laid.labelColumn, 1, laid.controlColumn - laid.labelColumn + columns);
    }
    auto* buttons = new QHBoxLayout;
    for (auto [id, caption] : {std::pair{kSelectionCommentId, "Selection Comment"},
                               std::pair{kEndSelectionCommentId, "EndSelection Comment"},
                               std::pair{kEnumerateId, "Enumerate"}, std::pair{kAdditionalFieldsId, "Additional Fields"}})
        buttons->addWidget(Named(new QPushButton(QString::fromLatin1(caption), this), id));
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addStretch();

    for (int n = 1; n <= 3; ++n)
        ActOnClick(kEditIds[n - 1], "InternationalizationEntryForm::OnEdit", [this, n] { OnEdit(n); });
    // The argument is the index of the first of two neighbouring line comments: 0 stands for the
    // pair 0 and 1 of the SelectionN line, 2 for the pair 2 and 3 of the EndSelectionN line.
    ActOnClick(kSelectionCommentId, "InternationalizationEntryForm::OnSelectionComment", [this] { OnSelectionComments(0); });
    ActOnClick(kEndSelectionCommentId, "InternationalizationEntryForm::OnEndSelectionComment",
            [this] { OnSelectionComments(2); });
    ActOnClick(kEnumerateId, "InternationalizationEntryForm::OnEnumerate", [this] { OnEnumerate(); });
    ActOnClick(kAdditionalFieldsId, "InternationalizationEntryForm::OnAdditionalFields", [this] { OnAdditionalFields(); });
}

// Copes with no translation at all: the title then ends after its fixed part, the captions are
// empty, the selection buttons are hidden and Additional Fields is disabled. The texts of the
// fields are not set here; they come from the getters of the rows.
void InternationalizationEntryForm::LoadControls()
{
    const Translation* entry = EditedItem();
    Control<QLabel>(kTitleId)->setText(
        ToUi("[Internationalization] Entry - " + (entry ? entry->MessageKeyword() : std::string())));
    for (int n = 1; n <= 3; ++n)
        Control<QLabel>(kCaptionIds[n - 1])->setText(ToUi(entry ? IntlFormCaption(*entry, n) : std::string()));
    // Selection number 0 means that the translation stands in no block, so there are no block
    // lines to comment.
    const bool inBlock = entry && entry->m_nSelection != 0;
    Control<QPushButton>(kSelectionCommentId)->setVisible(inBlock);
    Control<QPushButton>(kEndSelectionCommentId)->setVisible(inBlock);
    const EnumerateState enumerate = entry ? IntlEnumerateState(*entry, GetDocument()) : EnumerateState{};
    Control<QPushButton>(kEnumerateId)->setVisible(enumerate.shown);
    Control<QPushButton>(kEnumerateId)->setEnabled(enumerate.enabled);
    Control<QPushButton>(kAdditionalFieldsId)->setEnabled(entry && entry->TranslatesConstructedParam());
}

std::string InternationalizationEntryForm::GetReferencedText(int field) const
{
    const Translation* entry = EditedItem();
    return entry ? IntlReferencedText(*entry, *GetDocument(), field) : std::string();
}

void InternationalizationEntryForm::EditField(int field, const std::string& caption)
{
    Translation* entry = EditedItem();
    // A field the translation doesn't have gives a null pointer and ends the call before an editor
    // opens.
    if (!entry || !entry->Field(field))
        return;
    EditSTRINGI(StandardForms().GetSTRINGIEditor(), entry->Field(field), caption, GetReferencedText(field), 1);
    // The reload follows however the editor was closed. For fields 4 to 13 the dialog refreshes
    // its own text afterwards, as this form has no text control for them.
    ReloadControls();
}

void InternationalizationEntryForm::EditFieldComments(int field)
{
    Translation* entry = EditedItem();
    // The range is checked before the subtraction: field 0 would otherwise become a huge unsigned
    // slot and index far outside the comment arrays.
    if (!entry || field < 1 || field > Translation::kMaxFields)
        return;
    const auto slot = static_cast<size_t>(field - 1);
    EditComments(entry->m_FieldCommentsBefore[slot], entry->m_FieldCommentsBehind[slot], "...,");
}

void InternationalizationEntryForm::OnEdit(int field)
{
    if (const Translation* entry = EditedItem())
        EditField(field, IntlFormCaption(*entry, field));
}

// The comments of the block's SelectionN line (first 0) or EndSelectionN line (first 2), which
// its SelectionN entry of [Variant_IO_Info] keeps.
void InternationalizationEntryForm::OnSelectionComments(int first)
{
    Translation* entry = EditedItem();
    Section* variants = GetDocument()->FindSection(kSectionKindVariantIOInfo);
    // The comments are kept by an entry of another section, so both that section and a selection
    // number other than 0 are needed to find them.
    if (!entry || !variants || entry->m_nSelection == 0)
        return;
    // Selection number 2 looks for the keyword "Selection2". The cast gives null both when no
    // entry is found and when the one found is of another type, so one check below covers both.
    auto* block = dynamic_cast<VariantIOInfoEntry*>(
        variants->FindEntryByKeyword(fmt::sprintf("Selection%u", entry->m_nSelection)));
    if (!block)
        return;
    // The comments are the block's: its undo gives them back.
    const char* format = first == 0 ? "Selection%u = ;" : "EndSelection%u = ;";
    // The change is made on the block entry and not on the translation shown. For first 2 the
    // elements 2 and 3 are edited, under a label such as "EndSelection2 = ;".
    ChangeItem(*GetDocument(), *block, [&](VariantIOInfoEntry& commented) {
        EditComments(commented.m_intlLineComments[static_cast<size_t>(first)],
                     commented.m_intlLineComments[static_cast<size_t>(first) + 1],
                     fmt::sprintf(format, entry->m_nSelection));
    });
}

void InternationalizationEntryForm::OnEnumerate()
{
    Translation* entry = EditedItem();
    // Without a translation, or without a parameter behind it, there is no enumeration to set
    // beside the translated one, and the dialog isn't opened.
    ParamEntry* param = entry ? TranslatedParameter(*entry) : nullptr;
    if (!param)
        return;
    IntEnumDlg dialog(GetHost(), this);
    // The title names the enumeration instead of the parameter: "Param3" becomes "Enum3", and
    // "ProxyParam2" becomes "ProxyEnum2".
    dialog.m_strLabel = "[Internationalization] Entry - " + ReplaceAll(param->GetKeyword(), "Param", "Enum");
    // The dialog gets pointers into the translation and the parameter, not copies, so both must
    // stay alive until DoModal returns. An edit is noted after OK alone.
    dialog.m_pEnumeration = &entry->m_Enumeration;
    dialog.m_pParamEnumeration = &param->m_enumList;
    dialog.m_strDataType = param->GetField(PF_DataType);
    if (dialog.DoModal() == IDOK)
        NoteEdit();
}

void InternationalizationEntryForm::OnAdditionalFields()
{
    Translation* entry = EditedItem();
    if (!entry || !entry->TranslatesConstructedParam())
        return;
    // Every change goes into the translation at once; Cancel takes them all back.
    InternationalAdditionalConstructedParam1 dialog(*this, *entry, this);
    CurrentAct().RunDialog(dialog);
}

FieldPlace InternationalizationEntryForm::PlaceOfField(std::string_view name) const
{
    // Captions are compared exactly, fields 1 to 3 first, and the first match decides. Fields 4
    // and up have no control of their own here, so they lead to the Additional Fields button. Any
    // other name, or no translation shown, is left to the base class.
    if (const Translation* entry = EditedItem()) {
        for (int n = 1; n <= 3; ++n)
            if (name == IntlFormCaption(*entry, n))
                return Control<QWidget>(kFieldIds[n - 1]);
        for (int n = 4; n <= InternationalizationEntry::kMaxFields; ++n)
            if (name == IntlFormCaption(*entry, n))
                return Control<QWidget>(kAdditionalFieldsId);
    }
    return TypedForm::PlaceOfField(name);
}
