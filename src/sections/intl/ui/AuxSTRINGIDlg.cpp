/*
 * Edits the languages of one STRINGI value, with the comments around each of their parts. Edit
 * hands the dialog a copy of the value, and the handlers write into that copy at once; the table
 * is only a view, rebuilt from it by FillList. m_bRowLoaded decides what the inputs mean: when
 * false they describe a language to be added, when true each edit goes through WriteIntoRow into
 * the selected language. The comments of the inputs wait in m_pending, filled by LoadRow or by the
 * comment buttons. Rows count from 0 and languages from 1, so row r is language r + 1.
 */
#include "sections/intl/ui/AuxSTRINGIDlg.h"

#include "ui/CGenericForm.h"
#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/forms/ValueList.h"
#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "sections/intl/StringiChoices.h"
#include "sections/intl/ui/StringiChoiceBoxes.h"

#include <fmt/format.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The elements of a language (field k of language n) holding the two comments of each part.
struct PartFields {
    int before;
    int behind;
};
// Indexed by Part. Fields 1 and 2 are the comments of the whole group; after them each part takes
// three fields, comment, value, comment. The structure, for example, has its value in field 7
// between the comments 6 and 8.
constexpr std::array<PartFields, 5> kPartFields = {{{1, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}}};
constexpr int kCodeField = 4;
constexpr int kStructureField = 7;
constexpr int kCharSetField = 10;
constexpr int kStringField = 13;

}  // namespace

