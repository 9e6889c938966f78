/*
 * Edits one service description on a working copy, m_edit. LoadFromRecord copies the record into
 * it and has to run before OnInitDialog, which fills the controls from the copy. ReadControls
 * brings typed text back before a check or a path edit, and accept closes the dialog only when the
 * copy passes the check. The five field comments also go straight to the record, while the texts
 * and the keyword comment stay in the copy.
 */
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/Section.h"
#include "sections/objectclass/ServiceDescriptionEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The path of a service: logical segments, padded, an attribute id allowed.
constexpr uint16_t kApplicationPathOptions = EPathOptions::kLogical | EPathOptions::kPadded | EPathOptions::kAttribute;

QComboBox* MakeDataList(QWidget* parent, int id)
{
    auto* list = Named(new QComboBox(parent), id);
    list->setEditable(true);
    // Text typed by the user is a value, not a new choice, so pressing Enter must not add it to
    // the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

}  // namespace

ServiceDescriptionDlg::ServiceDescriptionDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Service Description"));
    m_code = Named(new QLineEdit(this), kCodeId);
    m_name = Named(new QLineEdit(this), kNameId);
    m_path = Named(new QLineEdit(this), kPathId);
    m_request = MakeDataList(this, kRequestId);
    m_response = MakeDataList(this, kResponseId);
    auto comment = [this](int id) { return MakeButton(QStringLiteral("Comment"), id); };

    auto* grid = new QGridLayout;
    int line = 0;
    auto addRow = [&](const QString& label, QWidget* control, QPushButton* button) {
        grid->addWidget(new QLabel(label, this), line++, 0, 1, 2);
        grid->addWidget(control, line, 0);
        grid->addWidget(button, line++, 1);
    };
    addRow(QStringLiteral("Service Code"), m_code, comment(kCodeCommentId));
    addRow(QStringLiteral("Name"), m_name, comment(kNameCommentId));
    addRow(QStringLiteral("Service Application Path"), m_path, comment(kPathCommentId));
    grid->addWidget(MakeButton(QStringLiteral("Create/Decode Path"), kPathEditId), line++, 0, Qt::AlignLeft);
    addRow(QStringLiteral("Service Request Data"), m_request, comment(kRequestCommentId));
    addRow(QStringLiteral("Service Response Data"), m_response, comment(kResponseCommentId));
    grid->addWidget(MakeButton(QStringLiteral("Description Comment"), kKeywordCommentId), line++, 0, Qt::AlignLeft);
    grid->setColumnMinimumWidth(0, 260);
    // By now line is 12, the first unused one, and it takes the spare height so that the fields
    // stay together at the top.
    grid->setRowStretch(line, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());

    using SD = ServiceDescription;
    const struct {
        int id;
        CommentPair SD::*comments;
        bool intoRecord;
    } comments[] = {
        {kCodeCommentId, &SD::m_serviceCodeComments, true},
        {kNameCommentId, &SD::m_serviceNameComments, true},
        {kPathCommentId, &SD::m_servicePathComments, true},
        {kRequestCommentId, &SD::m_requestDataComments, true},
        {kResponseCommentId, &SD::m_responseDataComments, true},
        {kKeywordCommentId, &SD::m_keywordComments, false},
    };
    // The lambda copies c, because the table is local to the constructor and is gone when a button
    // is clicked.
    for (const auto& c : comments)
        connect(Control<QPushButton>(c.id), &QPushButton::clicked, this,
                [this, c] { EditFieldComment(c.comments, c.intoRecord); });
    connect(Control<QPushButton>(kPathEditId), &QPushButton::clicked, this, [this] { OnEditPath(); });
}

// Without a record the working copy keeps what it already holds.
void ServiceDescriptionDlg::LoadFromRecord()
{
    if (m_pRecord)
        m_edit = *m_pRecord;
}

