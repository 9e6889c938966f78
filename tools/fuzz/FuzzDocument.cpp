// libFuzzer target: arbitrary bytes as an EDS file through the reader, the document's load, its
// check and its writer, and as one field value through the value functions (the first byte is
// the data type to check against, the rest the value).
//
// With TARNO_FUZZ_STRICT set in the environment it also insists that a document whose check
// found no error is written in a form that reads back to the same bytes (what cannot be written
// faithfully must be an error of the check), and that a brace group of several fields that the reader could have handed out, written back,
// reads as the same values.

#include "LoadEdsText.h"
#include "ScratchFolder.h"
#include "SilentHost.h"

#include "document/EDSFileCRC.h"
#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/FieldValueChecker.h"
#include "model/LexicalField.h"
#include "model/TextUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A value longer than this is cut: the value functions judge one field, not a file.
constexpr size_t kMaxValue = 4096;

struct FuzzContext {
    FuzzContext()
    {
        host.logDirectory = logFolder.String();
        strict = std::getenv("TARNO_FUZZ_STRICT") != nullptr;
    }

    ScratchFolder logFolder{"tarno-fuzz"};
    SilentHost host;
    bool strict = false;
};

FuzzContext& Context()
{
    static FuzzContext context;
    return context;
}

[[noreturn]] void Broken(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void FuzzDocument(std::string_view text, FuzzContext& context)
{
    auto doc = LoadEdsText(text, context.host);
    if (!doc)
        return;
    CErrorLog log;
    doc->Verify(&log, false);
    std::string written = doc->BuildSaveBytes();
    // The save in pieces writes the same bytes, and a CRC given them a byte at a time sums
    // them as one given them whole.
    struct Pieces : TextSink {
        std::string text;
        EDSFileCRC crc;
        bool Put(std::string_view piece) override
        {
            text += piece;
            for (size_t i = 0; i < piece.size(); ++i)
                crc.Put(piece.substr(i, 1));
            return true;
        }
    } pieces;
    doc->WriteSaveText(pieces);
    if (pieces.text != written)
        Broken("The save in pieces writes other bytes:", written);
    if (pieces.crc.Value() != CTARNODoc::ComputeEDSFileCRC(written))
        Broken("The CRC of the text given in pieces differs:", written);
    // A document with errors is never saved: the check is where a text that cannot be written
    // faithfully must show up.
    if (!context.strict || log.GetCount(ES_Error) > 0)
        return;
    auto again = LoadEdsText(written, context.host);
    if (!again)
        Broken("The written file does not load:", written);
    if (again->BuildSaveBytes() != written)
        Broken("The written file, loaded and written again, changes:", written);
}

void FuzzValue(std::string_view input, FuzzContext& context)
{
    if (input.empty())
        return;
    CheckTypeCode type = static_cast<unsigned char>(input[0]);
    std::string_view value = input.substr(1, kMaxValue);
    std::string message;
    FieldValueChecker::CheckFieldValue(value, type, message);

    auto fields = ComplexValues::ParseComplexData(value, (type & 1) != 0, context.host);
    // Only a text that the reader could have handed out as one field is bound to survive, and a
    // single field is written without its braces on purpose ({{1, 2}} comes back as {1, 2}).
    if (!fields || !context.strict || !IsOneLexicalField(value) || fields->GetCount() < 2)
        return;
    std::string formatted = ComplexValues::FormatComplexData(*fields);
    auto again = ComplexValues::ParseComplexData(formatted, (type & 1) != 0, context.host);
    if (!again)
        Broken("A brace group written back cannot be read:", formatted);
    // The writer trims the values, ends lines its own way and lays out blank lines and comments
    // as it likes.
    auto valueOf = [](const NewEDSFields& list, int n) {
        std::string text = Trim(list.GetText(n));
        std::erase(text, '\r');
        return text;
    };
    bool same = again->GetCount() == fields->GetCount();
    for (int n = 1; same && n <= fields->GetCount(); ++n)
        same = valueOf(*again, n) == valueOf(*fields, n);
    if (!same)
        Broken("A brace group written back reads as other values:", formatted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzContext& context = Context();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    FuzzValue(input, context);
    FuzzDocument(input, context);
    return 0;
}
