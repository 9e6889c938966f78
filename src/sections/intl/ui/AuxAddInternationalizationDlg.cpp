/*
 * Lets the user start the section empty (mode 0) or from a standard language and a list of
 * additional ones (mode 1). Entering mode 1 checks the strings of [Params] and fills the list with
 * their languages. From then on the table cells are the data: the inputs either describe a
 * language still to be added or, while a row is selected, write straight into its cells. Moving a
 * row to the standard language exchanges it with a standard language that is completely chosen. On
 * OK the standard boxes and the rows are collected into m_LanguageTriples, and an error message
 * from that step keeps the dialog open.
 */
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "model/Host.h"
#include "model/TextUtil.h"
#include "sections/intl/StringiChoices.h"
#include "sections/intl/ui/StringiChoiceBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kParamsErrors = "Internationalization within [Params] contains errors. Fix those first.";
constexpr const char* kNotSelected =
    "Language Code, Structure of Character String or Character String is not selected.";
constexpr const char* kNotSupported =
    "STRINGN (0xD9) as Structure of Character String and the Character Set ISO-10646-UCS-4 (1001) are not "
    "supported by this version of TARNO, but will only be accepted if already used within any "
    "internationalization in the EDS. So those values are only accepted within the Additional Languages.";

// The language a choice box holds, as a triple stores it.
std::string StoredLanguageOf(const QComboBox* box)
{
    return StringiChoices::StoredLanguage(LanguageTextOf(box));
}

}  // namespace

