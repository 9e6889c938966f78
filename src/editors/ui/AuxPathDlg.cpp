/*
 * Runs the path editor over the members of EPathCoding, which hold the path together with its
 * separate parts. A static entry point copies the caller's path in, decodes it, picks a mode for
 * an empty path and only then opens the dialog. While it is open, the handlers for mode, format
 * and symbol kind read the widgets into the members, let the coding base change those members and
 * show the result again. Encoding happens in accept(), and the caller's strings are written only
 * after IDOK.
 */
#include "editors/ui/AuxPathDlg.h"

#include "ui/Cp1252Text.h"
#include "editors/ui/EditorControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Builds the widgets without values; OnInitDialog fills them. Labels and radio buttons are not
// kept as fields, so the ids given here are how EnableControls finds them again.
AuxPathDlg::AuxPathDlg(Host& host, QWidget* parent) : TarnoDialog(parent), EPathCoding(host)
{
    m_mode = Named(new QComboBox(this), kModeId);
    // A sorted list: "Link Path" is index 0, "Symbolic" index 1.
    m_mode->addItems({QStringLiteral("Link Path"), QStringLiteral("Symbolic")});

    auto* linkGroup = new QGroupBox(QStringLiteral("Link Path"), this);
    // The index of each button in this group is the EPathValues format constant itself, so
    // idClicked hands OnFormatChange a format that needs no translation.
    m_format = new QButtonGroup(this);
    auto* format = new QHBoxLayout;
    format->addWidget(Named(new QLabel(QStringLiteral("Format:"), linkGroup), kFormatLabelId));
    format->addWidget(AddRadio(m_format, linkGroup, QStringLiteral("hex"), kHexId, EPathValues::kHex));
    format->addWidget(AddRadio(m_format, linkGroup, QStringLiteral("decimal"), kDecimalId, EPathValues::kDecimal));
    format->addStretch();
    m_class = Named(new QLineEdit(linkGroup), kClassId);
    m_instance = MakeInstanceBox(linkGroup, kInstanceId);
    m_attribute = Named(new QLineEdit(linkGroup), kAttributeId);
    auto* fields = new QGridLayout;
    fields->addWidget(Named(new QLabel(QStringLiteral("Class:"), linkGroup), kClassLabelId), 0, 0);
    fields->addWidget(m_class, 0, 1);
    fields->addWidget(Named(new QLabel(QStringLiteral("Instance:"), linkGroup), kInstanceLabelId), 1, 0);
    fields->addWidget(m_instance, 1, 1);
    fields->addWidget(Named(new QLabel(QStringLiteral("Attribute:"), linkGroup), kAttributeLabelId), 2, 0);
    fields->addWidget(m_attribute, 2, 1);
    auto* link = new QVBoxLayout(linkGroup);
    link->addLayout(format);
    link->addLayout(fields);

    auto* symbolGroup = new QGroupBox(QStringLiteral("Symbolic"), this);
    // The indexes 0 and 1 are the values of m_nSymbolKind and also the arguments EnableControls
    // passes to SymbolRadioEnabled and SymbolEditEnabled, so they have to change together.
    m_symbolKind = new QButtonGroup(this);
    m_symbol = Named(new QLineEdit(symbolGroup), kSymbolId);
    // The limit holds for typed text and for text set by ShowMembers alike.
    m_symbol->setMaxLength(kMaxSymbol);
    m_ansiSymbol = Named(new QLineEdit(symbolGroup), kAnsiSymbolId);
    m_ansiSymbol->setMaxLength(kMaxAnsiSymbol);
    auto* symbols = new QVBoxLayout(symbolGroup);
    symbols->addWidget(AddRadio(m_symbolKind, symbolGroup, QStringLiteral("Symbolic Segment (max. 31 characters)"),
                                kSymbolRadioId, 0));
    symbols->addWidget(m_symbol);
    symbols->addWidget(AddRadio(m_symbolKind, symbolGroup,
                                QStringLiteral("ANSI Extended Symbol Segment (max. 255 characters)"), kAnsiRadioId,
                                1));
    symbols->addWidget(m_ansiSymbol);

    auto* left = new QVBoxLayout;
    left->addWidget(m_mode);
    left->addWidget(linkGroup);
    left->addWidget(symbolGroup);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn(QStringLiteral("Encode")));

    // These signals come only from the user's own choice, not from setCurrentIndex or setChecked,
    // so ShowMembers can set the controls without calling the handlers again.
    connect(m_mode, &QComboBox::activated, this, &AuxPathDlg::OnModeChange);
    connect(m_format, &QButtonGroup::idClicked, this, &AuxPathDlg::OnFormatChange);
    connect(m_symbolKind, &QButtonGroup::idClicked, this, &AuxPathDlg::OnSymbolKindChange);
}

