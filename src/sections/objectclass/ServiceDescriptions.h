#pragma once
// The Service_DescriptionN keywords of a class keyword entry: which keywords they are, how one
// is read into a ServiceDescription record, and how the records are checked. Writing is
// Section::WriteServiceDescriptions. Records keep the order of the file (the N of a keyword is
// not read): a record is addressed by its position in its entry's list, and it is written back
// with that position as its N.

#include "model/ServiceDescription.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CErrorLog;
class Host;
struct KeywordRow;

namespace ServiceDescriptions {

// A keyword whose first 19 characters are "Service_Description" (any case) and whose 20th is
// a decimal digit; nothing after that is looked at.
bool IsKeyword(std::string_view keyword);

// One record from its keyword row: the five fields code, name, path, request data, response
// data, each with its two comments, and the two comments of the keyword line. Name and path
// lose their enclosing quotes where they have them. Fields beyond the fifth are dropped with
// the too-many-fields box of section (through host); missing fields are empty.
std::unique_ptr<ServiceDescription> Read(const KeywordRow& row, const std::string& section, Host& host);

// The checks of the records with the entry's keyword stem sec, N being a record's position
// from 1: code, name and path are trimmed in place and must not be empty; then CheckWritable.
void Check(std::vector<std::unique_ptr<ServiceDescription>>& list, CErrorLog* log, const std::string& sec);
// Request and response data are written as they stand: data that would not read back as one
// field are errors.
void CheckWritable(const std::vector<std::unique_ptr<ServiceDescription>>& list, CErrorLog* log,
                   const std::string& sec);

}  // namespace ServiceDescriptions