AuxAddInternationalizationDlg::AuxAddInternationalizationDlg(Host& host, CTARNODoc& doc, QWidget* parent)
    : TarnoDialog(parent), m_host(host), m_doc(doc)
{
    setWindowTitle(QStringLiteral("Add [Internationalization] Section"));
    m_empty = Named(new QRadioButton(QStringLiteral("create empty [Internationalization] section"), this), kEmptyId);
    m_filled = Named(
        new QRadioButton(QStringLiteral("create [Internationalization] section using existing (international) strings"),
                         this),
        kFilledId);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_empty, 0);
    modes->addButton(m_filled, 1);

    // Both helpers also enter the widget in m_secondChoice, through which EnableSecondChoice
    // switches it. A control of mode 1 created without them would stay enabled in mode 0.
    auto label = [this](const char* text, int id = 0) {
        auto* made = new QLabel(QString::fromLatin1(text), this);
        if (id != 0)
            Named(made, id);
        m_secondChoice.push_back(made);
        return made;
    };
    auto control = [this](auto* widget) {
        m_secondChoice.push_back(widget);
        return widget;
    };
    m_standardLanguage = control(MakeLanguageBox(this, kStandardLanguageId));
    m_standardStructure = control(MakeStructureBox(this, kStandardStructureId));
    m_standardCharSet = control(MakeCharSetBox(this, kStandardCharSetId));
    m_language = control(MakeLanguageBox(this, kLanguageId));
    m_structure = control(MakeStructureBox(this, kStructureId));
    m_charSet = control(MakeCharSetBox(this, kCharSetId));
    m_move = control(MakeButton(QStringLiteral(" Move to Standard"), kMoveToStandardId));
    m_list = control(MakeRowList(
        this, kListId, {QStringLiteral("Language Code"), QStringLiteral("Structure"), QStringLiteral("Character Set")},
        {150, 150, 150}));
    AllowTwoLines(m_move);

    // The list holds the languages until OK. While a row is selected the inputs edit it, and
    // nothing waits to be added.
    ValueListHooks hooks;
    // An empty ValueInput means that nothing waits. Otherwise the first missing part is reported
    // with its box, in the order language, structure, character set. Typing "deu" normally passes
    // at once, because OnLanguageEdited has then already chosen a structure and a character set.
    hooks.input = [this] {
        if (m_nMode == 0 || SelectedRow() >= 0)
            return ValueInput{};
        const LanguageTriple typed = TypedLanguage();
        if (typed.code.empty() && typed.structure.empty() && typed.charSet.empty())
            return ValueInput{};
        if (typed.code.empty())
            return ValueInput::Incomplete("Language Code", m_language);
        if (typed.structure.empty())
            return ValueInput::Incomplete("Structure of Character String", m_structure);
        if (typed.charSet.empty())
            return ValueInput::Incomplete("Character Set", m_charSet);
        return ValueInput::Complete();
    };
    hooks.canAdd = [this] { return m_nMode == 1 && SelectedRow() < 0; };
    hooks.add = [this](int) {
        {
            // With the list's signals blocked, OnSelectionChanged does not run while the row is
            // added. Clearing the inputs is left to the clearInput hook.
            const QSignalBlocker blocker(m_list);
            AppendRow(TypedLanguage());
            m_list->clearSelection();
        }
        // The new language is the last row, and its index is the result.
        return m_list->rowCount() - 1;
    };
    hooks.notAdded = [this](const ValueInput&) { Error(kNotSelected); };
    hooks.clearInput = [this] { ResetAdditional(); };
    hooks.remove = [this](int row) { DeleteRow(row); };
    // The hooks are moved into the ValueList, so they must be complete before this point, and its
    // two buttons can be fetched only after it.
    m_values = new ValueList(host, m_list, {m_language, m_structure, m_charSet}, {.add = kAddId, .remove = kDeleteId},
                             std::move(hooks));
    m_add = control(m_values->AddButton());
    m_delete = control(m_values->DeleteButton());

    auto* standard = new QGridLayout;
    standard->addWidget(label("Standard Language of this EDS:", kStandardLabelId), 0, 0, 1, 3);
    standard->addWidget(label("Language Code (ISO 639-2/T)", 1977), 1, 0);
    standard->addWidget(label("Structure of Character String", 1978), 1, 1);
    standard->addWidget(label("Character Set", 1979), 1, 2);
    standard->addWidget(m_standardLanguage, 2, 0);
    standard->addWidget(m_standardStructure, 2, 1);
    standard->addWidget(m_standardCharSet, 2, 2);
    standard->addWidget(label("Additional Languages:", kAdditionalLabelId), 3, 0, 1, 3);
    standard->addWidget(label("Language Code (ISO 639-2/T)", 1981), 4, 0);
    standard->addWidget(label("Structure of Character String", 1983), 4, 1);
    standard->addWidget(label("Character Set", 1985), 4, 2);
    standard->addWidget(m_language, 5, 0);
    standard->addWidget(m_structure, 5, 1);
    standard->addWidget(m_charSet, 5, 2);
    standard->addWidget(m_add, 5, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_empty);
    layout->addWidget(m_filled);
    layout->addLayout(standard);
    auto* rows = new QHBoxLayout;
    rows->addWidget(m_list, 1);
    rows->addLayout(m_values->RowButtons({m_move}));
    layout->addLayout(rows, 1);
    layout->addLayout(OkCancelRow(*this));
    resize(680, 440);

    connect(modes, &QButtonGroup::idClicked, this, &AuxAddInternationalizationDlg::OnMode);
    connect(m_move, &QPushButton::clicked, this, &AuxAddInternationalizationDlg::OnMoveToStandard);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &AuxAddInternationalizationDlg::OnSelectionChanged);
    connect(m_standardLanguage, &QComboBox::editTextChanged, this, [this] { OnStandardLanguageEdited(); });
    connect(m_language, &QComboBox::editTextChanged, this, [this] { OnLanguageEdited(); });
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // filling the boxes from a row or from the defaults does not reach these handlers. The signal
    // editTextChanged has no such limit.
    connect(m_structure, qOverload<int>(&QComboBox::activated), this, [this] { OnStructureChosen(); });
    connect(m_charSet, qOverload<int>(&QComboBox::activated), this, [this] { OnCharSetChosen(); });
}

// The languages passed in are replaced in either case. An empty result can mean Cancel or an empty
// section, so the caller has to look at the returned answer.
int AuxAddInternationalizationDlg::Ask(QWidget* parent, Host& host, CTARNODoc& doc, std::vector<std::string>& languages)
{
    AuxAddInternationalizationDlg dialog(host, doc, parent);
    const int answer = dialog.DoModal();
    languages = answer == IDOK ? dialog.m_LanguageTriples : std::vector<std::string>();
    return answer;
}

void AuxAddInternationalizationDlg::OnInitDialog()
{
    // The mode is set by hand because setChecked does not emit idClicked, so OnMode does not run
    // here.
    m_nMode = 0;
    m_empty->setChecked(true);
    ResetAll();
    EnableSecondChoice(false);
}

void AuxAddInternationalizationDlg::Error(const std::string& text)
{
    m_host.MessageBox(text, "Error", MB_OK | MB_ICONSTOP, IDOK);
}

void AuxAddInternationalizationDlg::EnableSecondChoice(bool on)
{
    // The loop enables every control of the second choice, including the buttons that depend on a
    // selected row. Those are corrected afterwards, so this order must stay.
    for (QWidget* widget : m_secondChoice)
        widget->setEnabled(on);
    if (on)
        m_move->setEnabled(SelectedRow() >= 0);
    m_values->UpdateButtons();
}

