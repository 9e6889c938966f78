#pragma once
// Shows a text file of the current EDS read-only, with a note that the text was not
// verified. The dialog neither changes nor removes the file.

#include "ui/TarnoDialog.h"

#include <string>

class QPlainTextEdit;

class CAuxEDSFileDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "saving.md#view-text-file")
public:
    static constexpr int kTextId = 2011;
    static constexpr int kNoteId = 2012;
    static constexpr size_t kPieceSize = 50000;

    explicit CAuxEDSFileDlg(Host& host, QWidget* parent = nullptr);

    std::string m_strFilePath;      // in: the file to show
    std::string m_strDocumentName;  // in: the document's file name, the caption; may be empty
    std::string m_strText;          // the bytes shown

protected:
    void OnInitDialog() override;

private:
    // Reads the file in pieces, telling the progress in the status bar; false when it
    // cannot be read.
    bool ReadFile();

    Host& m_host;
    QPlainTextEdit* m_view = nullptr;
};