AuxSTRINGIDlg::AuxSTRINGIDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("<Field Name>"));
    m_count = Named(new QLineEdit(this), kCountId);
    m_count->setReadOnly(true);
    m_correspondingLabel = Named(new QLabel(QStringLiteral("Corresponding String"), this), kCorrespondingLabelId);
    m_corresponding = Named(new QLineEdit(this), kCorrespondingId);
    m_corresponding->setReadOnly(true);
    m_language = MakeLanguageBox(this, kLanguageId);
    m_structure = MakeStructureBox(this, kStructureId);
    m_charSet = MakeCharSetBox(this, kCharSetId);
    m_string = Named(new QLineEdit(this), kStringId);
    m_groupComment = MakeButton(QStringLiteral("Comment"), kGroupCommentId);

    m_list = MakeRowList(this, kListId,
                         {QStringLiteral("Comment Before STRINGI Field"), QStringLiteral("Comment Behind STRINGI Field"),
                          QStringLiteral("Language Code"), QStringLiteral("Structure"), QStringLiteral("Character Set"),
                          QStringLiteral("International String")},
                         {0, 0, 90, 70, 90, 300}, 2);
    // The codes take the width their texts need, the string what is left (a cut string shows
    // whole as the cell's tool tip): the list never scrolls sideways.
    for (int column : {kCodeColumn, kStructureColumn, kCharSetColumn})
        m_list->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The last column would otherwise claim the spare width by itself; the string column is given
    // it explicitly instead.
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setSectionResizeMode(kStringColumn, QHeaderView::Stretch);
    // Scrolled by the column, the two hidden columns of comments would count as columns that
    // do not fit.
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    AllowTwoLines(m_groupComment);

    // A language is whatever the inputs hold (a string alone makes one); while a row is
    // loaded the inputs edit that row, and nothing waits to be added.
    ValueListHooks hooks;
    hooks.input = [this] {
        return m_bRowLoaded || InputsEmpty() ? ValueInput{} : ValueInput::Complete();
    };
    hooks.canAdd = [this] { return !m_bRowLoaded; };
    hooks.add = [this](int) { return AddFromInputs(); };
    hooks.notAdded = [this](const ValueInput&) { m_host.ShowMessage("There is nothing to add."); };
    hooks.clearInput = [this] { ResetInputs(); };
    hooks.remove = [this](int row) { DeleteLanguage(row); };
    hooks.move = [this](int from, int to) { MoveLanguage(from, to); };
    // Adding, removing and moving change the value alone and leave the table as it was. This hook
    // builds the rows again from the value.
    hooks.refill = [this] { FillList(); };
    // The hooks are moved in here, so all of them must be set before, and the buttons exist only
    // afterwards.
    m_values = new ValueList(host, m_list, {m_language, m_structure, m_charSet, m_string},
                             {.add = kAddId, .remove = kDeleteId, .moveUp = kMoveUpId, .moveDown = kMoveDownId},
                             std::move(hooks));
    m_add = m_values->AddButton();
    m_delete = m_values->DeleteButton();

    auto* grid = new QGridLayout;
    int line = 0;
    std::vector<QWidget*> readingOrder;
    // Builds one line of the grid and notes its controls for the tab order. A commentId of 0 means
    // no comment button. A label widget can be passed in when it is needed later, as for the
    // corresponding string, whose label is hidden together with its field.
    auto row = [&](const char* label, QWidget* control, int commentId, QLabel* labelWidget = nullptr) {
        grid->addWidget(labelWidget ? labelWidget : new QLabel(QString::fromLatin1(label), this), line, 0);
        grid->addWidget(control, line, 1);
        readingOrder.push_back(control);
        if (commentId != 0) {
            QPushButton* comment = MakeButton(QStringLiteral("Comment"), commentId);
            grid->addWidget(comment, line, 2);
            readingOrder.push_back(comment);
        }
        ++line;
    };
    row("Number of Internationalized Strings", m_count, kCountCommentId);
    row(nullptr, m_corresponding, 0, m_correspondingLabel);
    row("Language Code (ISO 639-2/T)", m_language, kLanguageCommentId);
    row("Structure of Character String", m_structure, kStructureCommentId);
    row("Character Set", m_charSet, kCharSetCommentId);
    row("International String", m_string, kStringCommentId);
    grid->addWidget(m_add, line++, 2);
    readingOrder.push_back(m_add);
    grid->setColumnStretch(1, 1);

    auto* rows = new QHBoxLayout;
    rows->addWidget(m_list, 1);
    rows->addLayout(m_values->RowButtons({m_groupComment}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(rows, 1);
    layout->addLayout(OkCancelRow(*this));
    // The order collected by row() is passed on once the Add button has joined it.
    m_values->SetTabOrder(readingOrder);
    resize(700, 440);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &AuxSTRINGIDlg::OnSelectionChanged);
    connect(m_language, &QComboBox::editTextChanged, this, [this] { OnLanguageEdited(); });
    // The signals activated and textEdited come from the user's own actions, not from
    // setCurrentIndex or setText. LoadRow and ResetInputs can therefore fill these inputs without
    // writing anything back.
    connect(m_structure, qOverload<int>(&QComboBox::activated), this, [this] { OnStructureChosen(); });
    connect(m_charSet, qOverload<int>(&QComboBox::activated), this, [this] { OnCharSetChosen(); });
    connect(m_string, &QLineEdit::textEdited, this, [this] { OnStringEdited(); });
    // These buttons were made inside row() and have no member, so they are looked up by id, which
    // works only after the lines above.
    connect(Control<QPushButton>(kCountCommentId), &QPushButton::clicked, this, [this] { EditCountComments(); });
    connect(Control<QPushButton>(kLanguageCommentId), &QPushButton::clicked, this,
            [this] { EditPending(kLanguage, "...,"); });
    connect(Control<QPushButton>(kStructureCommentId), &QPushButton::clicked, this,
            [this] { EditPending(kStructure, "...,"); });
    connect(Control<QPushButton>(kCharSetCommentId), &QPushButton::clicked, this,
            [this] { EditPending(kCharSet, "...,"); });
    connect(Control<QPushButton>(kStringCommentId), &QPushButton::clicked, this,
            [this] { EditPending(kString, "..."); });
    connect(m_groupComment, &QPushButton::clicked, this, [this] { EditPending(kGroup, "{...,...,...,...},"); });
}

bool AuxSTRINGIDlg::Edit(Host& host, QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                         const std::string& corresponding, bool showCorresponding)
{
    // The dialog works on a copy, which working takes over on OK only.
    EDSSTRINGIData copy = working;
    AuxSTRINGIDlg dialog(host, parent);
    // The members must be set before DoModal, since OnInitDialog reads them. The copy is declared
    // before the dialog and so outlives it, which keeps m_pValue valid.
    dialog.m_pValue = &copy;
    dialog.m_strCaption = caption;
    dialog.m_strCorresponding = corresponding;
    dialog.m_bShowCorresponding = showCorresponding;
    if (dialog.DoModal() != IDOK)
        return false;
    working = std::move(copy);
    return true;
}

