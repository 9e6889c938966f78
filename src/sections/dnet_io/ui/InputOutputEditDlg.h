#pragma once
// "Edit Input/Output Entry": one Input/Output entry of a [Variant_IO_Info] selection block,
// edited on copies. The opener fills m_values (IOInfoFormRules::CopyOf) and the sections, and
// after OK writes the copies back (IOInfoFormRules::WriteBack); Cancel leaves the entry as it
// was, comments edited in the dialog included. For the Exa entries the Size and Connection
// Path boxes offer parameters and assemblies; Create/Decode Path opens the path editor.

#include "ui/TarnoDialog.h"
#include "sections/dnet_io/IOInfoFormRules.h"

#include <array>
#include <string>

class IOMaskBoxes;
class QComboBox;
class QLabel;
class QLineEdit;
class Section;

class InputOutputEditDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "devicenet-io.md#io_info")
public:
    static constexpr int kTitleId = 1413;
    static constexpr int kKeywordCommentId = 1479;
    static constexpr int kNameId = 1480;
    static constexpr int kHelpId = 1481;
    static constexpr int kSizeId = 1482;
    static constexpr int kSignificantBitsId = 1483;
    static constexpr int kPathId = 1484;
    static constexpr int kPathButtonId = 1655;
    static constexpr int kPathSizeId = 1485;
    static constexpr int kNameCommentId = 1486;
    static constexpr int kHelpCommentId = 1487;
    static constexpr int kSizeCommentId = 1488;
    static constexpr int kSignificantBitsCommentId = 1489;
    static constexpr int kPathCommentId = 1490;
    static constexpr int kPathSizeCommentId = 1491;
    static constexpr int kMaskCommentId = 1493;
    // The boxes of bits 0 (Poll) to 4 (Mult).
    static constexpr std::array<int, 5> kMaskIds = {1354, 1355, 1356, 1357, 1492};

    explicit InputOutputEditDlg(Host& host, QWidget* parent = nullptr);

    // In and out: the copies edited.
    IOInfoFormRules::IOEntryCopy m_values;
    // In: "[Variant_IO_Info] Entry - " and the keyword; the keyword's stem; the document's
    // [Params] and [Assembly] (null without).
    std::string m_strTitle;
    std::string m_strStem;
    Section* m_pParamSection = nullptr;
    Section* m_pAssemblySection = nullptr;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void ShowValues();
    void ReadControls();
    void EditComments(CommentPair& comments, const std::string& label);
    void OnCreateDecodePath();

    Host& m_host;
    QLabel* m_title = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_help = nullptr;
    QComboBox* m_size = nullptr;
    QLineEdit* m_significantBits = nullptr;
    QComboBox* m_path = nullptr;
    QLineEdit* m_pathSize = nullptr;
    IOMaskBoxes* m_mask = nullptr;
};
