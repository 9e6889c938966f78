// The base check of a section and the naming rule of vendor-specific sections.

#include "model/CErrorLog.h"
#include "model/EDSDocument.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextSet.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// Upper case, each with a blank before and after it.
constexpr std::string_view kObjectClassKeywords =
    " REVISION OBJECT_NAME OBJECT_CLASS_CODE MAXINST NUMBER_OF_STATIC_INSTANCES MAX_NUMBER_OF_DYNAMIC_INSTANCES"
    " CLASS_ATTRIBUTES INSTANCE_ATTRIBUTES CLASS_SERVICES INSTANCE_SERVICES ";

// The object class sections, [ParamClass], [DLR Class] and the connection managers give their
// own lists; the other kinds' lists stand in their records.
std::string PublicKeywordList(int sectionKind)
{
    // A kind the registry does not know gets the single blank, which SplitKeywordList turns into
    // an empty set: no keyword then counts as public by this list.
    const SectionKindInfo* info = SectionKindRegistry::Standard().Find(sectionKind);
    if (!info)
        return " ";
    std::string_view own = info->publicKeywords;
    if (!info->publicObjectClassKeywords)
        return own.empty() ? std::string(" ") : std::string(own);
    // The two lists share the blank between them.
    if (!own.empty())
        own.remove_prefix(1);
    // The blank dropped from the own list is its first character, unchecked, so an own list has to
    // open with a blank; otherwise its first keyword would lose its first letter.
    return std::string(kObjectClassKeywords) + std::string(own);
}

// Numbered keyword stems by section keyword (compared exactly).
struct NumberedStems {
    std::string_view sectionKeyword;
    // Rows with fewer than ten stems leave the rest as empty views, which IsNumberedKeywordOf must
    // reject.
    std::array<std::string_view, 10> stems;
};

constexpr std::array<NumberedStems, 11> kNumberedStems = {{
    {"Assembly",
     {"ASSEM", "PROXYASSEM", "PROXIEDASSEM", "VARIANT", "VARIANTEXA", "ASSEMEXA", "PROXYASSEMEXA", "PROXIEDASSEMEXA",
      "BITSTRINGVARIANT", "ARRAY"}},
    {"Capacity", {"TSPEC"}},
    {"Groups", {"GROUP"}},
    {"Device Classification", {"CLASS"}},
    {"Port", {"PORT"}},
    {"Modular", {"RACK"}},
    {"EventEnum", {"EVENT"}},
    {"SymbolicTranslation", {"SYMBOLIC"}},
    {"Connection Configuration", {"CONNECTIONTARGET"}},
    {"Ethernet Link Class", {"INTERFACELABEL", "INTERFACETYPE"}},
    {"TCP/IP Interface Class", {"ENETQCT", "ENETQCO", "IANA_PORT_ADMIN"}},
}};

// The stem alone, or the stem with a digit right after it.
bool IsNumberedKeywordOf(std::string_view keyword, std::string_view stem)
{
    // Every keyword starts with an empty stem, so without this test the unused places of a row
    // would match.
    if (stem.empty() || !StartsWith(keyword, stem))
        return false;
    // Because a digit must follow, ASSEM covers ASSEM12 but not ASSEMEXA1, which is why the longer
    // stems are listed on their own.
    return keyword.size() == stem.size() || IsDigit(keyword[stem.size()]);
}

// The keyword must already be in upper case, as the stems are. Numbered service descriptions are
// public in every section, whatever the table says.
bool IsPublicNumberedKeyword(const std::string& sectionKeyword, std::string_view keyword)
{
    for (const auto& row : kNumberedStems) {
        if (row.sectionKeyword != sectionKeyword)
            continue;
        for (std::string_view stem : row.stems)
            if (IsNumberedKeywordOf(keyword, stem))
                return true;
    }
    // Unlike the stems of the table, this one does not match alone: SERVICE_DESCRIPTION1 is public
    // here, SERVICE_DESCRIPTION is not.
    constexpr std::string_view kServiceDescription = "SERVICE_DESCRIPTION";
    return StartsWith(keyword, kServiceDescription) && keyword.size() > kServiceDescription.size() &&
           IsDigit(keyword[kServiceDescription.size()]);
}

constexpr std::string_view kDeviceClassification = "Device Classification";

// The value of the first field of a [Device Classification] entry, trimmed; false when the
// entry has no field.
bool FirstFieldOf(const Entry& entry, std::string& value)
{
    const std::vector<std::string>* fields = entry.FieldArray();
    // The array holds two keyword comments and then three strings per field (comment, value,
    // comment), so one field needs at least five strings and its value stands at index 3.
    if (!fields || fields->size() <= 4)
        return false;
    value = Trim((*fields)[3]);
    return true;
}

// Blanks at the ends or in a row yield no empty keywords. For " REVISION MAXINST " the blank at 0
// is skipped, then REVISION is taken from 1 to 9.
TextSet SplitKeywordList(std::string_view list)
{
    TextSet keywords;
    size_t pos = 0;
    while (pos < list.size()) {
        size_t end = list.find(' ', pos);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > pos)
            keywords.Insert(list.substr(pos, end - pos));
        pos = end + 1;
    }
    return keywords;
}

}  // namespace

std::string Section::GetPublicKeywords() const
{
    return PublicKeywordList(GetSectionKind());
}