bool AuxSTRINGIDlg::EditForForm(QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                                const std::string& corresponding, bool showCorresponding)
{
    // Its boxes go through the host of the form's document.
    for (QWidget* widget = parent; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<CGenericForm*>(widget))
            return Edit(form->GetHost(), parent, working, caption, corresponding, showCorresponding);
    // Without a form among the parents there is no host, so no dialog appears. The caller gets the
    // same result as for Cancel.
    return false;
}

void AuxSTRINGIDlg::OnInitDialog()
{
    setWindowTitle(ToUi(m_strCaption));
    m_correspondingLabel->setVisible(m_bShowCorresponding);
    m_corresponding->setVisible(m_bShowCorresponding);
    m_corresponding->setText(ToUi(m_strCorresponding));
    // The flag is cleared before the inputs are reset, so that a change of the language box is not
    // taken for an edit of a row.
    m_bRowLoaded = false;
    ResetInputs();
    FillList();
    m_language->setFocus();
}

// ---- The list ----

void AuxSTRINGIDlg::AppendRow(const std::string& groupBefore, const std::string& groupBehind, const std::string& code,
                              const std::string& structure, const std::string& charSet, const std::string& string)
{
    // The cells hold texts for display, such as "0xD0 (STRING)". Stored codes have to be read from
    // m_pValue, not back from the table.
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    // The codes of the structure and character set are shown with the names of their choices.
    const std::string texts[] = {groupBefore, groupBehind, code, StringiChoices::StructureShown(structure),
                                 StringiChoices::CharSetShown(charSet), string};
    for (int column = 0; column < 6; ++column)
        m_list->setItem(row, column, new QTableWidgetItem(ToUi(texts[column])));
}

void AuxSTRINGIDlg::FillList()
{
    // OnSelectionChanged does not run while the signals are blocked. That is why the flag and the
    // group comment button are set by hand below; the inputs are left as they are.
    const QSignalBlocker blocker(m_list);
    m_list->setRowCount(0);
    // Without a value the list stays empty and the count shows 0.
    for (int n = 1; m_pValue && n <= m_pValue->GetLanguageCount(); ++n)
        AppendRow(m_pValue->GetLangField1(n), m_pValue->GetLangField2(n), m_pValue->GetLangField4(n),
                  m_pValue->GetLangField7(n), m_pValue->GetLangField10(n), m_pValue->GetLangField13(n));
    m_list->clearSelection();
    m_bRowLoaded = false;
    m_groupComment->setText(QStringLiteral("Comment"));
    m_groupComment->setEnabled(false);
    ShowCount();
}

void AuxSTRINGIDlg::ShowCount()
{
    m_count->setText(QString::number(m_pValue ? m_pValue->GetLanguageCount() : 0));
}

