// The checks of [Connection Manager] and [Connection ManagerN]: the safety maxima, the keywords
// the section does not know, duplicate connection names and each entry's own check.

#include "sections/connection/ConnSection.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/NewVendSpecEntry.h"
#include "model/NumberParsing.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/common/VendorKeywordCheck.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnSectionTexts.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

#include <array>
#include <optional>
#include <typeinfo>
#include <unordered_set>

namespace {

// The keywords each kind of section reads itself: a vendor-specific entry of one of them would
// be written beside the section's own.
constexpr std::array<std::string_view, 18> kMainKeywords = {
    "MAXSAFETYCONNECTIONS", "MAXSAFETYINPUTCNXNS", "MAXSAFETYOUTPUTCNXNS", "DEFAULTSAFETYCONNECTIONS",
    "SAFETYFORMAT",         "REVISION",            "MAXINST",              "NUMBER_OF_STATIC_INSTANCES",
    "MAX_NUMBER_OF_DYNAMIC_INSTANCES", "CLASS_ATTRIBUTES", "INSTANCE_ATTRIBUTES", "CLASS_SERVICES",
    "INSTANCE_SERVICES",    "PITNS",               "OBJECT_NAME",          "OBJECT_CLASS_CODE",
    "PITNS_USEC",           "MAXCONNESTTIME",
};
// Beside the connection keywords, ReadRow takes these three in a numbered section. The safety
// keys, the object class keywords and Exclude_AggregationN are read in the main section alone, so
// they are missing here.
constexpr std::array<std::string_view, 3> kNumberedKeywords = {"PITNS", "PITNS_USEC", "MAXCONNESTTIME"};

// The keyword families the reader takes as its own, whatever follows their prefix.
bool IsConnectionKeyword(std::string_view upper)
{
    // EK_Test is passed over because its keyword is matched whole and belongs to the main section;
    // IsMainSectionKeyword adds it.
    for (const auto& form : ConnSectionTexts::kConnectionForms)
        if (form.entryKind != EK_Test && IsNumberedKeyword(upper, form.upperStem))
            return true;
    return false;
}

// Follows the branches of ReadRow and ReadMainKeyword, so a keyword family added to the reader
// belongs here too. Any text may follow EXCLUDE_AGGREGATION, whereas SERVICE_DESCRIPTION counts
// only with a digit right behind it: SERVICE_DESCRIPTION5 is the section's, SERVICE_DESCRIPTION_A
// is not.
bool IsMainSectionKeyword(std::string_view upper)
{
    constexpr std::string_view kServiceDescription = "SERVICE_DESCRIPTION";
    return IsConnectionKeyword(upper) || upper == ConnSectionTexts::kConnectivityTestKeyword ||
           StartsWith(upper, "EXCLUDE_AGGREGATION") ||
           (StartsWith(upper, kServiceDescription) && upper.size() > kServiceDescription.size() &&
            IsDigit(upper[kServiceDescription.size()]));
}

template <size_t N>
std::string KeywordList(const std::array<std::string_view, N>& keywords)
{
    // The list starts and ends with a blank, so every keyword stands between two blanks: a search
    // for " PITNS " does not hit PITNS_USEC.
    std::string list = " ";
    for (std::string_view keyword : keywords)
        list += std::string(keyword) + " ";
    return list;
}

}  // namespace

std::string ConnSection::GetPublicKeywords() const
{
    return m_nInstance == 0 ? KeywordList(kMainKeywords) : KeywordList(kNumberedKeywords);
}

void ConnSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (m_nInstance == 0)
        ValidateConnectionManager(log, doc);
    else
        ValidateConnectionManagerN(log, doc);
}

void ConnSection::ValidateConnectionManager(CErrorLog* log, EDSDocument* doc)
{
    const std::string sec = "[" + m_strSectionKeyword + "]";
    // True only for a text that passes the USINT check and is not blank, which means there is a
    // number to compare. The check stands first so that it runs for a blank text as well.
    auto maximum = [&](const std::string& text, const char* keyword) {
        return LogValueCheck(log, {sec, " - ", keyword, " - "}, text, kCheckUSINT) && !Trim(text).empty();
    };
    // Both texts have been through maximum before this is called, so ok is not looked at again.
    // Equal values pass: 5 of 5 is accepted, 6 of 5 is an error.
    auto above = [&](const std::string& part, const std::string& whole, const char* text) {
        bool ok = true;
        if (NumberParsing::ParseUInt32(part, ok) > NumberParsing::ParseUInt32(whole, ok) && log)
            log->AddMessage(ES_Error, sec + " - " + text, 0);
    };
    const bool all = maximum(m_strMaxSafetyConnections, "MaxSafetyConnections");
    // The call stands left of && so that the input maximum gets its own check even when there is
    // no usable total to compare it with.
    if (maximum(m_strMaxSafetyInputCnxns, "MaxSafetyInputCnxns") && all)
        above(m_strMaxSafetyInputCnxns, m_strMaxSafetyConnections, "MaxSafetyInputCnxns > MaxSafetyConnections.");
    if (maximum(m_strMaxSafetyOutputCnxns, "MaxSafetyOutputCnxns") && all)
        above(m_strMaxSafetyOutputCnxns, m_strMaxSafetyConnections, "MaxSafetyOutputCnxns > MaxSafetyConnections.");

    // Takes the place of the document's name set when Validate is called without a document;
    // duplicates within the section are still found.
    std::unordered_set<std::string> ownNames;
    std::unordered_set<std::string>& names = doc ? doc->m_connectionNames : ownNames;
    // The same set is searched and filled. That works because ValidateEntries looks a name up
    // before it inserts it, so an entry does not meet its own name.
    ValidateEntries(log, doc, kMainKeywords, {sec, IsMainSectionKeyword, " - Public Entry.", std::string()}, {&names},
                    names);
    CheckRenumberingCollisions(log);
}

