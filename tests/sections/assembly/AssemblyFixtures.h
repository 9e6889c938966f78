#pragma once
// [Assembly] under test. AssemblyEds opens a small EDS as the open command does (the boxes of
// the load in order, the findings of a fresh check with their severity, the written section).
// AssemblyDoc reads an [Assembly] text into a document whose [Params] holds parameters made by
// hand, so that the checks that read a parameter's fields can be tested whatever reads [Params].

#include "document/CTARNODoc.h"
#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/TextWriter.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemSection.h"
#include "sections/params/ParamEntry.h"
#include "support/ModelFixtures.h"

#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// The texts of a log, each behind "Error: " or "Warning: " as the log file writes them.
inline Strings LogFileTexts(const CErrorLog& log)
{
    Strings texts;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
        texts.push_back((message->m_nSeverity == ES_Warning ? "Warning: " : "Error:   ") + message->m_strText);
    return texts;
}

inline std::string WrittenSection(Section* section)
{
    TextWriter writer;
    if (section)
        section->DumpEDS(&writer);
    return writer.Data();
}

inline Strings CheckedSection(Section* section, CTARNODoc* doc)
{
    CErrorLog log;
    if (section)
        section->Validate(&log, doc);
    return LogFileTexts(log);
}

// The loader's box after [Assembly] could not be read.
inline const std::string kAssemblyLoadEnd = "The [Assembly] section returned with a parse error.\n\nLoad terminated.";

// [File], [Device] and the sections given, opened from a file.
struct AssemblyEds : OpenedEds {
    explicit AssemblyEds(const std::string& sections) : OpenedEds(std::string(kMinimalEds) + sections) {}

    AssemSection* Assembly() const
    {
        return doc ? dynamic_cast<AssemSection*>(doc->FindSection(kSectionKindAssembly, 0)) : nullptr;
    }
    Entry* Find(const std::string& keyword) const { return Assembly() ? Assembly()->FindEntryByKeyword(keyword) : nullptr; }
    AssemEntry* Assem(const std::string& keyword) const { return dynamic_cast<AssemEntry*>(Find(keyword)); }
    std::string Write() const { return WrittenSection(Assembly()); }
    Strings Check() const { return CheckedSection(Assembly(), doc.get()); }
    Strings Boxes() const { return host.BoxTexts(); }
};

// A document whose [Params] (made on the first AddParam) holds parameters made by hand, and an
// [Assembly] read from text as the loader reads it.
struct AssemblyDoc {
    AssemblyDoc() { doc.m_networkType = NetworkType::EtherNetIP; }

    // A parameter of kind (Normal, Proxy, Proxied or ConstructedParam), with its Data Type, Data
    // Size and Max Value texts and the mask of its fields written as Module.
    ParamEntry* AddParam(const std::string& stem, uint32_t n, const std::string& type, const std::string& size = "2",
                         const std::string& max = "", uint32_t moduleMask = 0, int kind = EntryKindValue(EK_Normal))
    {
        if (!params)
            params = static_cast<TestSection*>(
                doc.InsertSection(std::make_unique<TestSection>(doc, kParamsWord, "Params", "Param")));
        auto entry = std::make_unique<ParamEntry>();
        entry->m_strKeywordStem = stem;
        entry->m_dwKind = kParamsWord & kEntryWordMask;
        entry->SetField(PF_DataType, type);
        entry->SetField(PF_DataSize, size);
        entry->SetField(PF_MaximumValue, max);
        entry->m_dwModuleFieldMask = moduleMask;
        ParamEntry* made = entry.get();
        EntryId id{static_cast<int>(n), kind};
        params->Section::AddEntry(std::move(entry), &id);
        return made;
    }

    // Reads "[Assembly]\n" + body into a new [Assembly]; the result of its Parse.
    bool Read(const std::string& body)
    {
        parser = std::make_unique<NewEDSParser>(host);
        EXPECT_TRUE(parser->ReadText("[Assembly]\n" + body)) << body;
        if (Section* old = doc.FindSection(kSectionKindAssembly, 0))
            doc.RemoveSection(old);
        Section* section = doc.CreateSection(kSectionKindAssembly);
        return section && section->Parse(parser.get());
    }

    AssemSection* Assembly() const { return dynamic_cast<AssemSection*>(doc.FindSection(kSectionKindAssembly, 0)); }
    AssemEntry* Assem(const std::string& keyword) const
    {
        return Assembly() ? dynamic_cast<AssemEntry*>(Assembly()->FindEntryByKeyword(keyword)) : nullptr;
    }
    std::string Write() const { return WrittenSection(Assembly()); }
    Strings Check() { return CheckedSection(Assembly(), &doc); }

    RecordingHost host;
    CTARNODoc doc{host};
    TestSection* params = nullptr;
    std::unique_ptr<NewEDSParser> parser;
};