void AuxAddInternationalizationDlg::ResetAdditional()
{
    ResetChoiceBoxes(m_language, m_structure, m_charSet);
}

void AuxAddInternationalizationDlg::ResetAll()
{
    ResetChoiceBoxes(m_standardLanguage, m_standardStructure, m_standardCharSet);
    ResetAdditional();
    // Emptying the list must not call OnSelectionChanged; the inputs have just been reset.
    const QSignalBlocker blocker(m_list);
    m_list->setRowCount(0);
}

void AuxAddInternationalizationDlg::OnMode(int mode)
{
    // A click on the mode already active must not refill the list, which would discard the
    // languages edited so far.
    if (mode == m_nMode)
        return;
    if (mode == 0) {
        // Going back to the empty section drops the languages entered. Choosing the second mode
        // again starts anew from [Params].
        m_nMode = 0;
        ResetAll();
        EnableSecondChoice(false);
        return;
    }
    // The strings of [Params] become the languages offered: they must be sound.
    if (!ParamsStringsAreSound(m_doc)) {
        Error(kParamsErrors);
        // m_nMode is still 0 here, so only the radio button has to go back. The exclusive group
        // unchecks the other one.
        m_empty->setChecked(true);
        return;
    }
    // The mode is set before EnableSecondChoice updates the buttons, because the canAdd hook reads
    // it.
    m_nMode = 1;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setRowCount(0);
        for (const LanguageTriple& triple : ParamsLanguageTriples(m_doc))
            AppendRow(triple);
        m_list->clearSelection();
    }
    EnableSecondChoice(true);
}

// ---- The list ----

int AuxAddInternationalizationDlg::SelectedRow() const
{
    // AppendRow gives each cell an item, even for an empty text, so a selected row is found
    // whatever it holds. Without a selection the result is -1.
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

LanguageTriple AuxAddInternationalizationDlg::RowAt(int row) const
{
    auto cell = [&](int column) {
        const QTableWidgetItem* item = m_list->item(row, column);
        return item ? FromUi(item->text()) : std::string();
    };
    return {cell(0), cell(1), cell(2)};
}

// The cells hold the codes as stored, such as "deu", "0xD0" and "4", without names. RowAt reads
// them back as data, so decorating the texts here would break StructureIndex, CharSetIndex and the
// result. The table owns the items.
void AuxAddInternationalizationDlg::AppendRow(const LanguageTriple& triple)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    m_list->setItem(row, 0, new QTableWidgetItem(ToUi(triple.code)));
    m_list->setItem(row, 1, new QTableWidgetItem(ToUi(triple.structure)));
    m_list->setItem(row, 2, new QTableWidgetItem(ToUi(triple.charSet)));
}

std::vector<LanguageTriple> AuxAddInternationalizationDlg::Rows() const
{
    std::vector<LanguageTriple> rows;
    for (int row = 0; row < m_list->rowCount(); ++row)
        rows.push_back(RowAt(row));
    return rows;
}

// ---- Commands ----

LanguageTriple AuxAddInternationalizationDlg::TypedLanguage() const
{
    // An index of 0 or -1 gives an empty text, which is what the input hook tests for.
    return {StoredLanguageOf(m_language), StringiChoices::StoredStructure(m_structure->currentIndex()),
            StringiChoices::StoredCharSet(m_charSet->currentIndex())};
}

// Brings the inputs in line with the selection: the codes of the selected row, or reset boxes when
// there is none.
void AuxAddInternationalizationDlg::OnSelectionChanged()
{
    const int row = SelectedRow();
    m_move->setEnabled(row >= 0);
    m_values->UpdateButtons();
    if (row < 0) {
        ResetAdditional();
        return;
    }
    const LanguageTriple triple = RowAt(row);
    ShowLanguage(m_language, triple.code);
    const QSignalBlocker structure(m_structure);
    const QSignalBlocker charSet(m_charSet);
    // A code without a choice, such as "0xD9", gives index 0 and shows as "<None>". The cell keeps
    // the code until the user picks another structure.
    m_structure->setCurrentIndex(StringiChoices::StructureIndex(triple.structure));
    m_charSet->setCurrentIndex(StringiChoices::CharSetIndex(triple.charSet));
}

void AuxAddInternationalizationDlg::DeleteRow(int row)
{
    m_list->removeRow(row);
    // No neighbouring row may stay selected, or the inputs would go on to edit it. The direct call
    // below resets the inputs and buttons even if the selection was already empty and no signal
    // comes.
    m_list->clearSelection();
    OnSelectionChanged();
}

