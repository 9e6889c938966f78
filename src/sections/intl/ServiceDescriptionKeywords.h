#pragma once
// The keywords under which [Internationalization] translates the Service_DescriptionN records
// of object class sections. A record is translated under its section's keyword, in which every
// character but a letter, digit or underscore becomes an underscore, followed by
// "_Service_Description" and the record's number from 1 ("Identity_Class_Service_Description1"),
// so that the keyword is written on a keyword line and read back. Keywords are compared by
// their letters and digits alone, without regard to case: "IdentityClass_Service_Description1"
// names the same record.

#include <functional>
#include <string>
#include <string_view>

class EDSDocument;
class Entry;
class Section;

// The written keyword of record number (from 1) of the section named sectionKeyword.
std::string ServiceDescriptionKeyword(std::string_view sectionKeyword, int number);
// The letters and digits of keyword, upper-cased: keywords of one key name one record.
std::string ServiceDescriptionKey(std::string_view keyword);
bool SameServiceDescriptionKeyword(std::string_view a, std::string_view b);

// Visits, in the document's section order, the keyword entry of every section kind whose
// sections can hold Service_DescriptionN records and whose instance-0 section's first entry
// holds at least one: the instance-0 section and that entry, once per section kind.
void ForEachServiceDescriptionOwner(const EDSDocument& doc, const std::function<void(const Section&, Entry&)>& visit);
