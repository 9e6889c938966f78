#pragma once
// The "Additional Entry" dialog of [CIP Security Class]: its Object_Authorization rules in a
// list of values (ui/forms/ValueList.h), a new one added through ObjectAuthorizationDetail, the
// selected one deleted or moved (the rules are written in the list's order). It edits
// the section in place: what was done stays, whichever button closes the dialog, and
// m_bChanged tells the caller that the document was changed.

#include "ui/TarnoDialog.h"

class CIPSecurityClassSection;
class Host;
class QTableWidget;
class ValueList;

class AdditionalCIPSecurity : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "object-classes.md#the-object-class-form")
public:
    static constexpr int kListId = 2364;
    static constexpr int kAddId = 2365;
    static constexpr int kDeleteId = 2366;
    static constexpr int kMoveUpId = 2368;
    static constexpr int kMoveDownId = 2369;

    explicit AdditionalCIPSecurity(Host& host, QWidget* parent = nullptr);

    CIPSecurityClassSection* m_pSection = nullptr;
    bool m_bChanged = false;

protected:
    void OnInitDialog() override;

private:
    void FillList();
    void OnAdd();

    Host& m_host;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
};
