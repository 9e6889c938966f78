#pragma once
// The dialog that edits one Service_DescriptionN record: service code, name, service
// application path, request and response data, the comments of each and of the keyword line.
// The caller sets the record and the document, loads the record (LoadFromRecord), runs the
// dialog and on OK stores the texts (CObjectClassGenericForm::EditServiceDescription). OK judges
// the texts first: a refused edit keeps the dialog open, with its input, after the message.
// The comments of the five fields are stored into the record as soon as their comment dialog
// is confirmed; the form runs the dialog so that Cancel takes them back
// (CGenericForm::Act::RunDialog).

#include "ui/TarnoDialog.h"
#include "model/ServiceDescription.h"

#include <string>
#include <vector>

class CTARNODoc;
class Host;
class QComboBox;
class QLineEdit;
class Section;

class ServiceDescriptionDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "object-classes.md#the-object-class-form")
public:
    static constexpr int kCodeId = 2186;
    static constexpr int kCodeCommentId = 2185;
    static constexpr int kNameId = 2187;
    static constexpr int kNameCommentId = 2188;
    static constexpr int kPathId = 2189;
    static constexpr int kPathCommentId = 2190;
    static constexpr int kPathEditId = 2264;
    static constexpr int kRequestId = 2230;
    static constexpr int kRequestCommentId = 2192;
    static constexpr int kResponseId = 2296;
    static constexpr int kResponseCommentId = 2194;
    static constexpr int kKeywordCommentId = 2195;

    explicit ServiceDescriptionDlg(Host& host, QWidget* parent = nullptr);

    ServiceDescription* m_pRecord = nullptr;
    CTARNODoc* m_pDocument = nullptr;
    // The texts and comments the dialog holds, in the record's layout.
    ServiceDescription m_edit;
    // The names of the entry's other records, which the edited name must differ from.
    std::vector<std::string> m_otherNames;

    // Takes the record's texts and comments into the dialog.
    void LoadFromRecord();

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    // Fills a data list with the entries offered and selects the one the text names.
    void FillDataList(QComboBox* list, const std::string& text);
    void ReadControls();
    // A comment button of a field: the dialog's pair and, when given, the record's pair.
    void EditFieldComment(CommentPair ServiceDescription::*comments, bool intoRecord);
    void OnEditPath();

    Host& m_host;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_path = nullptr;
    QComboBox* m_request = nullptr;
    QComboBox* m_response = nullptr;
};
