// Reading the text of a STRINGI field into its value, with the repairs told to the user.

#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/STRINGIValues.h"
#include "model/TextUtil.h"

namespace {

constexpr int kFieldsPerLanguage = 4;

}  // namespace

std::unique_ptr<EDSSTRINGIData> Section::ReadStringI(const std::string& text, const std::string& prefix)
{
    return ReadSTRINGIValue(text, prefix, GetHost());
}

std::unique_ptr<EDSSTRINGIData> ReadSTRINGIValue(std::string_view text, const MessageHead& prefix, Host& host)
{
    return STRINGIValueReader().Read(text, prefix, host);
}

std::unique_ptr<EDSSTRINGIData> STRINGIValueReader::Read(std::string_view text, const MessageHead& prefix, Host& host)
{
    EDSComplexDataFieldSets& items = m_items;
    if (!ParseComplexDataInto(text, false, host, items) || items.GetCount() == 0)
        return nullptr;

    auto value = std::make_unique<EDSSTRINGIData>();
    // The two comments of the count, and fourteen strings per language.
    if (items.GetCount() > 1)
        value->ReserveLanguages(static_cast<size_t>(items.GetCount() - 1));
    bool failed = false;
    EDSComplexDataFieldSets& fields = m_languages;
    for (int n = 1; n <= items.GetCount(); ++n) {
        const std::string& item = items.GetText(n);
        // A value without language is written as its count and a comma: the empty item behind
        // that comma is no language.
        bool trailingComma = n == 2 && n == items.GetCount() && TrimView(item).empty() &&
                             items.GetCommentBefore(n).empty() && items.GetCommentAfter(n).empty();
        if (trailingComma)
            break;
        if (n == 1) {
            value->AddCount();
            value->SetHeader0(items.TakeCommentBefore(n));
            value->SetHeader1(items.TakeCommentAfter(n));
            // The count follows from the languages when the value is written.
            bool ok = true;
            NumberParsing::ParseUInt32(item, ok);
            if (!ok)
                host.ShowMessage(prefix + "Number of Internationalized Strings (" + item +
                                 ") has wrong data type. It will be corrected.");
            continue;
        }
        value->AddLanguage();
        const int language = value->GetLanguageCount();
        value->SetLangField(1, language, items.TakeCommentBefore(n));
        value->SetLangField(2, language, items.TakeCommentAfter(n));
        if (!ParseComplexDataInto(item, true, host, fields) || fields.GetCount() == 0) {
            failed = true;
            continue;
        }
        int count = fields.GetCount();
        if (count > kFieldsPerLanguage) {
            host.ShowMessage(prefix + "Too many fields in " + item + ". They will be removed.");
            count = kFieldsPerLanguage;
        }
        for (int k = 1; k <= kFieldsPerLanguage; ++k) {
            std::string field = k <= count ? fields.TakeText(k) : std::string();
            if (k <= count && (k == 1 || k == 4)) {
                if (KeywordLines::IsQuoted(field)) {
                    field.pop_back();
                    field.erase(0, 1);
                } else {
                    const char* what = k == 1 ? "language code (" : "internationalized string (";
                    host.ShowMessage(prefix + "Field value has wrong data type (" + what + field +
                                     ") is not enclosed by double quotes).");
                    failed = true;
                }
            }
            if (k > count)
                continue;
            value->SetLangField(3 * k, language, fields.TakeCommentBefore(k));
            value->SetLangField(3 * k + 1, language, std::move(field));
            value->SetLangField(3 * k + 2, language, fields.TakeCommentAfter(k));
        }
    }
    if (failed)
        return nullptr;
    return value;
}
