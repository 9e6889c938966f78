/*
 * Answers the document's questions without a user: the type, connection and language dialogs are
 * accepted with preset values, while the save dialog counts as cancelled.
 */
#include "document/DocumentHost.h"

#include "document/CTARNODoc.h"
#include "model/Section.h"

int DocumentHost::AskEDSType(EDSTypeChoice& choice)
{
    choice.type = choice.initialType;
    return IDOK;
}

int DocumentHost::AskConnectionManagerN(const Section& port, int& n)
{
    const Entry* first = CTARNODoc::FirstPortEntry(port);
    // Without a PortN entry there is nothing to preselect, so n stays untouched.
    if (!first)
        return IDCANCEL;
    n = static_cast<int>(first->m_nNumber);
    return IDOK;
}

int DocumentHost::AskInternationalization(CTARNODoc& /*doc*/, std::vector<std::string>& languageSettings)
{
    languageSettings.clear();
    return IDOK;
}

bool DocumentHost::AskSavePath(const std::string& /*folder*/, const std::string& /*proposedName*/,
                               const NameTest& /*refused*/, std::string& /*chosenPath*/)
{
    return false;
}
