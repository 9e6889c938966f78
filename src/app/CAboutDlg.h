#pragma once
// The about box: the program's name and version.

#include "app/TarnoDialog.h"

#include <string>

inline constexpr const char* kVersionText = "Version 3.40.20261008";

class CAboutDlg : public TarnoDialog {
    Q_OBJECT
public:
    static constexpr int kVersionId = 1406;

    explicit CAboutDlg(QWidget* parent = nullptr);

    std::string m_strVersion;

protected:
    void OnInitDialog() override;
};
