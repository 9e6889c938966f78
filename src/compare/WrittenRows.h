#pragma once
// A document written in the normalised layout and read back into the reader's rows: the fields
// as the writer writes them, in file order, each with its comments. What compares two documents
// and what searches one both walk these rows, so that a field is named and found as it is saved.
//
// Writing and reading cost time linear in the document's size; nothing of the document changes
// and its host hears nothing.

#include "document/EDSRows.h"
#include "document/NewEDSParser.h"
#include "model/Host.h"

class CTARNODoc;

// The reader of the written layout asks nothing and tells nothing: the text is the writer's own.
class WrittenRowsHost : public Host {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned type) override;

private:
    HostSettings m_settings;
};

// The stored EDS file CRC is written as it stands (no save computes it here).
struct WrittenRows {
    WrittenRowsHost host;
    NewEDSParser parser{host};
    CTARNODoc* doc = nullptr;

    bool Read(CTARNODoc& document);
    const EDSRows& Rows() const { return parser.GetRows(); }
};