int AuxSTRINGIDlg::SelectedRow() const
{
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

// ---- Inputs ----

std::string AuxSTRINGIDlg::LanguageText() const
{
    return LanguageTextOf(m_language);
}

bool AuxSTRINGIDlg::InputsEmpty() const
{
    return StringiChoices::InputsEmpty(LanguageText(), m_structure->currentIndex(), m_charSet->currentIndex(),
                                       FromUi(m_string->text()));
}

void AuxSTRINGIDlg::ResetInputs()
{
    ResetChoiceBoxes(m_language, m_structure, m_charSet);
    m_string->clear();
    // The pending comments go with the inputs; otherwise those written for one language would end
    // up on the next one added.
    m_pending = {};
}

int AuxSTRINGIDlg::AddFromInputs()
{
    const std::string code = StringiChoices::StoredLanguage(LanguageText());
    const std::string structure = StringiChoices::StoredStructure(m_structure->currentIndex());
    const std::string charSet = StringiChoices::StoredCharSet(m_charSet->currentIndex());
    const std::string string = FromUi(m_string->text());
    const auto& p = m_pending;
    // The new language is the last, so the count read after this call is its number.
    m_pValue->AddLanguage();
    const int n = m_pValue->GetLanguageCount();
    // The group comments stay empty; each field between its two comments.
    const std::string texts[] = {code, structure, charSet, string};
    // Part p fills the fields 3p to 3p + 2. The language code is part 1 and fills 3, 4 and 5; the
    // string is part 4 and fills 12, 13 and 14.
    for (int part = kLanguage; part <= kString; ++part) {
        const CommentPair& comments = p[static_cast<size_t>(part)];
        m_pValue->SetLangField(3 * part, n, comments.before);
        m_pValue->SetLangField(3 * part + 1, n, texts[part - kLanguage]);
        m_pValue->SetLangField(3 * part + 2, n, comments.behind);
    }
    // The result is the row of the new language, one less than its number.
    return n - 1;
}

void AuxSTRINGIDlg::DeleteLanguage(int row)
{
    m_pValue->RemoveLanguage(row + 1);
    // The flag must fall before the inputs are cleared. With it still set, a change of the
    // language box could be written into the language that has moved up to this row.
    m_bRowLoaded = false;
    ResetInputs();
}

void AuxSTRINGIDlg::MoveLanguage(int from, int to)
{
    // A language is fourteen strings behind the count's two.
    std::vector<std::string> strings = m_pValue->GetStrings();
    // Row 0 begins at string 2 and row 1 at string 16, which ends with string 29.
    const auto at = [&strings](int row) { return strings.begin() + 2 + 14 * row; };
    // Guards the upper end, beyond which the iterators would leave the strings. Both rows must be
    // 0 or more and differ from each other.
    if (std::max(from, to) >= m_pValue->GetLanguageCount())
        return;
    // The two languages change places with all their comments. For neighbouring rows this is the
    // same as a move; over a longer distance the rows between would stay where they are.
    std::swap_ranges(at(from), at(from) + 14, at(to));
    m_pValue->SetStrings(strings);
}

void AuxSTRINGIDlg::OnSelectionChanged()
{
    const int row = SelectedRow();
    // Losing the selection turns the inputs back to a new language. As in DeleteLanguage, the flag
    // is cleared before the reset.
    if (row < 0) {
        m_groupComment->setText(QStringLiteral("Comment"));
        m_groupComment->setEnabled(false);
        m_bRowLoaded = false;
        ResetInputs();
    } else {
        LoadRow(row);
    }
    m_values->UpdateButtons();
}

void AuxSTRINGIDlg::LoadRow(int row)
{
    const int n = row + 1;
    const std::string code = m_pValue->GetLangField4(n);
    // The button names the language whose group comments it edits, for example "Comment" above
    // "(deu)".
    m_groupComment->setText(ToUi(fmt::format("Comment\n({})", code)));
    m_groupComment->setEnabled(true);
    // The comments of all the parts are loaded, so that the comment buttons open with those of
    // this row.
    for (int part = 0; part < kPartCount; ++part)
        m_pending[static_cast<size_t>(part)] = {m_pValue->GetLangField(kPartFields[static_cast<size_t>(part)].before, n),
                                                m_pValue->GetLangField(kPartFields[static_cast<size_t>(part)].behind, n)};
    ShowLanguage(m_language, code);
    const QSignalBlocker structure(m_structure);
    const QSignalBlocker charSet(m_charSet);
    // These follow the language, because while no row is loaded a change of its text puts in the
    // defaults. For rus stored with character set "4" the default would be index 5, and this sets
    // index 1 again. A code without a choice shows as "<None>" but stays in the value.
    m_structure->setCurrentIndex(StringiChoices::StructureIndex(m_pValue->GetLangField7(n)));
    m_charSet->setCurrentIndex(StringiChoices::CharSetIndex(m_pValue->GetLangField10(n)));
    m_string->setText(ToUi(m_pValue->GetLangField13(n)));
    // Set last, when the inputs show the row completely; from here on edits are written into it.
    m_bRowLoaded = true;
}

// ---- Live edits ----

bool AuxSTRINGIDlg::WriteIntoRow(QWidget* input, int k, int column, const std::string& text)
{
    // A language never becomes empty: the input edited keeps the focus instead.
    if (InputsEmpty()) {
        // The value and the cell keep what they held. In a language made of the string "A" alone,
        // deleting the "A" leaves it stored.
        input->setFocus();
        return false;
    }
    const int row = SelectedRow();
    if (row < 0)
        return false;
    // The value takes the bare code, for example "0xD5", and the cell the code with its name,
    // "0xD5 (STRING2)".
    m_pValue->SetLangField(k, row + 1, text);
    if (QTableWidgetItem* cell = m_list->item(row, column))
        cell->setText(ToUi(column == kStructureColumn ? StringiChoices::StructureShown(text)
                           : column == kCharSetColumn ? StringiChoices::CharSetShown(text)
                                                      : text));
    return true;
}

void AuxSTRINGIDlg::OnLanguageEdited()
{
    if (!m_bRowLoaded) {
        // A new language suggests its structure and character set.
        if (std::optional<StringiChoices::Defaults> defaults = StringiChoices::LanguageDefaults(LanguageText())) {
            // Both boxes are overwritten, even when the user has already chosen something in them.
            m_structure->setCurrentIndex(defaults->structure);
            m_charSet->setCurrentIndex(defaults->charSet);
        }
        return;
    }
    const std::string code = StringiChoices::StoredLanguage(LanguageText());
    // An empty code is accepted as long as another input holds something. The button's text
    // follows only if the code was really written.
    if (WriteIntoRow(m_language, kCodeField, kCodeColumn, code))
        m_groupComment->setText(ToUi(fmt::format("Comment\n({})", code)));
}

void AuxSTRINGIDlg::OnStructureChosen()
{
    // Without a loaded row nothing is written; AddFromInputs reads the box later. For a loaded row
    // "<None>" stores an empty structure, provided that the language does not become empty by it.
    if (m_bRowLoaded)
        WriteIntoRow(m_structure, kStructureField, kStructureColumn,
                     StringiChoices::StoredStructure(m_structure->currentIndex()));
}

void AuxSTRINGIDlg::OnCharSetChosen()
{
    if (m_bRowLoaded)
        WriteIntoRow(m_charSet, kCharSetField, kCharSetColumn,
                     StringiChoices::StoredCharSet(m_charSet->currentIndex()));
}

void AuxSTRINGIDlg::OnStringEdited()
{
    // Each keystroke reaches the value at once, so no separate step is needed to take over the
    // string.
    if (m_bRowLoaded)
        WriteIntoRow(m_string, kStringField, kStringColumn, FromUi(m_string->text()));
}

// ---- Comments ----

void AuxSTRINGIDlg::EditCountComments()
{
    CommentDlg dialog(this);
    dialog.m_strLabel = "...,";
    dialog.m_strCommentBefore = m_pValue->GetHeader0();
    dialog.m_strCommentAfter = m_pValue->GetHeader1();
    // Cancel returns before the value is touched. After OK the comments are in the dialog's copy
    // and still depend on its own OK.
    if (dialog.DoModal() != IDOK)
        return;
    m_pValue->AddCount();
    m_pValue->SetHeader0(dialog.m_strCommentBefore);
    m_pValue->SetHeader1(dialog.m_strCommentAfter);
}

// Edits the two comments around one part. They always go into m_pending, and for a loaded row into
// the value as well; for a new language they wait there until AddFromInputs stores them.
void AuxSTRINGIDlg::EditPending(Part part, const char* label)
{
    const int row = SelectedRow();
    CommentPair& pending = m_pending[static_cast<size_t>(part)];
    CommentDlg dialog(this);
    dialog.m_strLabel = label;
    dialog.m_strCommentBefore = pending.before;
    dialog.m_strCommentAfter = pending.behind;
    if (dialog.DoModal() != IDOK)
        return;
    pending = {dialog.m_strCommentBefore, dialog.m_strCommentAfter};
    if (!m_bRowLoaded || row < 0)
        return;
    // The table gives the two fields around the part: for the character set these are 9 and 11,
    // and its value in field 10 stays untouched.
    const PartFields& fields = kPartFields[static_cast<size_t>(part)];
    m_pValue->SetLangField(fields.before, row + 1, pending.before);
    m_pValue->SetLangField(fields.behind, row + 1, pending.behind);
    // The group comments alone have columns in the list, so for the other parts there is no cell
    // to update.
    if (part == kGroup) {
        m_list->item(row, kGroupBefore)->setText(ToUi(pending.before));
        m_list->item(row, kGroupBehind)->setText(ToUi(pending.behind));
    }
}

