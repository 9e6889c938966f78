#pragma once
// A question with two named answers and a box that applies the answer to every like case.
// The first answer is "Set associated Descriptor Bit"; the caller names the second.

#include "ui/TarnoDialog.h"

#include <string>

class QCheckBox;

class CAuxMessageBox : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "opening.md#what-happens-while-a-file-is-read")
public:
    static constexpr int kSetBitId = 1589;
    static constexpr int kMessageId = 1572;
    static constexpr int kForAllId = 1354;

    explicit CAuxMessageBox(QWidget* parent = nullptr);

    std::string m_strOkCaption;  // in: the text of the second answer (button IDOK)
    std::string m_strMessage;    // in: the question
    bool m_bForAll = false;      // out: the answer holds for every like case

protected:
    void OnInitDialog() override;

private:
    void Answer(int id);

    QCheckBox* m_forAll = nullptr;
};
