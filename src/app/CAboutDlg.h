/*
 * Declares a dialog that shows a version text fixed at compile time.
 */
#pragma once
// The about box: the program's name and version.

#include "ui/TarnoDialog.h"
#include "TarnoVersion.h"

#include <string>

// The two literals are joined by the compiler, so TARNO_VERSION must be a string literal.
inline constexpr const char* kVersionText = "Version " TARNO_VERSION;

class CAboutDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "README.md#tarno-users-guide")
public:
    static constexpr int kVersionId = 1406;

    explicit CAboutDlg(QWidget* parent = nullptr);

    std::string m_strVersion;

protected:
    void OnInitDialog() override;
};
