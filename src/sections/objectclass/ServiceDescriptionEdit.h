#pragma once
// The rules by which the forms accept an edit of one Service_DescriptionN record in the
// service description dialog, and which entries the dialog offers as request and response
// data. The dialog and its form apply them; nothing here shows a window.

#include <string>
#include <vector>

class Entry;
struct ServiceDescription;

namespace ServiceDescriptionEdit {

// The names that an edited record's name must differ from: every name of the entry's records
// except those equal to the record's own name (exact comparison, case counts), so that a record
// may keep its name.
std::vector<std::string> OtherNames(const std::vector<std::string>& names, const std::string& ownName);

// The refusal of a name that another record of the entry has.
inline constexpr const char* kNameNotUnique = "Name must be unique.";

// Why an edit is refused, or empty when it is accepted, tested in this order: code, name or
// path empty ("Code/Name/Path can not be empty."); a name equal to one of otherNames ("Name
// must be unique."); a code that the value check of USINT judges an error (its message). A
// warning of that check does not refuse.
std::string Refusal(const ServiceDescription& edited, const std::vector<std::string>& otherNames);

// Copies an accepted edit into record: the five field texts, the comments behind the five
// fields and the two comments of the keyword line. The comments before the fields are the
// dialog's comment buttons' own business: they are stored in the record when confirmed there.
void Store(ServiceDescription& record, const ServiceDescription& edited);

// Whether the dialog offers entry, of the section of sectionKind, as request or response data:
// the AssemExaN entries of [Assembly], the ParamN and ConstructedParamN entries of [Params];
// never a keyword entry or a vendor-specific one.
bool OffersAsData(const Entry& entry, int sectionKind);

}  // namespace ServiceDescriptionEdit
