/*
 * Puts the path members of ConnPathModel on screen, three rows with their options, and lets the
 * model do the work on them. Handlers follow one pattern: ReadControls takes the whole dialog into
 * the members, a model method changes them, and ShowMembers writes them back, followed by
 * UpdateControls where the enabled state may change. Reading first matters, because ShowMembers
 * rewrites every row and would otherwise discard text typed since the last read. As the members
 * change all the time, OnInitDialog keeps a copy of them for reject.
 */
#include "editors/ui/AuxConnPathDlg.h"

#include "ui/Cp1252Text.h"
#include "editors/ui/EditorControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

AuxConnPathDlg::AuxConnPathDlg(Host& host, QWidget* parent) : TarnoDialog(parent), ConnPathModel(host)
{
    setWindowTitle(QStringLiteral("Connection Path"));

    auto* rows = new QGridLayout;
    for (int row = 0; row < kRows; ++row) {
        RowControls& controls = m_rows[row];
        controls.kind = Named(new QComboBox(this), kKindListIds[row]);
        controls.kind->setMinimumContentsLength(30);
        controls.classEdit = Named(new QLineEdit(this), kClassIds[row]);
        controls.instanceKind = Named(new QComboBox(this), kInstanceKindIds[row]);
        // A sorted list: "Connection Point:" is index 0, "Instance:" index 1.
        controls.instanceKind->addItems({QStringLiteral("Connection Point:"), QStringLiteral("Instance:")});
        controls.instance = MakeInstanceBox(this, kInstanceIds[row]);
        controls.attribute = Named(new QLineEdit(this), kAttributeIds[row]);
        FitToCharacters(controls.classEdit, 5);
        FitToCharacters(controls.attribute, 5);
        // The kind of segment on a line of its own and its members on the next, so that the
        // dialog fits a small screen.
        const int line = 2 * row;
        rows->addWidget(controls.kind, line, 0, 1, 6);
        rows->addWidget(new QLabel(QStringLiteral("Class:"), this), line + 1, 0);
        rows->addWidget(controls.classEdit, line + 1, 1);
        rows->addWidget(controls.instanceKind, line + 1, 2);
        rows->addWidget(controls.instance, line + 1, 3);
        rows->addWidget(new QLabel(QStringLiteral("Attribute:"), this), line + 1, 4);
        rows->addWidget(controls.attribute, line + 1, 5);

        // activated is sent for the user's choice only, so refilling this box in ShowMembers does
        // not come back here. ReadControls has already stored the new index in m_nPathKind when
        // ChangePathKind runs.
        connect(controls.kind, &QComboBox::activated, this, [this, row](int kind) {
            ReadControls();
            ChangePathKind(row, kind);
            ShowMembers();
            UpdateControls();
        });
        connect(controls.instanceKind, &QComboBox::activated, this, [this, row](int kind) {
            ReadControls();
            ChangeInstanceKind(row, kind);
            ShowMembers();
            UpdateControls();
        });
        // Picking an instance from the list sends activated and typing one sends textEdited, so
        // both are connected. Neither is sent when the program sets the text.
        connect(controls.instance, &QComboBox::activated, this, [this, row](int) { OnPathEdit(row); });
        connect(controls.instance->lineEdit(), &QLineEdit::textEdited, this, [this, row] { OnPathEdit(row); });
        connect(controls.classEdit, &QLineEdit::textEdited, this, [this, row] { OnPathEdit(row); });
    }

    auto* formatGroup = new QGroupBox(QStringLiteral("Format"), this);
    m_format = new QButtonGroup(this);
    auto* format = new QHBoxLayout(formatGroup);
    format->addWidget(AddRadio(m_format, formatGroup, QStringLiteral("hex"), kHexId, EPathValues::kHex));
    format->addWidget(AddRadio(m_format, formatGroup, QStringLiteral("decimal"), kDecimalId, EPathValues::kDecimal));

    auto* countGroup = new QGroupBox(QStringLiteral("Number of Paths:"), this);
    m_pathCount = new QButtonGroup(this);
    auto* count = new QHBoxLayout(countGroup);
    // The button ids count from 0, so m_nPathCount is one less than the number of paths: the
    // button "3" has id 2.
    for (int k = 0; k < kRows; ++k)
        count->addWidget(AddRadio(m_pathCount, countGroup, QString::number(k + 1), kPathCountIds[k], k));

    auto* meaningGroup = new QGroupBox(QStringLiteral("Path meaning in case of"), this);
    m_meaning = new QButtonGroup(this);
    auto* meaning = new QHBoxLayout(meaningGroup);
    meaning->addWidget(AddRadio(m_meaning, meaningGroup, QStringLiteral("Normal Connection"), kNormalId, 0));
    meaning->addWidget(AddRadio(m_meaning, meaningGroup, QStringLiteral("Reconfiguration"), kReconfigurationId, 1));
    // Made after the options it stands below, so that Tab reaches it after them.
    m_compression = Named(new QCheckBox(QStringLiteral("use compression, if possible"), this), kCompressionId);

    m_note = Named(new QLabel(this), kNoteId);
    m_note->setWordWrap(true);
    QFont bold = m_note->font();
    bold.setBold(true);
    m_note->setFont(bold);

    auto* options = new QHBoxLayout;
    options->addWidget(formatGroup);
    options->addWidget(countGroup);
    options->addWidget(meaningGroup);
    options->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(rows);
    left->addLayout(options);
    left->addWidget(m_compression);
    left->addWidget(m_note);
    // Encode and Cancel below the paths: three paths and their options are as wide as a
    // scaled small screen.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelRow(QStringLiteral("Encode")));

    connect(m_format, &QButtonGroup::idClicked, this, [this](int newFormat) {
        // ReadControls stores the button just clicked in m_nFormat. The former format is put back
        // so that ChangeFormat finds the old one in the member and the new one in its argument.
        const int before = m_nFormat;
        ReadControls();
        m_nFormat = before;
        ChangeFormat(newFormat);
        ShowMembers();
    });
    connect(m_pathCount, &QButtonGroup::idClicked, this, [this](int pathCount) {
        ReadControls();
        ChangePathCount(pathCount);
        ShowMembers();
        UpdateControls();
    });
    // The row labels and the note are members too, so ShowMembers has to follow
    // DescribeApplicationPaths for a change in them to appear.
    connect(m_meaning, &QButtonGroup::idClicked, this, [this](int meaningIndex) {
        ReadControls();
        m_nPathMeaning = meaningIndex;
        DescribeApplicationPaths();
        ShowMembers();
    });
}

