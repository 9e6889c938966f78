#pragma once
// The open dialog of EDS files, with a panel below the file list that previews the selected
// file's description and size.

#include <QFileDialog>

#include <string>

class CFileDialogEx : public QFileDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "opening.md#opening-a-file")
public:
    static constexpr int kDescriptionId = 1300;
    static constexpr int kSizeId = 1349;

    explicit CFileDialogEx(QWidget* parent = nullptr);

    // Fills the two panel texts for the file at path.
    void ShowPreview(const QString& path);
    // The full path of the chosen file, after the dialog was accepted.
    std::string GetPathName() const;
};
