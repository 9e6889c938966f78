#pragma once
// The one writer of the object class keywords, in the normalised layout: the section header
// with its comments, Revision, Object_Name and Object_Class_Code from the section's constants,
// MaxInst and the instance counts, the four lists and the Service_DescriptionN records. A
// section writes its own keywords between these pieces where they belong.

class ObjectClassEntry;
class Section;
class TextWriter;

// What differs between the sections that write these keywords.
struct ObjectClassLayout {
    // MaxInst, Number_Of_Static_Instances and Max_Number_Of_Dynamic_Instances are written also
    // when empty ([Ethernet Link Class], [TCP/IP Interface Class]); else only when not empty.
    bool emptyCountsWritten = false;
    // Object_Name and Object_Class_Code are written (always for the object class sections).
    bool objectHeaderWritten = true;
    // Revision is written from the entry (always, but in [Assembly], whose section holds it)...
    bool revisionWritten = true;
    // ... and then also when empty (all but [Port]).
    bool emptyRevisionWritten = true;
    // The comment behind the section header starts as if the header ended at this column (-1:
    // where it ends).
    int headerStartColumn = 8;
};

class ObjectClassWriter {
public:
    // The comment lines before the header, "[" section keyword "]" and the comment behind it,
    // which starts as if the header ended at startColumn (its "$" at column 16 from there),
    // whatever the header's length. Without an entry the header has no comments.
    static void WriteHeader(TextWriter* file, const Section& section, const ObjectClassEntry* entry,
                            int startColumn = 8);
    // Revision (unless the layout says no, or it is empty where the layout says so),
    // Object_Name and Object_Class_Code (the section's object name and class code, with the
    // comments of their keywords), MaxInst and the instance counts, each with its comments.
    static void WriteValues(TextWriter* file, const Section& section, const ObjectClassEntry& entry,
                            const ObjectClassLayout& layout = {});
    // Class_Attributes, Instance_Attributes, Class_Services and Instance_Services (each when
    // present), then the service descriptions numbered from 1.
    static void WriteListsAndServices(TextWriter* file, const ObjectClassEntry& entry);
};
