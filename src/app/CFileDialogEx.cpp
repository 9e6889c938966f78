/*
 * An open-file dialog that shows a description and size for the file highlighted. The constructor
 * adds two read-only fields to Qt's own dialog, and each change of the current file makes
 * ShowPreview refill them. GetPathName gives the caller the chosen path.
 */
#include "app/CFileDialogEx.h"

#include "ui/Cp1252Text.h"
#include "app/EDSFilePreview.h"
#include "ui/TarnoDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CFileDialogEx::CFileDialogEx(QWidget* parent) : QFileDialog(parent)
{
    // Set first, since only Qt's own dialog has the grid layout that the fields are added to.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({QStringLiteral("EDS Files (*.eds)"), QStringLiteral("Text Files (*.txt)"),
                    QStringLiteral("All Files (*)")});
    setDefaultSuffix(QStringLiteral("eds"));

    auto* description = Named(new QLineEdit(this), kDescriptionId);
    auto* size = Named(new QLineEdit(this), kSizeId);
    description->setReadOnly(true);
    size->setReadOnly(true);
    // The panel goes below the standard controls of the dialog's own grid.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // Read before anything is added: with 4 rows and 3 columns, the fields go to rows 4 and 5
        // and span 2 columns.
        int row = grid->rowCount();
        grid->addWidget(new QLabel(QStringLiteral("File Description: "), this), row, 0);
        grid->addWidget(description, row, 1, 1, grid->columnCount() - 1);
        grid->addWidget(new QLabel(QStringLiteral("File Size:"), this), row + 1, 0);
        grid->addWidget(size, row + 1, 1, 1, grid->columnCount() - 1);
    }
    connect(this, &QFileDialog::currentChanged, this, &CFileDialogEx::ShowPreview);
}

void CFileDialogEx::ShowPreview(const QString& path)
{
    EDSFilePreview preview = ReadEDSFilePreview(PathFromUi(path));
    // The fields are looked up by object name, the id as decimal text.
    findChild<QLineEdit*>(QString::number(kDescriptionId))->setText(ToUi(preview.description));
    findChild<QLineEdit*>(QString::number(kSizeId))->setText(ToUi(preview.sizeText));
}

std::string CFileDialogEx::GetPathName() const
{
    QStringList files = selectedFiles();
    // An empty string means that nothing is selected.
    return files.isEmpty() ? std::string() : PathFromUi(files.first());
}
