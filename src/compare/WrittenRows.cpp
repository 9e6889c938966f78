#include "compare/WrittenRows.h"

#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "model/TextWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

int WrittenRowsHost::ShowBox(const std::string&, const std::string&, unsigned type)
{
    unsigned buttons = type & kMessageBoxButtonsMask;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool WrittenRows::Read(CTARNODoc& document, size_t sizeHint)
{
    doc = &document;
    // The text goes straight into one string, given room for the size written last where it
    // is known: a text of many megabytes is copied once, not piece by piece and then whole.
    struct Joined : TextSink {
        std::string text;
        bool Put(std::string_view piece) override
        {
            text += piece;
            return true;
        }
    } written;
    written.text.reserve(sizeHint + sizeHint / 16);
    TextWriter file(&written);
    document.WriteEDS(file, std::string(), true);
    file.Finish();
    // The rows keep the text: no more room than a little.
    if (written.text.capacity() - written.text.size() > written.text.size() / 8)
        written.text.shrink_to_fit();
    read = parser.ReadBytes(std::move(written.text));
    return read;
}

bool WrittenRows::ReadText(CTARNODoc& document, std::string text)
{
    doc = &document;
    read = parser.ReadBytes(std::move(text));
    return read;
}

namespace {

// The rows of one document in one state. The document keeps the token while it lives, so that
// another document made later at the same address is never taken for it.
struct KeptRows {
    std::weak_ptr<const void> token;
    const CTARNODoc* doc = nullptr;
    uint64_t edits = 0;
    uint64_t untold = 0;
    std::shared_ptr<const WrittenRows> rows;
};

// A few documents' rows: each is about as large as its written text, twice over.
constexpr size_t kKeptDocuments = 4;

std::vector<KeptRows>& Kept()
{
    // Never destroyed: a document that goes after the program's statics still drops its rows here.
    static auto* kept = new std::vector<KeptRows>;
    return *kept;
}

// The rows of document go when it does, not at the next search of another.
std::shared_ptr<const char> LifetimeToken(const CTARNODoc& document)
{
    return std::shared_ptr<const char>(new char('\0'), [&document](const char* token) {
        delete token;
        std::erase_if(Kept(), [&](const KeptRows& rows) { return rows.doc == &document; });
    });
}

}  // namespace

std::shared_ptr<const WrittenRows> CurrentWrittenRows(CTARNODoc& document)
{
    std::vector<KeptRows>& kept = Kept();
    // The rows of documents gone went with them; this is for a token dropped otherwise.
    std::erase_if(kept, [](const KeptRows& rows) { return rows.token.expired(); });
    auto mine = std::find_if(kept.begin(), kept.end(), [&](const KeptRows& rows) { return rows.doc == &document; });
    if (mine == kept.end()) {
        std::shared_ptr<const char> token = LifetimeToken(document);
        document.KeepText(token);
        kept.push_back({token, &document, 0, 0, nullptr});
        mine = kept.end() - 1;
    }
    // The keys of a form's edit under way change the document with no count.
    const bool countsTell = !document.History().HasPendingEdit();
    if (mine->rows && countsTell && mine->edits == document.GetEditCount() &&
        mine->untold == document.GetUntoldChangeCount())
        return mine->rows;
    auto rows = std::make_shared<WrittenRows>();
    // The state before is about as large as this one.
    rows->Read(document, mine->rows ? mine->rows->Rows().TextRead().size() : 0);
    mine->rows.reset();
    if (!countsTell)
        return rows;
    mine->edits = document.GetEditCount();
    mine->untold = document.GetUntoldChangeCount();
    mine->rows = rows;
    // The one used last is dropped last; the others' rows go beyond a few.
    std::rotate(mine, mine + 1, kept.end());
    size_t withRows = 0;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (it->rows && ++withRows > kKeptDocuments)
            it->rows.reset();
    return rows;
}