void ServiceDescriptionDlg::OnInitDialog()
{
    m_code->setText(ToUi(m_edit.m_strServiceCode));
    m_name->setText(ToUi(m_edit.m_strServiceName));
    m_path->setText(ToUi(m_edit.m_strServicePath));
    FillDataList(m_request, m_edit.m_strRequestData);
    FillDataList(m_response, m_edit.m_strResponseData);
}

// Offers the keywords of suitable [Assembly] and [Params] entries and shows text, whether or not
// it is among them. Without a document the list is empty and the field still accepts typing.
void ServiceDescriptionDlg::FillDataList(QComboBox* list, const std::string& text)
{
    list->clear();
    if (m_pDocument)
        for (int kind : {kSectionKindAssembly, kSectionKindParams})
            if (const Section* section = m_pDocument->FindSection(kind, 0))
                for (const auto& entry : section->m_entries)
                    if (ServiceDescriptionEdit::OffersAsData(*entry, kind))
                        list->addItem(ToUi(entry->GetKeyword()));
    const QString shown = ToUi(text);
    // The case has to match, so a stored "assem1" is not replaced by an offered "Assem1" but shown
    // as it is written.
    const int index = list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Needed even for -1: adding the first item to an empty combo box makes it current, so an
    // unset value would otherwise appear as the first keyword offered.
    list->setCurrentIndex(index);
    if (index < 0)
        list->setEditText(shown);
}

// Takes the texts as typed, without trimming, and leaves the comments in the copy alone.
void ServiceDescriptionDlg::ReadControls()
{
    m_edit.m_strServiceCode = FromUi(m_code->text());
    m_edit.m_strServiceName = FromUi(m_name->text());
    m_edit.m_strServicePath = FromUi(m_path->text());
    m_edit.m_strRequestData = FromUi(m_request->currentText());
    m_edit.m_strResponseData = FromUi(m_response->currentText());
}

// An empty refusal means the copy is acceptable. Otherwise the base accept is not called, so the
// dialog stays open with the typed text in place.
void ServiceDescriptionDlg::accept()
{
    ReadControls();
    const std::string refusal = ServiceDescriptionEdit::Refusal(m_edit, m_otherNames);
    if (refusal.empty()) {
        TarnoDialog::accept();
        return;
    }
    m_host.ShowMessage(refusal);
    // The user corrects what was refused: the first empty field, else the name or the code.
    QLineEdit* wrong = m_edit.m_strServiceName.empty()   ? m_name
                       : m_edit.m_strServicePath.empty() ? m_path
                       : m_edit.m_strServiceCode.empty() ? m_code
                       : refusal == ServiceDescriptionEdit::kNameNotUnique ? m_name
                                                                           : m_code;
    // With name, path and code all filled in, a refusal for a repeated name leads to the name
    // field and any other to the code. Selecting the text lets the user type over it.
    wrong->setFocus();
    wrong->selectAll();
}

// Cancelling the comment dialog changes nothing. On OK the pair goes into the copy and, where
// intoRecord is set, into the record as well, without waiting for this dialog's own OK.
void ServiceDescriptionDlg::EditFieldComment(CommentPair ServiceDescription::*comments, bool intoRecord)
{
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = (m_edit.*comments).before;
    dialog.m_strCommentAfter = (m_edit.*comments).behind;
    if (dialog.DoModal() != IDOK)
        return;
    ReadControls();
    m_edit.*comments = {dialog.m_strCommentBefore, dialog.m_strCommentAfter};
    if (intoRecord && m_pRecord)
        m_pRecord->*comments = m_edit.*comments;
}

void ServiceDescriptionDlg::OnEditPath()
{
    // Brings in a path typed since the last read, so that the path dialog starts from what the
    // user sees.
    ReadControls();
    // The path is edited in the copy, so the control has to be set from it on success; otherwise
    // the next ReadControls would overwrite the new path with the old text.
    if (AuxPathDlg::EditLinkPath(m_host, "Application Path", kApplicationPathOptions, m_edit.m_strServicePath, this))
        m_path->setText(ToUi(m_edit.m_strServicePath));
}
