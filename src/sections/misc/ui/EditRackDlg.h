#pragma once
// "Edit Rack Entry": one RackN of a [Modular] module, the identity of a chassis and the slots
// legal for the module in it, with the comments of each line. The dialog edits a copy: the
// record changes only with OK, and the dialog checks nothing.

#include "ui/TarnoDialog.h"
#include "sections/misc/RackRecord.h"

#include <string>

class QLabel;
class QLineEdit;

class EditRackDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "further-sections.md#modular")
public:
    static constexpr int kLabelId = 1175;
    static constexpr int kKeywordCommentId = 1193;
    static constexpr int kVendorID = 1257;
    static constexpr int kProductType = 1252;
    static constexpr int kProductCode = 1253;
    static constexpr int kMajorRevision = 1254;
    static constexpr int kMinorRevision = 1255;
    static constexpr int kLegalSlots = 1256;

    explicit EditRackDlg(QWidget* parent = nullptr);

    // The record edited (set before DoModal), and the text naming it ("Rack2").
    RackRecord* m_pRecord = nullptr;
    std::string m_strLabel;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    // The edits into the copy.
    void ReadControls();
    void EditComments(CommentPair& comments, const std::string& label);

    RackRecord m_copy;
    QLabel* m_label = nullptr;
};
