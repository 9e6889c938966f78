/*
 * Keeps a map from form class names to creators and makes widgets from it: Create answers the
 * placeholder first, then a registered creator, and falls back to an EmptyItemForm.
 */
#include "app/FormFactory.h"

#include "app/CGenericForm.h"
#include "app/CTARNOView.h"
#include "app/EmptyItemForm.h"
#include "app/FormClassTable.h"

void FormFactory::Register(std::string_view formClass, Creator creator)
{
    // Registering a class again replaces its earlier creator.
    m_creators[std::string(formClass)] = std::move(creator);
}

bool FormFactory::Knows(std::string_view formClass) const
{
    return m_creators.find(formClass) != m_creators.end();
}

QWidget* FormFactory::Create(std::string_view formClass, CTARNODoc& doc, FormServices* services) const
{
    if (formClass == FormClassTable::kPlaceholder)
        return new CTARNOView;
    auto found = m_creators.find(formClass);
    // A class registered with an empty creator also gets the EmptyItemForm.
    if (found != m_creators.end() && found->second)
        return found->second(doc, services);
    return new EmptyItemForm(doc, services, std::string(formClass));
}

const FormFactory& FormFactory::Standard()
{
    static const FormFactory factory = [] {
        FormFactory made;
        RegisterFormFamilies(made);
        return made;
    }();
    return factory;
}
