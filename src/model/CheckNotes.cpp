/*
 * Empties the lists that checking one section leaves in the document, chosen by section kind, so a
 * repeated check starts afresh.
 */
#include "model/CheckNotes.h"

#include "model/EDSDocument.h"
#include "model/ItemKind.h"
#include "model/Section.h"

void ForgetCheckNotes(EDSDocument& doc, const Section& section)
{
    if (section.GetSectionKind() == kSectionKindParams) {
        doc.m_paramPaths.clear();
        doc.m_paramPathOwners.clear();
    } else if (section.GetSectionKind() == kSectionKindConnectionManager && section.m_nInstance == 0) {
        doc.m_connectionNames.clear();
    }
}
