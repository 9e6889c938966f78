/*
 * Edits one entry through the copies in m_values, which the opener fills together with the title,
 * stem and sections before the dialog runs. ShowValues copies them into the controls and
 * ReadControls copies the controls back. OK, the comment buttons and the path button all read the
 * controls first, so m_values is current before anything else uses it. Writing the result into the
 * real entry is left to the opener.
 */
#include "sections/dnet_io/ui/InputOutputEditDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/forms/FieldRowSet.h"
#include "model/TextUtil.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"
#include "sections/dnet_io/ui/ReferenceBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace IOInfoFormRules;

namespace {

// The title's text before the keyword.
constexpr size_t kTitlePrefixLength = sizeof("[Variant_IO_Info] Entry - ") - 1;

}  // namespace

InputOutputEditDlg::InputOutputEditDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Edit Input/Output Entry"));
    m_title = Named(new QLabel(QStringLiteral("[Variant_IO_Info] Entry -"), this), kTitleId);
    m_name = Named(new QLineEdit(this), kNameId);
    m_help = Named(new QLineEdit(this), kHelpId);
    m_size = ReferenceBox::Make(this, kSizeId);
    m_significantBits = DigitsOnly(Named(new QLineEdit(this), kSignificantBitsId));
    m_path = ReferenceBox::Make(this, kPathId);
    m_pathSize = DigitsOnly(Named(new QLineEdit(this), kPathSizeId));
    m_mask = new IOMaskBoxes(this, kMaskIds);
    auto* pathButton = MakeButton(QStringLiteral("Create/Decode Path"), kPathButtonId);
    connect(pathButton, &QPushButton::clicked, this, [this] { OnCreateDecodePath(); });

    auto* grid = new QGridLayout;
    // The edit action runs at the click, not here, so it sees the title and values that the opener
    // sets after construction.
    auto comment = [this](int id, std::function<void()> edit) {
        auto* button = MakeButton(FieldRowSet::CommentCaption(), id);
        connect(button, &QPushButton::clicked, this, std::move(edit));
        return button;
    };
    grid->addWidget(m_title, 0, 0, 1, 3);
    grid->addWidget(comment(kKeywordCommentId,
                            [this] {
                                // The label is the keyword cut from the title behind its 26
                                // character prefix: "[Variant_IO_Info] Entry - Input1" gives
                                // "Input1 =". The min keeps substr from throwing when the title is
                                // shorter than the prefix; the label is then just " =".
                                EditComments(m_values.keywordComments,
                                             m_strTitle.substr(std::min(kTitlePrefixLength, m_strTitle.size())) +
                                                 " =");
                            }),
                    0, 3);
    // One grid line per field, from top to bottom. The field value doubles as the index into
    // m_values.fieldComments, so it must match the control and comment id beside it.
    const struct {
        const char* label;
        QWidget* control;
        QWidget* extra;
        int commentId;
        IOInfoEntry::Field field;
    } lines[] = {
        {"Name", m_name, nullptr, kNameCommentId, IOInfoEntry::kName},
        {"Help String", m_help, nullptr, kHelpCommentId, IOInfoEntry::kHelpString},
        {"Size (bytes)", m_size, nullptr, kSizeCommentId, IOInfoEntry::kSize},
        {"Significant Bits", m_significantBits, nullptr, kSignificantBitsCommentId, IOInfoEntry::kSignificantBits},
        {"Connection Path", m_path, pathButton, kPathCommentId, IOInfoEntry::kConnPath},
        {"Connection Path Size", m_pathSize, nullptr, kPathSizeCommentId, IOInfoEntry::kConnPathSize},
        {"Compatible I/O Type Mask", m_mask, nullptr, kMaskCommentId, IOInfoEntry::kMask},
    };
    int line = 1;
    for (const auto& row : lines) {
        grid->addWidget(new QLabel(QString::fromLatin1(row.label), this), line, 0);
        grid->addWidget(row.control, line, 1);
        if (row.extra)
            grid->addWidget(row.extra, line, 2);
        const IOInfoEntry::Field field = row.field;
        // The last field of the entry is followed by ";", every other by ",".
        const char* label = field == IOInfoEntry::kHelpString ? "...;" : "...,";
        // field and label are captured by value because the table they come from ends with the
        // constructor, while the button lives on.
        grid->addWidget(comment(row.commentId, [this, field, label] { EditComments(m_values.fieldComments[field], label); }),
                        line, 3);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void InputOutputEditDlg::OnInitDialog()
{
    // The controls are filled here rather than in the constructor, since m_values and the sections
    // are still empty at that point.
    ShowValues();
}

void InputOutputEditDlg::ShowValues()
{
    m_title->setText(ToUi(m_strTitle));
    m_name->setText(ToUi(m_values.name));
    m_help->setText(ToUi(m_values.help));
    m_significantBits->setText(ToUi(m_values.significantBits));
    m_pathSize->setText(ToUi(m_values.pathSize));
    // Only the Exa entries may name a parameter or an assembly.
    const bool exa = m_strStem.find("Exa") != std::string::npos;
    // For a stem without "Exa" the offered list is empty, but a stored value is still shown as
    // text, so it survives OK.
    ReferenceBox::Show(m_size, exa ? SizeChoices(m_pParamSection) : std::vector<Entry*>(), m_values.size);
    ReferenceBox::Show(m_path, exa ? PathChoices(m_pParamSection, m_pAssemblySection) : std::vector<Entry*>(),
                       m_values.path);
    m_mask->Show(m_values.mask);
}

void InputOutputEditDlg::ReadControls()
{
    // Comments are not read here: CommentDlg works on them directly in m_values.
    m_values.name = FromUi(m_name->text());
    m_values.help = FromUi(m_help->text());
    m_values.size = ReferenceBox::Text(m_size);
    m_values.significantBits = FromUi(m_significantBits->text());
    m_values.path = ReferenceBox::Text(m_path);
    m_values.pathSize = FromUi(m_pathSize->text());
    m_values.mask = m_mask->Mask();
}

void InputOutputEditDlg::accept()
{
    // The controls must be read before the base class closes the dialog, because the opener takes
    // its result from m_values alone.
    ReadControls();
    TarnoDialog::accept();
}

void InputOutputEditDlg::EditComments(CommentPair& comments, const std::string& label)
{
    ReadControls();
    CommentDlg::Edit(this, comments.before, comments.behind, label);
}

void InputOutputEditDlg::OnCreateDecodePath()
{
    // ShowValues at the end overwrites every control, so whatever was typed in the other fields
    // has to be saved into m_values first.
    ReadControls();
    std::string path;
    std::string size;
    if (ReferenceBox::EditConnectionPath(m_host, m_pParamSection, m_path, path, size, this)) {
        m_values.path = path;
        m_values.pathSize = size;
    } else {
        // When the path editor gives no result, the path size stays as typed and the path only
        // loses its surrounding blanks.
        m_values.path = Trim(m_values.path);
    }
    ShowValues();
}
