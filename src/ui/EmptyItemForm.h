#pragma once
// The form of an item whose family has no form yet: it names the item and the form that will
// show it, and edits nothing.

#include "ui/CGenericForm.h"

#include <string>

class QLabel;

class EmptyItemForm : public CGenericForm {
    Q_OBJECT
public:
    static constexpr int kNameId = 1001;

    EmptyItemForm(CTARNODoc& doc, FormServices* services, std::string formClass);

    const std::string& GetFormClass() const { return m_strFormClass; }
    // The text naming item: "[Name]" for a section, the keyword of an entry.
    static std::string ItemName(const EDSItem& item);

protected:
    void LoadControls() override;

private:
    std::string m_strFormClass;
    QLabel* m_name = nullptr;
};
