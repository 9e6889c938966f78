// Kept apart from the other form text helpers: it is the only one that needs the
// brace-group splitter of the model.
#include "ui/FormTextHelpers.h"

#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "model/KeywordLines.h"

namespace {

// Reads a text for a summary: the boxes of the reading are not the user's concern there.
class SilentHost : public Host {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    // Answers at once, as ShowBox below does, so building a summary opens no dialog.
    int ShowErrorDialog(const CErrorLog&) override { return IDCANCEL; }

protected:
    int ShowBox(const std::string&, const std::string&, unsigned) override { return IDOK; }

private:
    HostSettings m_settings;
};

constexpr int kValuesPerLanguage = 4;

// Language code (value 0) and string (value 3) lose their quotes; false when they have none.
bool Unquote(int index, std::string& text, Host& host)
{
    // index counts from 0 within a language's group; values 1 and 2 pass through unchanged.
    if (index != 0 && index != 3)
        return true;
    if (KeywordLines::IsQuoted(text)) {
        text = text.substr(1, text.size() - 2);
        return true;
    }
    const char* what = index == 0 ? "language code" : "internationalized string";
    host.ShowMessage(std::string("Field value has wrong data type (") + what + " (" + text
                     + ") is not enclosed by double quotes).");
    return false;
}

}  // namespace

// Splits the text twice: first into the count and one group per language, then each group into its
// values. A bad group or value only clears ok, so the loop goes on and reports later problems too;
// the caller then gets null rather than a partly filled result.
std::unique_ptr<EDSSTRINGIData> ParseSTRINGIText(std::string_view text, Host& host)
{
    auto out = std::make_unique<EDSSTRINGIData>();
    std::unique_ptr<EDSComplexDataFieldSets> fields = ComplexValues::ParseComplexData(text, false, host);
    if (!fields)
        return nullptr;

    bool ok = true;
    for (int i = 1; i <= fields->GetCount(); ++i) {
        if (i == 1) {
            // The count of strings follows from the layout.
            out->AddCount();
            // Only the comments around the count are kept; its text is not compared with the
            // number of groups.
            out->SetHeader0(fields->GetCommentBefore(i));
            out->SetHeader1(fields->GetCommentAfter(i));
            continue;
        }
        std::string group = fields->GetText(i);
        // An empty group ends the reading but does not by itself make the result null.
        if (group.empty())
            break;
        out->AddLanguage();
        const int language = out->GetLanguageCount();
        out->SetLangField(1, language, fields->GetCommentBefore(i));
        out->SetLangField(2, language, fields->GetCommentAfter(i));
        std::unique_ptr<EDSComplexDataFieldSets> values = ComplexValues::ParseComplexData(group, true, host);
        if (!values) {
            ok = false;
            continue;
        }
        int count = values->GetCount();
        if (count > kValuesPerLanguage) {
            host.ShowMessage("Too many fields in " + group + ". They will be removed.");
            // Surplus values alone do not fail the parse; the first four are used.
            count = kValuesPerLanguage;
        }
        for (int j = 0; j < count; ++j) {
            std::string value = values->GetText(j + 1);
            if (!Unquote(j, value, host))
                ok = false;
            // Each value fills three fields in a row, after the group's own comments in 1 and 2:
            // value 0 goes to 3, 4, 5 and value 3 to 12, 13, 14, with the text in the middle.
            out->SetLangField(3 * j + 3, language, values->GetCommentBefore(j + 1));
            out->SetLangField(3 * j + 4, language, std::move(value));
            out->SetLangField(3 * j + 5, language, values->GetCommentAfter(j + 1));
        }
    }
    if (!ok)
        return nullptr;
    return out;
}

std::string STRINGISummary(const EDSSTRINGIData& value)
{
    std::string summary;
    for (int n = 1; n <= value.GetLanguageCount(); ++n) {
        if (n > 1)
            summary += " | ";
        // Fields 4 and 13 are the texts of values 0 and 3, so two languages read like "en: Pump |
        // de: Pumpe".
        summary += value.GetLangField4(n) + ": " + value.GetLangField13(n);
    }
    return summary;
}

std::string STRINGISummaryOfText(std::string_view text)
{
    SilentHost silent;
    if (std::unique_ptr<EDSSTRINGIData> value = ParseSTRINGIText(text, silent))
        return STRINGISummary(*value);
    // Text that does not parse is shown raw on one line: "a\r\nb" gives "a b".
    std::string line;
    for (char c : text)
        if (c != '\r')
            line += c == '\n' ? ' ' : c;
    return line;
}
