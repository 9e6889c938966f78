#pragma once
// The one way the class keyword checks judge a single value: the field value checker, whose
// message is logged behind a prefix with the severity it gave.

#include "model/FieldValueChecker.h"

#include <string>
#include <string_view>

class CErrorLog;

// Judges text as a value of type; a finding is logged as prefix + the checker's message. True
// when the text is valid.
bool LogValueCheck(CErrorLog* log, const std::string& prefix, std::string_view text, CheckTypeCode type);

// The type codes these checks use.
inline constexpr CheckTypeCode kCheckUSINT = 0xC6;
inline constexpr CheckTypeCode kCheckUINT = 0xC7;
inline constexpr CheckTypeCode kCheckUDINT = 0xC8;
inline constexpr CheckTypeCode kCheckSTRING = 0xD0;
