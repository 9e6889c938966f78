#pragma once
// The Add Section dialog: the sections that may be added to a document of the given network
// type, narrowed by three filters, each row with its section kind. A row that the document
// cannot take now (the section is there already, or one it cannot stand beside) is shown
// disabled, the reason in its tool tip. Add, Enter or a double click on a row adds it.

#include "app/NewSectionRows.h"
#include "ui/TarnoDialog.h"

#include <functional>
#include <string>

class QButtonGroup;
class QListWidget;

class NewSecDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#add-section")
public:
    static constexpr int kListId = 1000;
    static constexpr int kAllId = 1886;
    static constexpr int kOnlyObjectClassId = 1888;
    static constexpr int kWithoutCommonId = 1887;

    // type and safety are those of the document the section is added to.
    NewSecDlg(NetworkType type, bool safety, Host& host, QWidget* parent = nullptr);

    int m_nSectionKind = 0;  // out: the chosen row's section kind, after OK
    int m_nFilter = NSF_WithoutCommonObjectClass;
    // In: why a section of a kind cannot be added to the document, empty when it can; unset,
    // every row can be chosen.
    std::function<std::string(int sectionKind)> m_refusal;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void FillSectionList(int filter);
    void SelectFirstRow();
    void OnFilterChanged();

    NetworkType m_networkType;
    bool m_bSafety;
    Host& m_host;
    QListWidget* m_listSections = nullptr;
    QButtonGroup* m_filters = nullptr;
};
