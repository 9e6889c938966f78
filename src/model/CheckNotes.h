#pragma once
// What the check of one section notes in its document for the checks of the sections after it
// (EDSDocument::m_paramPaths and m_paramPathOwners, noted by [Params] for the assembly check;
// m_connectionNames, noted by [Connection Manager] for the numbered connection managers).

class EDSDocument;
class Section;

// Forgets what the check of section notes in doc, so that a check of section without the
// sections before it notes it afresh; a section that notes nothing leaves doc as it is.
void ForgetCheckNotes(EDSDocument& doc, const Section& section);
