#pragma once
// A document of a given network type whose identity sections are read from a small EDS text
// one at a time, as the loader reads them, then written and checked on their own.

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

struct IdentityDoc {
    explicit IdentityDoc(NetworkType type = NetworkType::EtherNetIP, bool safety = false)
    {
        doc.m_networkType = type;
        doc.m_bSafety = safety;
    }

    // Reads the section of kind from text (made now, unless it is there already); the result
    // of its Parse.
    bool Read(int kind, const std::string& text)
    {
        parser = std::make_unique<NewEDSParser>(host);
        EXPECT_TRUE(parser->ReadText(text)) << text;
        Section* section = doc.FindSection(kind, 0);
        if (!section)
            section = doc.CreateSection(kind);
        return section && section->Parse(parser.get());
    }

    Section* Get(int kind) const { return doc.FindSection(kind, 0); }

    std::string Write(int kind) const
    {
        TextWriter writer;
        if (Section* section = Get(kind))
            section->DumpEDS(&writer);
        return writer.Data();
    }

    Strings Check(int kind)
    {
        CErrorLog log(host.settings.optionExpertMode);
        if (Section* section = Get(kind))
            section->Validate(&log, &doc);
        return LogTexts(log);
    }

    RecordingHost host;
    CTARNODoc doc{host};
    std::unique_ptr<NewEDSParser> parser;
};
