/*
 * Prepares the languages for a new internationalization section. ParamsStringsAreSound checks the
 * parameter strings and rewrites their texts, ParamsLanguageTriples gathers the languages in use,
 * and CollectLanguageTriples turns the user's choice into a flat list of texts. The gathered rows
 * stay sorted and unique because they go in through InsertLanguageTriple, which compares by Key.
 */
#include "sections/intl/AddIntlLanguages.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/intl/StringiChoices.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ParamEntry.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kIntlFields[] = {PF_IntlParameterName, PF_IntlEngineeringUnits, PF_IntlHelpString};

// Upper-casing makes "eng" and "ENG" one language for both the order and the test for duplicates,
// which must agree for the binary search to find a match.
auto Key(const LanguageTriple& t)
{
    return std::make_tuple(ToUpper(t.code), ToUpper(t.structure), ToUpper(t.charSet));
}

}  // namespace

bool ParamsStringsAreSound(EDSDocument& doc)
{
    Section* params = doc.FindSection(kSectionKindParams);
    for (int i = 0; params && params->GetEntry(i); ++i) {
        auto* param = dynamic_cast<ParamEntry*>(params->GetEntry(i));
        // Constructed parameters keep no international strings of their own.
        if (!param || param->IsVendorSpecific())
            continue;
        for (int field : kIntlFields) {
            if (param->GetField(field).empty())
                continue;
            // A fresh log per field makes the count below speak of this field only. The text is
            // rewritten before that count, so a field that fails is renewed too, while the fields
            // after it are not reached.
            CErrorLog log;
            ComplexValues::CheckSTRINGI(&log, &doc, param->EditIntlValue(field), std::string());
            param->SetField(field, ComplexValues::STRINGIDisplayText(param->IntlValue(field)));
            if (log.GetCount(0) > 0)
                return false;
        }
    }
    return true;
}

void InsertLanguageTriple(std::vector<LanguageTriple>& rows, const LanguageTriple& triple)
{
    // The rows must already be sorted by Key, or lower_bound may miss an equal one. The first
    // spelling stays: with "eng" present, "ENG" of the same structure and character set is
    // dropped, but with another structure it becomes a row of its own.
    auto at = std::lower_bound(rows.begin(), rows.end(), triple,
                               [](const LanguageTriple& a, const LanguageTriple& b) { return Key(a) < Key(b); });
    if (at != rows.end() && Key(*at) == Key(triple))
        return;
    rows.insert(at, triple);
}

std::vector<LanguageTriple> ParamsLanguageTriples(const EDSDocument& doc)
{
    std::vector<LanguageTriple> rows;
    const Section* params = doc.FindSection(kSectionKindParams);
    auto take = [&](const EDSSTRINGIData& value) {
        for (int n = 1; n <= value.GetLanguageCount(); ++n)
            InsertLanguageTriple(rows, {value.GetLangField4(n), value.GetLangField7(n), value.GetLangField10(n)});
    };
    for (int i = 0; params && params->GetEntry(i); ++i) {
        const Entry* entry = params->GetEntry(i);
        if (entry->IsVendorSpecific())
            continue;
        const int kind = entry->GetEntryKindValue();
        // Type and kind must both fit, so a ParamEntry whose kind is not EK_Normal is not read
        // through kIntlFields.
        if (const auto* param = dynamic_cast<const ParamEntry*>(entry); param && kind == EntryKindValue(EK_Normal)) {
            for (int field : kIntlFields)
                take(param->IntlValue(field));
        } else if (const auto* constructed = dynamic_cast<const ConstructedParamEntry*>(entry);
                   constructed && kind == EntryKindValue(EK_ConstructedParam)) {
            take(constructed->m_intlName);
            take(constructed->m_intlUnits);
            take(constructed->m_intlHelp);
        }
    }
    return rows;
}

std::string CollectLanguageTriples(const std::string& standardText, int structure, int charSet,
                                   const std::vector<LanguageTriple>& additional, std::vector<std::string>& triples)
{
    triples.clear();
    const std::string code = StringiChoices::LanguageCode(standardText);
    const std::string storedStructure = StringiChoices::StoredStructure(structure);
    const std::string storedCharSet = StringiChoices::StoredCharSet(charSet);
    if (code.empty())
        return "Standard Language Code is not specified.";
    if (!StringiChoices::IsLanguageCode(code))
        return "Standard Language Code has wrong data type (shall be Common Language Code from ISO 639-2/T).";
    if (storedStructure.empty())
        return "Structure of Character String is not specified for the Standard Language.";
    if (storedCharSet.empty())
        return "Character Set is not specified for the Standard Language.";
    // Three texts go in per language, the standard one first: with two additional languages
    // triples ends with nine, the last language starting at index 6.
    triples.insert(triples.end(), {code, storedStructure, storedCharSet});

    std::vector<std::string> used = {ToUpper(code)};
    for (const LanguageTriple& row : additional) {
        // Codes are compared trimmed and upper-cased, so " FRA" after "fra" is a duplicate
        // whatever its structure. An empty key is not remembered, which leaves a blank row to the
        // language code test.
        const std::string key = ToUpper(Trim(row.code));
        if (std::find(used.begin(), used.end(), key) != used.end())
            return "Duplicate Language Code (\"" + row.code + "\").";
        if (!key.empty())
            used.push_back(key);
        if (!StringiChoices::IsLanguageCode(row.code))
            return "Additional Language Code (\"" + row.code +
                   "\") has wrong data type (shall be Common Language Code from ISO 639-2/T).";
        triples.insert(triples.end(), {row.code, row.structure, row.charSet});
    }
    return {};
}
