#pragma once
// The one way the class keyword checks judge a single value: the field value checker, whose
// message is logged behind a prefix with the severity it gave. Also the checks of the values
// that every class keyword entry (ObjectClassEntry and ParamClassEntry) judges alike.

#include "model/DataTypes.h"
#include "model/FieldValueChecker.h"
#include "model/MessageHead.h"

#include <string>
#include <string_view>

class CErrorLog;

// Judges text as a value of type; a finding is logged as prefix + the checker's message. True
// when the text is valid.
bool LogValueCheck(CErrorLog* log, const MessageHead& prefix, std::string_view text, CheckTypeCode type);

// Revision of the section named sec, trimmed in place: when required an empty one is an error;
// it is judged as UINT, and a valid 0 is warned about.
void CheckClassRevision(CErrorLog* log, const std::string& sec, std::string& revision, bool required);
// Object_Name and Object_Class_Code of the section named sec, trimmed in place: an empty one is
// warned about as added on saving; the name is judged as STRING and, when judgeCode, the code
// as UDINT.
void CheckObjectHeader(CErrorLog* log, const std::string& sec, std::string& name, std::string& code, bool judgeCode);

// The type codes these checks use.
inline constexpr CheckTypeCode kCheckUSINT = CipType::kUSINT;
inline constexpr CheckTypeCode kCheckUINT = CipType::kUINT;
inline constexpr CheckTypeCode kCheckUDINT = CipType::kUDINT;
inline constexpr CheckTypeCode kCheckSTRING = CipType::kSTRING;
