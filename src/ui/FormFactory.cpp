/*
 * Keeps a creator and a help page under each class name; Register fills the map, and Create looks
 * a name up there and falls back to a plain widget when it finds no creator.
 */
#include "ui/FormFactory.h"

#include "ui/CGenericForm.h"
#include "ui/CTARNOView.h"
#include "ui/EmptyItemForm.h"
#include "ui/FormClassTable.h"

void FormFactory::Register(std::string_view formClass, Creator creator, std::string_view helpPage)
{
    // Registering a name again replaces its earlier creator and page.
    m_forms[std::string(formClass)] = {std::move(creator), std::string(helpPage)};
}

bool FormFactory::Knows(std::string_view formClass) const
{
    return m_forms.find(formClass) != m_forms.end();
}

std::string_view FormFactory::HelpPage(std::string_view formClass) const
{
    // The view points into the stored string, so it must not outlive that registration.
    auto found = m_forms.find(formClass);
    return found != m_forms.end() ? found->second.helpPage : std::string_view();
}

std::vector<std::string> FormFactory::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, form] : m_forms)
        names.push_back(name);
    return names;
}

QWidget* FormFactory::Create(std::string_view formClass, CTARNODoc& doc, FormServices* services) const
{
    if (formClass == FormClassTable::kPlaceholder)
        return new CTARNOView;
    auto found = m_forms.find(formClass);
    // An entry may hold an empty creator, and calling an empty std::function throws.
    if (found != m_forms.end() && found->second.creator)
        return found->second.creator(doc, services);
    return new EmptyItemForm(doc, services, std::string(formClass));
}