void AuxPathDlg::OnInitDialog()
{
    // The copy is taken before the lines below touch the members, so that a cancel brings back
    // what was there when the dialog opened.
    m_callerMembers.Keep(*this);
    setWindowTitle(ToUi(m_strCaption));
    // Every opening starts in hex, whatever format the member held before.
    m_nFormat = EPathValues::kHex;
    // Cleared so that no size from before this run is left in the member that RunPathField copies
    // out.
    m_strPathSize.clear();
    // The list is kept because ShowInstance looks a text up in it and uses the position found as
    // the index in the box; box and list must hold the same items in the same order.
    m_instanceItems = EPathValues::InstanceItems(m_pParamSection);
    FillInstanceBox(m_instance, m_instanceItems);
    ShowMembers();
    EnableControls();
}

// Takes over everything but the format, which OnFormatChange handles itself. When a mode change
// calls this, the combo box already stands on the new entry, so m_nPathMode is the new mode before
// ChangeMode runs. Without a checked symbol button checkedId() gives -1, which CheckRadio later
// shows as no choice.
void AuxPathDlg::ReadControls()
{
    m_nPathMode = m_mode->currentIndex();
    m_strClass = FromUi(m_class->text());
    m_strInstance = FromUi(m_instance->currentText());
    m_strAttribute = FromUi(m_attribute->text());
    m_nSymbolKind = m_symbolKind->checkedId();
    m_strSymbol = FromUi(m_symbol->text());
    m_strAnsiSymbol = FromUi(m_ansiSymbol->text());
}

// The reverse of ReadControls, and it also shows the format. A handler has to read the controls
// before it calls this, or text typed since the last read is overwritten.
void AuxPathDlg::ShowMembers()
{
    {
        const QSignalBlocker blocker(m_mode);
        m_mode->setCurrentIndex(m_nPathMode);
    }
    CheckRadio(m_format, m_nFormat);
    m_class->setText(ToUi(m_strClass));
    ShowInstance(m_instance, m_instanceItems, m_strInstance);
    m_attribute->setText(ToUi(m_strAttribute));
    CheckRadio(m_symbolKind, m_nSymbolKind);
    m_symbol->setText(ToUi(m_strSymbol));
    m_ansiSymbol->setText(ToUi(m_strAnsiSymbol));
}

// Asks the coding base which parts may be edited and applies the answers. The attribute has a rule
// of its own, separate from the one that class, instance and format share. Call it again after a
// step that changes the mode or the symbol kind.
void AuxPathDlg::EnableControls()
{
    const bool logical = LogicalEnabled();
    for (int id : {kFormatLabelId, kHexId, kDecimalId, kClassLabelId, kClassId, kInstanceLabelId, kInstanceId})
        Control<QWidget>(id)->setEnabled(logical);
    Control<QWidget>(kAttributeLabelId)->setEnabled(AttributeEnabled());
    m_attribute->setEnabled(AttributeEnabled());
    Control<QWidget>(kSymbolRadioId)->setEnabled(SymbolRadioEnabled(0));
    m_symbol->setEnabled(SymbolEditEnabled(0));
    Control<QWidget>(kAnsiRadioId)->setEnabled(SymbolRadioEnabled(1));
    m_ansiSymbol->setEnabled(SymbolEditEnabled(1));
    // Without a choice of paths the mode stays as the caller set it.
    m_mode->setEnabled(ModeListEnabled());
}

void AuxPathDlg::OnModeChange(int mode)
{
    ReadControls();
    ChangeMode(mode);
    ShowMembers();
    EnableControls();
}