void ConnSection::ValidateConnectionManagerN(CErrorLog* log, EDSDocument* doc)
{
    const std::string sec = "[" + m_strSectionKeyword + "]";
    // The names of [Connection Manager], checked before, then those of this section.
    static const std::unordered_set<std::string> kNone;
    // Dropped at the end of this call: a name is compared with those of the main section and of
    // this section, not with those of other numbered sections. ValidateConnectionManager has to
    // run first to fill the document's set.
    std::unordered_set<std::string> local;
    ValidateEntries(log, doc, kNumberedKeywords, {sec, IsConnectionKeyword, " - Public Entry.", sec},
                    {doc ? &doc->m_connectionNames : &kNone, &local}, local);
}

void ConnSection::ValidateEntries(CErrorLog* log, EDSDocument* doc, std::span<const std::string_view> known,
                                  const VendorKeywordRules& rules,
                                  std::initializer_list<const std::unordered_set<std::string>*> taken,
                                  std::unordered_set<std::string>& names)
{
    // The section's own keywords, noted when the first vendor-specific entry is met (most
    // sections have none).
    std::optional<SeenKeywords> seen;
    for (const auto& entry : m_entries) {
        if (!entry)
            continue;
        CErrorLog::ItemScope scope(log, *this, entry.get());
        // Nearly every entry is a connection, which its type tells at once, or the section's
        // own class entry; any other entry is asked the long way.
        const auto& item = *entry;
        // The exact type is compared, so an object of a class derived from ConnEntry would take
        // the dynamic_cast below and, being no vendor entry, still reach the connection checks.
        const bool own = typeid(item) == typeid(ConnEntry) || entry.get() == m_pClassEntry;
        if (const auto* vendor = own ? nullptr : dynamic_cast<const NewVendSpecEntry*>(entry.get())) {
            if (!seen) {
                seen.emplace();
                for (std::string_view keyword : known)
                    seen->Add(keyword);
            }
            // seen outlives the loop pass, so a later vendor-specific entry is judged against the
            // earlier ones as well as against known.
            CheckVendorKeyword(*vendor, *seen, rules, log, doc);
            continue;
        }
        if (entry.get() != m_pClassEntry) {
            const std::string& name = entry->m_strName;
            for (const auto* list : taken)
                if (log && list->count(name) != 0)
                    log->AddMessage(ES_Error, rules.label + " - " + entry->GetKeyword() + " - Duplicate Connection Name.",
                                    0);
            // Unnamed connections are not kept, so two of them do not count as duplicates of each
            // other.
            if (!name.empty())
                names.insert(name);
        }
        entry->Validate(log, doc);
    }
}

void ConnSection::CheckRenumberingCollisions(CErrorLog* log)
{
    // The reader numbers the ConnectionN of this section 1, 2, ... in list order.
    std::vector<ConnEntry*> connections = Connections();
    // One number that differs from its position is enough: 1, 2, 4 is renumbered, 1, 2, 3 is not.
    // Without a difference the other sections need not be searched.
    bool renumbered = false;
    for (size_t i = 0; i < connections.size() && !renumbered; ++i)
        renumbered = connections[i]->m_nNumber != i + 1;
    if (!renumbered || !log)
        return;
    std::unordered_set<uint32_t> numbered;
    for (const auto& section : GetDocument().m_sections) {
        // Ending the walk here relies on m_sections being ordered by kind, so that no connection
        // manager section follows one of a higher kind. A null section ends it too.
        if (!section || section->GetSectionKind() > kSectionKindConnectionManager)
            break;
        if (section->GetSectionKind() != kSectionKindConnectionManager || section->m_nInstance == 0)
            continue;
        for (const auto& entry : section->m_entries)
            if (entry && entry->GetEntryKindValue() == EntryKindValue(EK_Normal))
                numbered.insert(entry->m_nNumber);
    }
    for (size_t i = 0; i < connections.size(); ++i) {
        const auto n = static_cast<uint32_t>(i + 1);
        // With Connection1 and Connection3 here, the second becomes 2 and collides with a
        // Connection2 of a numbered section. A connection that keeps its number is left out, as
        // renumbering does not cause that clash.
        if (connections[i]->m_nNumber != n && numbered.count(n) != 0)
            log->AddMessage(ES_Error,
                            fmt::sprintf("[%s] - Connection%u - Duplicate connection entry keyword in [Connection "
                                         "Manager(N)] sections after renumbering ConnectionNs.",
                                         m_strSectionKeyword, n),
                            0);
    }
}