void AuxAddInternationalizationDlg::OnMoveToStandard()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The row is copied first, because it is deleted at the end.
    const LanguageTriple moved = RowAt(row);
    // These codes have no entry in the standard boxes and would turn into index 0. They are
    // refused before anything has changed.
    if (moved.structure == "0xD9" || moved.charSet == "1001") {
        Error(kNotSupported);
        return;
    }
    // The standard language, when one is chosen whole, takes the row's place among the others.
    const std::string standard = Trim(LanguageTextOf(m_standardLanguage));
    // If one of the three boxes stands at "<None>", the old standard language is not kept but
    // simply overwritten below.
    if (standard != StringiChoices::kNone && m_standardStructure->currentIndex() >= 1 &&
        m_standardCharSet->currentIndex() >= 1) {
        // The old standard language goes to the end of the list, so row still names the moved
        // language when it is deleted. With the rows deu, fra and the standard eng, moving deu
        // leaves fra, eng.
        const QSignalBlocker blocker(m_list);
        AppendRow({StringiChoices::StoredLanguage(standard),
                   StringiChoices::StoredStructure(m_standardStructure->currentIndex()),
                   StringiChoices::StoredCharSet(m_standardCharSet->currentIndex())});
    }
    ShowLanguage(m_standardLanguage, moved.code);
    // These two follow the language, because a change of its text can bring in defaults through
    // OnStandardLanguageEdited. For deu with character set "5" the default would be index 1; the
    // row's own index 2 has to win.
    m_standardStructure->setCurrentIndex(StringiChoices::StructureIndex(moved.structure));
    m_standardCharSet->setCurrentIndex(StringiChoices::CharSetIndex(moved.charSet));
    DeleteRow(row);
}

// ---- Edits ----

void AuxAddInternationalizationDlg::OnStandardLanguageEdited()
{
    // Runs on each change of the text. A code without defaults leaves both boxes as they are.
    if (auto defaults = StringiChoices::LanguageDefaults(LanguageTextOf(m_standardLanguage))) {
        m_standardStructure->setCurrentIndex(defaults->structure);
        m_standardCharSet->setCurrentIndex(defaults->charSet);
    }
}

void AuxAddInternationalizationDlg::OnLanguageEdited()
{
    const int row = SelectedRow();
    // Without a selected row the text belongs to a new language and may bring its defaults. With
    // one, only the code of that row changes, and its structure and character set stay.
    if (row < 0) {
        if (auto defaults = StringiChoices::LanguageDefaults(LanguageTextOf(m_language))) {
            m_structure->setCurrentIndex(defaults->structure);
            m_charSet->setCurrentIndex(defaults->charSet);
        }
        return;
    }
    const std::string code = StoredLanguageOf(m_language);
    // A row does not lose its code: while the box is empty or at "<None>", the cell keeps the last
    // one.
    if (code.empty()) {
        m_language->setFocus();
        return;
    }
    m_list->item(row, 0)->setText(ToUi(code));
}

void AuxAddInternationalizationDlg::OnStructureChosen()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // "<None>" is not written into the row. The cell keeps its structure although the box shows
    // none, and the cell is what OK reads.
    if (m_structure->currentIndex() < 1) {
        m_structure->setFocus();
        return;
    }
    m_list->item(row, 1)->setText(ToUi(StringiChoices::StoredStructure(m_structure->currentIndex())));
}

void AuxAddInternationalizationDlg::OnCharSetChosen()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The same rule as for the structure: the row keeps its character set until a real one is
    // chosen.
    if (m_charSet->currentIndex() < 1) {
        m_charSet->setFocus();
        return;
    }
    m_list->item(row, 2)->setText(ToUi(StringiChoices::StoredCharSet(m_charSet->currentIndex())));
}

void AuxAddInternationalizationDlg::accept()
{
    // Each attempt starts from an empty result, so nothing of a refused OK remains. In mode 0 the
    // empty result is the answer.
    m_LanguageTriples.clear();
    if (m_nMode == 0) {
        TarnoDialog::accept();
        return;
    }
    const std::string message =
        CollectLanguageTriples(LanguageTextOf(m_standardLanguage), m_standardStructure->currentIndex(),
                               m_standardCharSet->currentIndex(), Rows(), m_LanguageTriples);
    // A message means the languages were not accepted; the dialog stays open with the inputs and
    // rows unchanged.
    if (!message.empty()) {
        Error(message);
        return;
    }
    TarnoDialog::accept();
}