// Entries that are not vendor-specific check themselves; the vendor-specific ones are checked here
// against the public names and against each other. Only [Device Classification] goes on to the
// checks for required entries. Without a log nothing is checked.
void Section::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    // The section's public keywords, and then every vendor-specific keyword met, upper-cased;
    // split when the first vendor-specific entry is met (most sections have none).
    TextSet publicKeywords;
    bool publicKeywordsSplit = false;
    int count = GetEntryListSize();
    for (int i = 0; i < count; ++i) {
        Entry* entry = GetEntry(i);
        if (!entry)
            continue;
        // Lives until the end of the pass, through each continue as well, so it spans all that is
        // reported on this entry.
        CErrorLog::ItemScope scope(log, *this, entry);
        if (!entry->IsVendorSpecific()) {
            entry->Validate(log, doc);
            continue;
        }
        if (!publicKeywordsSplit) {
            // This replaces the whole set, so it may run only once: a second split would lose the
            // vendor keywords inserted since, and their duplicates would go unnoticed.
            publicKeywords = SplitKeywordList(GetPublicKeywords());
            publicKeywordsSplit = true;
        }
        std::string keyword = entry->GetKeyword();
        std::string upper = ToUpper(Trim(keyword));
        std::string prefix = "[" + m_strSectionKeyword + "] - " + keyword;
        // The set holds public and earlier vendor keywords alike, so a hit cannot tell which it
        // was, and the message names both.
        if (publicKeywords.Contains(upper)) {
            log->AddMessage(ES_Error, prefix + " - Duplicate Entry or Public Entry.", 0);
            continue;
        }
        // In [Assembly], Assem5 becomes ASSEM5 and is reported here. Such a keyword is not
        // inserted, so a repeat gets this same message and not the one for duplicates.
        if (IsPublicNumberedKeyword(m_strSectionKeyword, upper)) {
            log->AddMessage(ES_Error, prefix + " - Public Entry.", 0);
            continue;
        }
        // A later vendor-specific entry of the same keyword is a duplicate.
        publicKeywords.Insert(upper);
        if (const auto* vendorEntry = dynamic_cast<const NewVendSpecEntry*>(entry))
            vendorEntry->ReportUnknownKeyword(log, doc, std::string());
    }

    if (m_strSectionKeyword != kDeviceClassification)
        return;
    const EDSDocument& document = GetDocument();
    // Tells whether some public entry's first field satisfies the test. Entries without a field
    // are passed over before the test sees the value.
    auto anyClass = [&](auto matches) {
        std::string value;
        return std::any_of(m_entries.begin(), m_entries.end(), [&](const std::unique_ptr<Entry>& entry) {
            return entry && !entry->IsVendorSpecific() && FirstFieldOf(*entry, value) && matches(value);
        });
    };
    if (document.m_bSafety && !anyClass([](const std::string& v) { return EqualsNoCase(v, "Safety"); }))
        log->AddMessage(ES_Error, "[Device Classification] - Required entry \"ClassN = Safety;\" is missing.", 0);

    std::string_view network = NetworkTypes::ClassificationName(document.m_networkType);
    // A network type without a classification name requires no entry.
    if (network.empty())
        return;
    // A classification naming EtherNetIP anywhere satisfies every network type.
    bool present = anyClass([&](const std::string& v) {
        return v.find("EtherNetIP") != std::string::npos || EqualsNoCase(v, network);
    });
    if (!present)
        log->AddMessage(ES_Error,
                        fmt::sprintf("[Device Classification] - Required entry \"ClassN = %s,...;\" is missing.",
                                     std::string(network)),
                        0);
}

// Returns the severity of the first finding, or -1 when the name fits the vendor-specific form.
// The message may be null; otherwise it is cleared first and stays empty on success.
int Section::CheckSectionKeyword(const std::string& name, std::string* message)
{
    std::string scratch;
    std::string& text = message ? *message : scratch;
    text.clear();
    auto report = [&](const char* finding, int severity) {
        // Each finding begins with the bracket that closes the name.
        text = "[" + name + finding;
        return severity;
    };
    // Must come first: front() and back() below need a name that is not empty.
    if (name.empty())
        return report("] - Invalid Section Keyword.", ES_Error);
    if (name.front() == ' ' || name.back() == ' ')
        return report("] - Invalid Section Keyword. Spaces may only appear internal to a section name.", ES_Error);
    if (name.front() == '/' || name.back() == '/')
        return report("] - Invalid Section Keyword. '/' may only appear internal to a section name.", ES_Error);
    if (name.front() == '-' || name.back() == '-')
        return report("] - Invalid Section Keyword. '-' may only appear internal to a section name.", ES_Error);

    std::string copy = name;
    for (size_t i = 0; i < copy.size(); ++i) {
        if (name[i] == ' ' && i > 0 && name[i - 1] == ' ')
            return report("] - Invalid Section Keyword. Multiple sequential spaces are invalid.", ES_Error);
        // Characters allowed inside a name become '_', so the check below has one extra character
        // to accept. Class1_Vendor2 turns into Class__Vendor_.
        if (IsDigit(name[i]) || name[i] == '/' || name[i] == '-' || name[i] == ' ')
            copy[i] = '_';
    }
    if (!ContainsOnly(1, copy, "_"))
        return report("] - Invalid Section Keyword.", ES_Error);

    // Class_Vendor without numbers has exactly 12 characters and gets the warning; Class1_Vendor2
    // has 14 and passes. Being well-formed but otherwise named is a warning, not an error.
    if (name.size() <= 12 || !StartsWith(name, "Class") || name.find("Vendor") == std::string::npos)
        return report("] - Unknown Section Keyword. Vendor Specific Section shall be named ClassN_VendorM, see "
                      "details in Vol1 7-3.6.1.2",
                      ES_Warning);
    return -1;
}
