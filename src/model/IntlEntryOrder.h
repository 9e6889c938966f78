#pragma once
// The one order of the entries of [Internationalization]. Every code that places or re-sorts
// a translation uses it: the section when it inserts an entry, the shell when translations
// took new numbers after a delete.
//
// Translations stand by the section kind of the item they translate ([File] and [Device] texts
// first); items of [IO_Info] kind by their selection block (0 outside blocks), then entry kind
// and N; the two texts of [Device] with ProdName last; all others by entry kind and N. Vendor-
// specific entries stand behind every translation. It is a strict weak order: entries equal in
// every compared value keep their order under a stable sort, and a new entry goes behind its
// equals.

#include <memory>

class Entry;

bool IntlEntryLess(const Entry& a, const Entry& b);
// The same for the entry list of a section; a null entry goes last.
bool IntlListLess(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b);
