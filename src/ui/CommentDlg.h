#pragma once
// The one editor of the two comments of an item: the comment written above it and the one
// written behind it. Comment lines are kept with CR LF between them, as in the file.

#include "ui/TarnoDialog.h"

#include <string>

class QPlainTextEdit;

class CommentDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#comments")
public:
    static constexpr int kBeforeId = 1036;
    static constexpr int kAfterId = 1035;
    static constexpr int kLabelId = 1037;

    explicit CommentDlg(QWidget* parent = nullptr);

    // Edits the pair before and behind in the editor labelled label: OK takes both back and
    // answers true; Cancel changes nothing.
    static bool Edit(QWidget* parent, std::string& before, std::string& behind, const std::string& label);

    std::string m_strCommentBefore;
    std::string m_strCommentAfter;
    std::string m_strLabel;  // names the item, e.g. "Param1 =" or "[Fixed Bit]"

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QPlainTextEdit* m_before = nullptr;
    QPlainTextEdit* m_after = nullptr;
    QString m_shownBefore;
    QString m_shownAfter;
};
