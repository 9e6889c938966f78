/*
 * Shows the name of the current item in a framed label and offers no control to edit it.
 * LoadControls asks the base class for the item and puts the text from ItemName into the label,
 * which stays blank when there is no item.
 */
#include "ui/EmptyItemForm.h"

#include "ui/Cp1252Text.h"
#include "model/Section.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

EmptyItemForm::EmptyItemForm(CTARNODoc& doc, FormServices* services, std::string formClass)
    : CGenericForm(doc, services), m_strFormClass(std::move(formClass))
{
    // Reads the member, because the parameter was moved from in the initialiser list.
    setObjectName(QString::fromStdString(m_strFormClass));
    auto* group = new QGroupBox(this);
    m_name = Named(new QLabel(group), kNameId);
    m_name->setTextFormat(Qt::PlainText);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_name);
    inner->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

std::string EmptyItemForm::ItemName(const EDSItem& item)
{
    // The End Comment is no bracketed section and is named as the tree names it.
    if (const auto* section = dynamic_cast<const Section*>(&item))
        return section->GetSectionKind() == kSectionKindEndComment ? std::string("End Comment")
                                                                    : "[" + section->m_strSectionKeyword + "]";
    // An entry numbered 0 is named by its stem alone, any other by its full keyword. An item that
    // is neither section nor entry gets an empty name.
    if (const auto* entry = dynamic_cast<const Entry*>(&item))
        return entry->m_nNumber == 0 ? entry->m_strKeywordStem : entry->GetKeyword();
    return {};
}

void EmptyItemForm::LoadControls()
{
    m_name->setText(GetHintItem() ? ToUi(ItemName(*GetHintItem())) : QString());
}
