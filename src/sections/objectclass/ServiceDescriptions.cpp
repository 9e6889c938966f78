/*
 * Turns keyword rows into service description records and reports what is wrong with them. Read
 * fills one record from one row; Check later trims the records of a whole list, logs missing
 * values and ends with CheckWritable, which can also be called alone because it changes nothing. A
 * record's number in the messages is its position in the list, so the order of the list must be
 * that of the keywords.
 */
#include "sections/objectclass/ServiceDescriptions.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/LexicalField.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

namespace {

// Compared without regard to case, so the spelling in capitals matches any other.
constexpr std::string_view kStem = "SERVICE_DESCRIPTION";
constexpr int kFields = 5;

}  // namespace

namespace ServiceDescriptions {

bool IsKeyword(std::string_view keyword)
{
    // The size test comes first and is strict, so that the character behind the stem exists when
    // it is read. "Service_Description1" passes, the bare stem does not.
    return keyword.size() > kStem.size() && StartsWithNoCase(keyword, kStem) && IsDigit(keyword[kStem.size()]);
}

std::unique_ptr<ServiceDescription> Read(const KeywordRow& row, const std::string& section, Host& host)
{
    auto record = std::make_unique<ServiceDescription>();
    ServiceDescription& sd = *record;
    sd.m_keywordComments = row.comments;
    const RowFields& f = row.fields;
    struct Slot {
        std::string* text;
        std::string* before;
        std::string* behind;
        bool quoted;
    };
    // The order of the slots is the order of the fields in the row; only name and path are marked
    // as quoted.
    const Slot slots[kFields] = {
        {&sd.m_strServiceCode, &sd.m_serviceCodeComments.before, &sd.m_serviceCodeComments.behind, false},
        {&sd.m_strServiceName, &sd.m_serviceNameComments.before, &sd.m_serviceNameComments.behind, true},
        {&sd.m_strServicePath, &sd.m_servicePathComments.before, &sd.m_servicePathComments.behind, true},
        {&sd.m_strRequestData, &sd.m_requestDataComments.before, &sd.m_requestDataComments.behind, false},
        {&sd.m_strResponseData, &sd.m_responseDataComments.before, &sd.m_responseDataComments.behind, false},
    };
    for (int n = 1; n <= kFields; ++n) {
        // Fields count from 1 and slots from 0.
        const Slot& slot = slots[n - 1];
        std::string text = f.TakeText(n);
        *slot.text = slot.quoted ? KeywordLines::StripEnclosingQuotes(text) : text;
        *slot.before = f.GetCommentBefore(n);
        *slot.behind = f.GetCommentAfter(n);
    }
    // Surplus fields only raise the box; the record with its first five fields is still returned.
    if (f.GetCount() > kFields)
        host.ShowMessage(ObjectClassTexts::TooManyFields(section, row.keyword), MB_OK);
    return record;
}

void Check(std::vector<std::unique_ptr<ServiceDescription>>& list, CErrorLog* log, const std::string& sec)
{
    int n = 0;
    for (auto& record : list) {
        // Counted before the null test, so an empty place in the list still uses up its number.
        ++n;
        if (!record)
            continue;
        ServiceDescription& sd = *record;
        auto missing = [&](const char* what) {
            // Without a log the messages are skipped, but the trimming below still takes place.
            if (log)
                log->AddMessage(ES_Error, fmt::sprintf("[%s] - %s is missing in Service_Description%d.", sec, what, n),
                                0);
        };
        sd.m_strServiceCode = Trim(sd.m_strServiceCode);
        // A bare "0x" has no digits and is reported like an empty code; the text itself stays.
        if (sd.m_strServiceCode.empty() || EqualsNoCase(sd.m_strServiceCode, "0x"))
            missing("Service Code");
        sd.m_strServiceName = Trim(sd.m_strServiceName);
        if (sd.m_strServiceName.empty())
            missing("Name");
        sd.m_strServicePath = Trim(sd.m_strServicePath);
        if (sd.m_strServicePath.empty())
            missing("Service Application Path");
    }
    CheckWritable(list, log, sec);
}

void CheckWritable(const std::vector<std::unique_ptr<ServiceDescription>>& list, CErrorLog* log,
                   const std::string& sec)
{
    if (!log)
        return;
    int n = 0;
    for (const auto& record : list) {
        ++n;
        if (!record)
            continue;
        const std::string* data[] = {&record->m_strRequestData, &record->m_strResponseData};
        for (int k = 0; k < 2; ++k)
            if (!IsOneLexicalField(*data[k]))
                log->AddMessage(ES_Error,
                                fmt::sprintf("[%s] - Service_Description%d - Field %d: Invalid Field Value. It cannot "
                                             "be written as read.",
                                             sec, n, k + 4),
                                0);
    }
}

}  // namespace ServiceDescriptions
