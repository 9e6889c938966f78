#pragma once
// The CIP path editor: one path field shown as its parts, either class, instance and
// attribute ("Link Path") or a symbol ("Symbolic"). The caller sets the path members, decodes
// the path, runs the dialog and after "Encode" (IDOK) takes back m_strPath and
// m_strPathSize; EditPathField does all of that for a form's path field.

#include "ui/TarnoDialog.h"
#include "editors/EPathCoding.h"
#include "editors/ui/EditorControls.h"

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;

class AuxPathDlg : public TarnoDialog, public EPathCoding {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "window.md#the-cip-path-editor")
public:
    static constexpr int kModeId = 1615;
    static constexpr int kFormatLabelId = 1622;
    static constexpr int kHexId = 1618;
    static constexpr int kDecimalId = 1617;
    static constexpr int kClassLabelId = 1621;
    static constexpr int kClassId = 1629;
    static constexpr int kInstanceLabelId = 1623;
    static constexpr int kInstanceId = 1628;
    static constexpr int kAttributeLabelId = 1624;
    static constexpr int kAttributeId = 1627;
    static constexpr int kSymbolRadioId = 1619;
    static constexpr int kAnsiRadioId = 1620;
    static constexpr int kSymbolId = 1625;
    static constexpr int kAnsiSymbolId = 1626;

    explicit AuxPathDlg(Host& host, QWidget* parent = nullptr);

    // The dialog's title: the field's name.
    std::string m_strCaption;

    // Edits a form's path field: decodes it (a path that does not decode is left alone and
    // reported with the field's name, unless the decoder told why), opens the editor in the
    // field's start mode when the field is empty and, after "Encode", writes the path and,
    // where the field has one, its byte count. An EPATH field words the report for its type.
    // True when the field changed.
    static bool EditPathField(Host& host, const std::string& fieldName, uint16_t options, Section* params,
                              std::string& path, std::string* size = nullptr, bool epathField = false,
                              QWidget* parent = nullptr);
    // Edits a path of logical segments captioned caption (an application path, an interface
    // object's path): a path that does not decode, or that decodes as a symbol, is refused with
    // the decoder's box where it told why, else with "Link Path is invalid and/or cannot be
    // decoded by this version of TARNO."; an empty path opens with logical segments. True when
    // the path changed.
    static bool EditLinkPath(Host& host, const std::string& caption, uint16_t options, std::string& path,
                             QWidget* parent = nullptr);

    // Edits a path field of logical segments named fieldName, whose instances may name
    // parameters of params: a path that does not decode, or that decodes as a symbol, is
    // refused as EditLinkPath refuses it, the field's box being fieldName + " is invalid and/or
    // cannot be decoded by this version of TARNO."; an empty path opens with logical segments.
    // True when the path changed.
    static bool EditLogicalPathField(Host& host, const std::string& fieldName, uint16_t options, Section* params,
                                     std::string& path, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void accept() override;
    void reject() override;

private:
    // The sequence of all three: decode (a path refused without the decoder's box shows
    // refusal), open, take the path back.
    static bool RunPathField(Host& host, const std::string& caption, uint16_t options, Section* params,
                             std::string& path, std::string* size, const std::string& refusal, bool logicalOnly,
                             QWidget* parent);
    void ReadControls();
    void ShowMembers();
    void EnableControls();
    void OnModeChange(int mode);
    void OnFormatChange(int format);
    void OnSymbolKindChange(int kind);

    QComboBox* m_mode = nullptr;
    QButtonGroup* m_format = nullptr;
    QLineEdit* m_class = nullptr;
    QComboBox* m_instance = nullptr;
    QLineEdit* m_attribute = nullptr;
    QButtonGroup* m_symbolKind = nullptr;
    QLineEdit* m_symbol = nullptr;
    QLineEdit* m_ansiSymbol = nullptr;
    std::vector<std::string> m_instanceItems;
    CallerMembers<EPathCoding> m_callerMembers;
};
