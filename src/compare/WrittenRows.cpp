#include "compare/WrittenRows.h"

#include "document/CTARNODoc.h"
#include "model/TextWriter.h"

#include <string>
#include <utility>
#include <vector>

int WrittenRowsHost::ShowBox(const std::string&, const std::string&, unsigned type)
{
    unsigned buttons = type & kMessageBoxButtonsMask;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool WrittenRows::Read(CTARNODoc& document)
{
    doc = &document;
    // The pieces are joined once, at their whole size: a text of many megabytes is not
    // copied again and again as it grows.
    struct Pieces : TextSink {
        std::vector<std::string> pieces;
        size_t size = 0;
        bool Put(std::string_view piece) override
        {
            pieces.emplace_back(piece);
            size += piece.size();
            return true;
        }
    } written;
    TextWriter file(&written);
    document.WriteEDS(file, std::string(), true);
    file.Finish();
    std::string text;
    text.reserve(written.size);
    for (const std::string& piece : written.pieces)
        text += piece;
    written.pieces.clear();
    return parser.ReadBytes(std::move(text));
}
