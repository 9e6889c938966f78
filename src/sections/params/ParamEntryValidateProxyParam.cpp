// The check of a ProxyParamN. It runs the frame and the value checks of the other kinds with
// the rules of a ParamN, except where a field is the keyword Module: such a field is never
// required and judged by no rule that needs its value. The data type may be Module itself, and
// the ProxyParamSizeAdderN values of the parameter are judged against its type.

#include "sections/params/ParamEntry.h"

#include "model/DataTypes.h"
#include "model/ErrorLogMessage.h"
#include "model/TextUtil.h"
#include "sections/params/ParamCheck.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kUINT = CipType::kUINT;

constexpr const char* kSizeAdderLabels[] = {" - Minimum Value: ", " - Maximum Value: ", " - Default Value: "};

}  // namespace

ParamReadBack::Known ParamEntry::ValidateProxyParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc)
{
    ParamCheck check = StartCheck(keyword, log, doc);
    check.proxy = true;
    check.moduleFields = m_dwModuleFieldMask;
    check.moduleBits = m_dwDescriptorModuleMask;
    CheckFields(check);
    return check.known;
}

void ParamEntry::CheckModuleValues(ParamCheck& check)
{
    // Nothing can be judged against a type the module defines.
    for (int field : {PF_MinimumValue, PF_MaximumValue}) {
        FieldString& text = m_fields[static_cast<size_t>(field)];
        text.Trim();
        if (!text.empty())
            check.Warning(field == PF_MinimumValue
                              ? " - Minimum Value: Field value cannot be checked as Data Type is 'Module'."
                              : " - Maximum Value: Field value cannot be checked as Data Type is 'Module'.");
    }
    FieldString& defaultValue = m_fields[PF_DefaultValue];
    defaultValue.Trim();
    if (defaultValue.empty() && check.Requires(PF_DefaultValue))
        check.Error(" - Default Value: This required field is empty.");
    else if (!defaultValue.empty())
        check.Warning(" - Default Value: Field value cannot be checked as Data Type is 'Module'.");
    CheckSizeAdder(check, kUINT, kUINT, kUINT);
    if (!m_enumList.empty())
        check.Add(ES_Warning, "[Params] - " + check.EnumKeyword() + " - Enumeration cannot be checked as Data Type is "
                                                                  "'Module'.");
    // The ranges check compares nothing with these bounds.
    check.minimumVerdict = ES_Error;
    check.maximumVerdict = ES_Error;
}

void ParamEntry::CheckSizeAdder(ParamCheck& check, int minimumType, int maximumType, int defaultType)
{
    if (!m_sizeAdder)
        return;
    SizeAdderValues& values = *m_sizeAdder;
    for (std::string& value : values)
        value = Trim(value);
    if (std::all_of(values.begin(), values.end(), [](const std::string& v) { return v.empty(); }))
        return;
    const std::string prefix = fmt::format("[Params] - ProxyParamSizeAdder{}", m_nNumber);
    const int types[] = {minimumType, maximumType, defaultType};
    for (size_t k = 0; k < values.size(); ++k) {
        if (values[k].empty())
            check.Add(ES_Error, prefix + kSizeAdderLabels[k] + "This required field is empty.");
        check.CheckValue(values[k], types[k], {prefix, kSizeAdderLabels[k]});
    }
}
