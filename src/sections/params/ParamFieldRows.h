#pragma once
// The fields of one parameter keyword as the reader left them: rows whose texts are places in
// the text read, which the [Params] reader walks itself.

#include "document/EDSRows.h"

#include <span>

struct ParamFieldRows {
    const EDSRows* rows = nullptr;
    std::span<const EDSRows::FieldRow> fields;
};
