/*
 * Writes the lines that object class sections share, in three pieces meant to be called in file
 * order: header, values, then lists and services. A section can put keywords of its own between
 * the calls. Nothing is kept from one call to the next and the entry is only read; the layout
 * given to WriteValues decides which value lines appear.
 */
#include "sections/objectclass/ObjectClassWriter.h"

#include "model/KeywordLines.h"
#include "model/Section.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassEntry.h"

#include <fmt/compile.h>

void ObjectClassWriter::WriteHeader(TextWriter* file, const Section& section, const ObjectClassEntry* entry,
                                    int startColumn)
{
    static const std::string kNone;
    section.WriteSectionHeader(file, entry ? entry->m_sectionComments.before : kNone,
                               entry ? entry->m_sectionComments.behind : kNone, KeywordLines::kFieldIndent,
                               startColumn);
}

void ObjectClassWriter::WriteValues(TextWriter* file, const Section& section, const ObjectClassEntry& entry,
                                    const ObjectClassLayout& layout)
{
    auto keywords = ObjectClassCatalogue::ObjectClassKeywords();
    // The slot only selects the comments; the text comes from the caller, so the same helper
    // serves entry values and section constants.
    auto line = [&](int slot, const std::string& text) {
        KeywordLines::WriteLine(file, entry.m_classComments[static_cast<size_t>(slot)].before, text,
                                entry.m_classComments[static_cast<size_t>(slot)].behind);
    };
    auto value = [&](int slot, bool always) {
        const std::string& text = *entry.Value(static_cast<ClassKeywordSlot>(slot));
        // Returning here also leaves out the comments of the slot, as they are written only
        // together with their line.
        if (!always && text.empty())
            return;
        std::string written = "        ";
        written += keywords[static_cast<size_t>(slot)];
        written += " = ";
        written += text;
        written += ';';
        line(slot, written);
    };
    if (layout.revisionWritten)
        value(CKS_Revision, layout.emptyRevisionWritten);
    if (layout.objectHeaderWritten) {
        line(CKS_ObjectName, fmt::format(FMT_COMPILE("        Object_Name = \"{}\";"), section.m_strObjectName));
        line(CKS_ObjectClassCode, fmt::format(FMT_COMPILE("        Object_Class_Code = {};"), section.m_strObjectClassCode));
    }
    for (int slot : {CKS_MaxInst, CKS_StaticInstances, CKS_DynamicInstances})
        value(slot, layout.emptyCountsWritten);
}

void ObjectClassWriter::WriteListsAndServices(TextWriter* file, const ObjectClassEntry& entry)
{
    // The numeric order of the list kinds is the order of the lists in the file.
    for (int k = 0; k < CLK_Count; ++k)
        ClassLists::Write(file, entry.List(static_cast<ClassListKind>(k)));
    Section::WriteServiceDescriptions(file, entry.m_serviceDescriptions);
}
