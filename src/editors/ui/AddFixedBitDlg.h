#pragma once
// "Add Fixed Bit": adds one fixed bit to a parameter's FixedN list. The caller points
// m_pFixedList at the list and sets m_strDataType to the parameter's data type; after IDOK
// the pair stands in the list in bit order. A bit number the list holds already, or one
// beyond the data type's bits, is refused and the dialog stays open.

#include "ui/TarnoDialog.h"

#include <string>
#include <vector>

class QButtonGroup;
class QLineEdit;

class AddFixedBitDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#enumerate-ranges-and-fixed-values")
public:
    static constexpr int kBitNumberId = 2252;
    static constexpr int kValue0Id = 2253;
    static constexpr int kValue1Id = 2254;
    static constexpr int kCommentId = 2255;

    explicit AddFixedBitDlg(Host& host, QWidget* parent = nullptr);

    std::vector<std::string>* m_pFixedList = nullptr;
    std::string m_strDataType;
    int m_nBitNumber = 0;
    int m_nBitValue = 0;
    std::string m_strCommentBefore;
    std::string m_strCommentAfter;

protected:
    void OnInitDialog() override;
    void accept() override;
    void reject() override;

private:
    void OnComment();

    Host& m_host;
    QLineEdit* m_bitNumber = nullptr;
    QButtonGroup* m_value = nullptr;
    // What the caller set, put back on Cancel.
    int m_nCallerValue = 0;
    std::string m_strCallerBefore;
    std::string m_strCallerAfter;
};
