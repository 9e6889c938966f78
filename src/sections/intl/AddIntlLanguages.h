#pragma once
// What the Add [Internationalization] dialog needs of the document and how it judges its
// inputs: the check of the international strings of [Params] before a section is built from
// them, the languages they use, and the standard and additional languages the user chose,
// turned into the triples a new section takes as its standard languages.

#include <string>
#include <vector>

class EDSDocument;

struct LanguageTriple {
    std::string code;
    std::string structure;
    std::string charSet;

    bool operator==(const LanguageTriple&) const = default;
};

// Checks the STRINGI value of every international field of every ParamN, ProxyParamN,
// ProxiedParamN and constructed parameter of [Params] whose text is not empty, and writes its
// text anew from the value (the check normalises structure and character set); false at the
// first error. True without [Params].
bool ParamsStringsAreSound(EDSDocument& doc);

// The triples of language code, structure and character set that the international fields of
// the ParamN and ConstructedParamN entries of [Params] use, each once (compared upper-cased),
// sorted by code, then structure, then character set.
std::vector<LanguageTriple> ParamsLanguageTriples(const EDSDocument& doc);
// Puts triple into rows, kept sorted and unique as ParamsLanguageTriples gives them.
void InsertLanguageTriple(std::vector<LanguageTriple>& rows, const LanguageTriple& triple);

// The standard language (the combo box text, and the structure and character set indexes of
// the choice lists) and then each additional language as triples of texts, in the form in which
// a new section takes them. An empty answer when all is well, else the message that says what
// is wrong; triples then holds what was taken before the fault.
std::string CollectLanguageTriples(const std::string& standardText, int structure, int charSet,
                                   const std::vector<LanguageTriple>& additional, std::vector<std::string>& triples);
