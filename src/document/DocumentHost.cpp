#include "document/DocumentHost.h"

#include "model/Section.h"

int DocumentHost::AskEDSType(EDSTypeChoice& choice)
{
    choice.type = choice.initialType;
    return IDOK;
}

int DocumentHost::AskConnectionManagerN(const Section& port, int& n)
{
    for (int i = 0; const Entry* entry = port.GetEntry(i); ++i) {
        int kind = entry->GetEntryKindValue();
        if (kind == EntryKindValue(EK_KeywordEntry) || kind == EntryKindValue(EK_VendorSpecific))
            continue;
        n = static_cast<int>(entry->m_nNumber);
        return IDOK;
    }
    return IDCANCEL;
}

int DocumentHost::AskInternationalization(CTARNODoc& /*doc*/, std::vector<std::string>& languageSettings)
{
    languageSettings.clear();
    return IDOK;
}

bool DocumentHost::AskSavePath(const std::string& /*proposedName*/, std::string& /*chosenPath*/)
{
    return false;
}
