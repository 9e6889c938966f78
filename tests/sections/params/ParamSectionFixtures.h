#pragma once
// [Params] under test: a document that reads [Params] (and [EnumPar]) from a small EDS text the
// way the loader does, with a recording host whose answers a test scripts, and that checks
// and writes the section on its own.

#include "ParamFixtures.h"

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/TextWriter.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamSection.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

inline const std::string kLoadEnd = "The [Params] section returned with a parse error.\n\nLoad terminated.";

struct ParamsDoc {
    ParamsDoc() { doc.m_networkType = NetworkType::DeviceNet; }

    // Reads [Params] of text into a new section; the result of its Parse.
    bool Read(const std::string& text)
    {
        parser = std::make_unique<NewEDSParser>(host);
        EXPECT_TRUE(parser->ReadText(text)) << text;
        Section* section = doc.CreateSection(kSectionKindParams);
        return section && section->Parse(parser.get());
    }

    ParamSection* Params() const { return dynamic_cast<ParamSection*>(doc.FindSection(kSectionKindParams, 0)); }

    ParamEntry* Param(int kind, int n) const
    {
        return Params() ? dynamic_cast<ParamEntry*>(Params()->FindEntry(kind, n)) : nullptr;
    }

    ConstructedParamEntry* Constructed(int kind, int n) const
    {
        return Params() ? dynamic_cast<ConstructedParamEntry*>(Params()->FindEntry(kind, n)) : nullptr;
    }

    std::string Write() const
    {
        TextWriter writer;
        if (Section* section = Params())
            section->DumpEDS(&writer);
        return writer.Data();
    }

    Lines Check()
    {
        CErrorLog log(host.settings.optionExpertMode);
        if (Section* section = Params())
            section->Validate(&log, &doc);
        return LogLines(log);
    }

    Strings Boxes() const { return host.BoxTexts(); }

    RecordingHost host;
    CTARNODoc doc{host};
    std::unique_ptr<NewEDSParser> parser;
};

// The keyword of every entry of the section, in list order.
inline Strings EntryKeywords(const Section* section)
{
    Strings keywords;
    for (int i = 0; section && section->GetEntry(i); ++i)
        keywords.push_back(section->GetEntry(i)->GetKeyword());
    return keywords;
}

// The values of a pair list, item by item, as "first|second".
inline Strings PairTexts(const ParamPairList& list)
{
    Strings texts;
    for (int k = 1; k <= PairCount(list); ++k)
        texts.push_back(PairFirst(list, k) + "|" + PairSecond(list, k));
    return texts;
}