// ChangeFormat runs while m_nFormat still holds the old format and gets the new one as its
// argument. A click on the button already checked arrives here too, with both formats equal.
void AuxPathDlg::OnFormatChange(int format)
{
    const int before = m_nFormat;
    ReadControls();
    m_nFormat = before;
    ChangeFormat(format);
    ShowMembers();
}

void AuxPathDlg::OnSymbolKindChange(int kind)
{
    ReadControls();
    ChangeSymbolKind(kind);
    ShowMembers();
    EnableControls();
}

// Encode works on the members, so the controls are read first. On a failure neither base method is
// called, which keeps the dialog open.
void AuxPathDlg::accept()
{
    ReadControls();
    switch (Encode()) {
    case EncodeResult::Encoded:
        TarnoDialog::accept();
        break;
    case EncodeResult::NothingChosen:
        // Nothing to encode: the caller keeps its path and size.
        reject();
        break;
    case EncodeResult::Failed:
        // The error has been shown; the user corrects the input.
        ShowMembers();
        break;
    }
}

// Puts back the whole coding part, path included, before the dialog closes. Cancel, Escape and an
// Encode with nothing chosen all end here, and RunPathField then sees a result other than IDOK.
void AuxPathDlg::reject()
{
    m_callerMembers.Restore(*this);
    TarnoDialog::reject();
}

// Accepts symbols as well as logical segments. The refusal is composed in advance but shown only
// if decoding fails without a box of its own; a plain field named "Path" would give "Path is
// invalid and/or cannot be decoded by this version of TARNO."
bool AuxPathDlg::EditPathField(Host& host, const std::string& fieldName, uint16_t options, Section* params,
                               std::string& path, std::string* size, bool epathField, QWidget* parent)
{
    const std::string refusal =
        fieldName + (epathField ? " is not of data type EPATH, is invalid and/or cannot be decoded by this version of "
                                  "TARNO."
                                : " is invalid and/or cannot be decoded by this version of TARNO.");
    return RunPathField(host, fieldName, options, params, path, size, refusal, false, parent);
}

// Passes no parameter section and no size, and its refusal is a fixed text that does not use the
// caption.
bool AuxPathDlg::EditLinkPath(Host& host, const std::string& caption, uint16_t options, std::string& path,
                              QWidget* parent)
{
    return RunPathField(host, caption, options, nullptr, path, nullptr,
                        "Link Path is invalid and/or cannot be decoded by this version of TARNO.", true, parent);
}

// Differs from EditLinkPath in offering the parameters of params as instances and in naming the
// field in the refusal.
bool AuxPathDlg::EditLogicalPathField(Host& host, const std::string& fieldName, uint16_t options, Section* params,
                                      std::string& path, QWidget* parent)
{
    return RunPathField(host, fieldName, options, params, path, nullptr,
                        fieldName + " is invalid and/or cannot be decoded by this version of TARNO.", true, parent);
}

// Works on the dialog's own copy of the path, so path and size stay untouched on each return of
// false.
bool AuxPathDlg::RunPathField(Host& host, const std::string& caption, uint16_t options, Section* params,
                              std::string& path, std::string* size, const std::string& refusal, bool logicalOnly,
                              QWidget* parent)
{
    AuxPathDlg dialog(host, parent);
    dialog.m_strPath = path;
    dialog.m_strCaption = caption;
    dialog.m_pParamSection = params;
    dialog.m_wPathOptions = options;
    // The mode is looked at only after decoding succeeded, since DecodePath sets it. Mode 1 is a
    // symbol: with logicalOnly it is refused although it decoded, and as the decoder reported
    // nothing, the refusal text appears.
    if (!dialog.DecodePath() || (logicalOnly && dialog.m_nPathMode == 1)) {
        // One box is enough: the decoder's, where it told why.
        if (!dialog.m_bFailureShown)
            host.ShowMessage(refusal);
        return false;
    }
    // An empty field opens in the mode it starts in: logical segments where they are allowed.
    if (dialog.m_nPathMode == -1)
        dialog.m_nPathMode = (options & EPathOptions::kLogical) ? 0 : 1;
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_strPath;
    if (size)
        *size = dialog.m_strPathSize;
    return true;
}
