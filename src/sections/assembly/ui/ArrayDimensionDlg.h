#pragma once
// One dimension of an ArrayN: its Number of Dimension Elements as typed, and its comments, of
// which the dialog edits the one behind (the one before is carried through unchanged).

#include "ui/TarnoDialog.h"

#include <string>

class QLineEdit;

class ArrayDimensionDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "assembly.md#variants-arrays-and-bit-string-variants")
public:
    static constexpr int kElementsId = 2198;
    static constexpr int kCommentId = 2199;

    explicit ArrayDimensionDlg(QWidget* parent = nullptr);

    std::string m_strElements;
    std::string m_strCommentBefore;
    std::string m_strCommentAfter;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void OnComment();

    QLineEdit* m_elements = nullptr;
};