void AuxConnPathDlg::OnInitDialog()
{
    // Has to come before InitDialogState and the first ReadControls, so that the copy holds what
    // the caller set. It covers the ConnPathModel part only; m_strCaption is not in it.
    m_callerMembers.Keep(*this);
    setWindowTitle(ToUi(m_strCaption));
    InitDialogState();
    // Kept in a member because ShowMembers passes the same list to ShowInstance each time it shows
    // a row.
    m_instanceItems = EPathValues::InstanceItems(m_pParamSection);
    for (RowControls& controls : m_rows)
        FillInstanceBox(controls.instance, m_instanceItems);
    for (int k = 0; k < kRows; ++k)
        m_pathCount->button(k)->setEnabled(PathCountEnabled(k));
    // Button 1 is "Reconfiguration"; it can be chosen only when the model allows that meaning.
    m_meaning->button(1)->setEnabled(m_bReconfiguration);
    ShowMembers();
    UpdateControls();
}

void AuxConnPathDlg::ReadControls()
{
    // Needs a ShowMembers before it, as OnInitDialog provides: in a button group with nothing
    // checked checkedId gives -1, and an empty kind list gives index -1, which would end up in the
    // members.
    m_nFormat = m_format->checkedId();
    m_bCompression = m_compression->isChecked();
    m_nPathCount = m_pathCount->checkedId();
    m_nPathMeaning = m_meaning->checkedId();
    for (int row = 0; row < kRows; ++row) {
        const RowControls& controls = m_rows[row];
        m_nPathKind[row] = controls.kind->currentIndex();
        m_nInstanceKind[row] = controls.instanceKind->currentIndex();
        m_strClass[row] = FromUi(controls.classEdit->text());
        // The text counts, not the index, because the box also takes an instance that is not in
        // its list.
        m_strInstance[row] = FromUi(controls.instance->currentText());
        m_strAttribute[row] = FromUi(controls.attribute->text());
    }
}

void AuxConnPathDlg::ShowMembers()
{
    CheckRadio(m_format, m_nFormat);
    m_compression->setChecked(m_bCompression);
    CheckRadio(m_pathCount, m_nPathCount);
    CheckRadio(m_meaning, m_nPathMeaning);
    m_note->setText(ToUi(m_strNote));
    // Without a note the label is hidden and takes up no space in the layout.
    m_note->setVisible(!m_strNote.empty());
    for (int row = 0; row < kRows; ++row) {
        const RowControls& controls = m_rows[row];
        {
            const QSignalBlocker blocker(controls.kind);
            // The first item is the row's own label, which can change while the dialog is open, so
            // the list is built anew. Clearing it drops the selection; the index is therefore set
            // after both items are in, 0 for the label and 1 for the symbol.
            controls.kind->clear();
            controls.kind->addItems({ToUi(m_strLabel[row]), QString::fromLatin1(kSymbolAnsi)});
            controls.kind->setCurrentIndex(m_nPathKind[row]);
        }
        {
            const QSignalBlocker blocker(controls.instanceKind);
            controls.instanceKind->setCurrentIndex(m_nInstanceKind[row]);
        }
        controls.classEdit->setText(ToUi(m_strClass[row]));
        ShowInstance(controls.instance, m_instanceItems, m_strInstance[row]);
        controls.attribute->setText(ToUi(m_strAttribute[row]));
    }
}

void AuxConnPathDlg::UpdateControls()
{
    // The tests get only the row number and answer from the model, so the members have to be
    // current before this runs. Class, instance kind and instance share one condition, while the
    // kind box and the attribute each have their own.
    for (int row = 0; row < kRows; ++row) {
        const RowControls& controls = m_rows[row];
        controls.kind->setEnabled(RowLive(row));
        controls.classEdit->setEnabled(ClassEnabled(row));
        controls.instanceKind->setEnabled(ClassEnabled(row));
        controls.instance->setEnabled(ClassEnabled(row));
        controls.attribute->setEnabled(AttributeEnabled(row));
    }
}

void AuxConnPathDlg::OnPathEdit(int row)
{
    // CompleteAssemblyPath works on the members, so the new text has to be read first. Only the
    // attribute is written back: the field being typed in keeps its text and cursor. The
    // attribute's own edit is not connected to this method, so typing there starts no completion.
    ReadControls();
    CompleteAssemblyPath(row);
    SetTextIfDiffers(m_rows[row].attribute, m_strAttribute[row]);
}

void AuxConnPathDlg::accept()
{
    // Encode works on the members and not on the controls. When it fails, the dialog stays open
    // and shows the members as Encode left them.
    ReadControls();
    if (Encode())
        TarnoDialog::accept();
    else
        ShowMembers();
}

void AuxConnPathDlg::reject()
{
    // Undoes each ReadControls since the dialog opened, including those of failed attempts to
    // encode.
    m_callerMembers.Restore(*this);
    TarnoDialog::reject();
}
