/*
 * Plain functions decide whether an edited service description is accepted and copy it once it is.
 * OtherNames prepares the list that Refusal compares the new name with, and Store belongs after a
 * Refusal that came back empty, because it tests nothing itself. OffersAsData stands apart from
 * these and filters entries by section kind and keyword. No state is kept between calls.
 */
#include "sections/objectclass/ServiceDescriptionEdit.h"

#include "model/Entry.h"
#include "model/FieldValueChecker.h"
#include "model/ItemKind.h"
#include "model/ServiceDescription.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ValueCheck.h"

#include <algorithm>

namespace ServiceDescriptionEdit {

std::vector<std::string> OtherNames(const std::vector<std::string>& names, const std::string& ownName)
{
    std::vector<std::string> others;
    // Every name equal to ownName is left out, not just one: {"A", "A", "B"} with the own name "A"
    // gives {"B"}.
    for (const std::string& name : names)
        if (name != ownName)
            others.push_back(name);
    return others;
}

std::string Refusal(const ServiceDescription& edited, const std::vector<std::string>& otherNames)
{
    if (edited.m_strServiceName.empty() || edited.m_strServicePath.empty() || edited.m_strServiceCode.empty())
        return "Code/Name/Path can not be empty.";
    if (std::find(otherNames.begin(), otherNames.end(), edited.m_strServiceName) != otherNames.end())
        return kNameNotUnique;
    std::string message;
    // Only the result 0 refuses. The check gives -1 for a valid text, and the message of a milder
    // finding is dropped here.
    if (FieldValueChecker::CheckFieldValue(edited.m_strServiceCode, kCheckUSINT, message) == 0)
        return message;
    return {};
}

void Store(ServiceDescription& record, const ServiceDescription& edited)
{
    record.m_strServiceCode = edited.m_strServiceCode;
    record.m_strServiceName = edited.m_strServiceName;
    record.m_strServicePath = edited.m_strServicePath;
    record.m_strRequestData = edited.m_strRequestData;
    record.m_strResponseData = edited.m_strResponseData;
    record.m_serviceCodeComments.behind = edited.m_serviceCodeComments.behind;
    record.m_serviceNameComments.behind = edited.m_serviceNameComments.behind;
    record.m_servicePathComments.behind = edited.m_servicePathComments.behind;
    record.m_requestDataComments.behind = edited.m_requestDataComments.behind;
    record.m_responseDataComments.behind = edited.m_responseDataComments.behind;
    record.m_keywordComments = edited.m_keywordComments;
}

bool OffersAsData(const Entry& entry, int sectionKind)
{
    if (entry.IsVendorSpecific() || entry.GetEntryKindValue() == EntryKindValue(EK_KeywordEntry))
        return false;
    // Only the start of the keyword is compared below; the number behind it is not tested.
    std::string keyword = entry.GetKeyword();
    if (sectionKind == kSectionKindAssembly)
        return StartsWith(keyword, "AssemExa");
    if (sectionKind == kSectionKindParams)
        return StartsWith(keyword, "Param") || StartsWith(keyword, "ConstructedParam");
    return false;
}

}  // namespace ServiceDescriptionEdit
