#pragma once
// The checks of the further sections judge one value at a time: the value checker's finding on a
// value is logged behind the message prefix of its field, with the checker's severity.

#include "model/FieldValueChecker.h"

#include <string>
#include <string_view>

class CErrorLog;

// Logs prefix + the checker's message when value is not valid as type; whether it passed.
bool LogFieldCheck(CErrorLog& log, const std::string& prefix, std::string_view value, CheckTypeCode type);
