/*
 * Sorts message texts under a fixed table of rules, each with a code, an explanation and a sample
 * message. A message is told apart by its wording alone: its leading mark and place are cut off,
 * then the rest is held against the wildcard patterns of the rows with the same origin and
 * severity, and the first row that fits gives the answer. Rewording a message elsewhere can
 * therefore move it to another rule, and so can moving a row. The table is constant and no
 * function here keeps state, so the calls need no order among themselves.
 */
#include "model/CheckRules.h"

#include "model/TextUtil.h"

namespace {

using enum RuleSeverity;
using enum RuleOrigin;

// Within each origin and severity the more particular rules come first: a message is told by
// the first rule it matches.
constexpr CheckRule kRules[] = {
    // Errors of the check.
    {"E101", Error, Check, "*cannot be written as read*", "A value cannot be written back as it was read",
     "The value holds what the EDS format cannot carry as it stands (a quote, a line end, a separator "
     "in the wrong place). Change it so that saving and reading it again gives the same value.",
     "[Params] - Param3 - Parameter Name: Invalid Field Value. It cannot be written as read."},
    {"E102", Error, Check, "*Duplicate*|*must be unique*|*already exists*",
     "An entry, section, name or value is given twice",
     "Keywords are told by their kind and number (Param5 and Param05 are the same entry). Remove or "
     "renumber the second one.",
     "[Params] - Param5 - Duplicate Entry or Public Entry."},
    {"E103", Error, Check, "*Public Entry*|*Public Section*",
     "A public keyword stands where only vendor-specific keywords belong",
     "Only the keywords the format defines for this section may use public names; give a vendor-specific "
     "keyword the form VendorID_Name.",
     "[MySection] - Public Section."},
    {"E104", Error, Check, "*Invalid*Keyword*|*Unknown Field Keyword*|*No Field Keyword*",
     "A section or entry keyword is not valid",
     "Spell the keyword as the format defines it, or as a vendor-specific keyword (VendorID_Name).",
     "[Params] - Parm1 - Invalid Entry Keyword."},
    {"E105", Error, Check, "*section is missing*|*section*is missing*", "A required section is missing",
     "Add the section the message names; File > New makes an EDS with the required sections.",
     "[Device Classification] - This required section is missing."},
    {"E106", Error, Check, "*conditional*", "A conditional field or entry is missing or empty",
     "Another field or entry makes this one necessary: fill it in, or remove what requires it.",
     "[File] - ModTime - This conditional field must be filled in, as ModDate exists."},
    {"E107", Error, Check,
     "*required field*empty*|*required*is empty*|*field is empty*|*shall not be empty*|*shall not both be empty*|"
     "*can not be empty*|*required field does not contain*",
     "A required field is empty", "Fill in the field the message names.",
     "[Params] - Param1 - Default Value: This required field is empty."},
    {"E108", Error, Check,
     "*cannot be referenced*|*invalid reference*|*Wrong reference*|*does not exist*|*not referenced*|"
     "*shall be referenced*",
     "A reference names an item that does not exist or may not be referenced",
     "Make the reference name an existing entry of the kind the field allows, or add that entry.",
     "[Assembly] - Assem1 - Member Reference (Param9) cannot be referenced."},
    {"E109", Error, Check,
     "*out of range*|*can't be larger than*|*can't be less than*|*limited to*|*shall be in the range*|"
     "*shall range between*",
     "A value is out of the range its field allows", "Enter a value within the range the message gives.",
     "[Params] - Param1 - Maximum Value: Field value is out of range (0-65535)."},
    {"E110", Error, Check, "*Minimum Value > Maximum Value*|*Min Delay > Max Delay*|*Cnxns > *|*of Minimum Value > *",
     "A lower bound is greater than its upper bound", "Swap the bounds or correct one of them.",
     "[Params] - Param2 - Minimum Value > Maximum Value."},
    {"E111", Error, Check, "*wrong data type*|*non-numeric*|*invalid format*",
     "A value does not have the data type of its field",
     "Write the value in the form the message gives (a number in range, a quoted string, a path).",
     "[Params] - Param1 - Minimum Value: Field value has wrong data type (0 to 255 or 0x0 to 0xFF)."},
    {"E112", Error, Check, "*reserved*", "A reserved value or bit is used",
     "Reserved values and bits are kept for later versions of the format: choose a defined one.",
     "[Params] - Param1 - Descriptor: Reserved bits are set."},
    {"E113", Error, Check, "*encoded data*|*.ICO*", "The icon's contents are not valid",
     "IconContents holds an icon in the .ICO format, encoded as the format defines; import the icon anew.",
     "[Device] - IconContents - The encoded data is invalid. It includes illegal characters."},
    {"E122", Error, Check, "*allow fixed bit values*|*allow enumeration*|*allow ProxyParamSizeAdder*",
     "A field is given that the parameter's data type does not allow",
     "Fixed bits, enumerations and size adders belong to the data types the message names: change the data type "
     "or remove the field.",
     "[Params] - Param1 - Only Bit String and Integer Data Types allow enumeration."},
    {"E123", Error, Check, "*not compatible*", "Two choices that exclude each other are made",
     "Keep one of the two choices.",
     "[Connection Manager] - Connection1 - Cyclic is not compatible with Change of State."},
    {"E124", Error, Check, "*descriptor bit*", "A Descriptor bit does not fit the parameter's fields",
     "Set or clear the Descriptor bit the message names, or change the fields it governs.",
     "[Params] - Param1 - Link Path: Null string or Path is entered, although the Not Addressable descriptor bit "
     "is set."},
    {"E114", Error, Check, "*non-modular device*|*Chassis*|*slot*|*Rack*|*ModuleMemberList*",
     "A rule of modular devices (chassis, modules, slots) is broken",
     "Use the keywords and fields that fit the kind of device the EDS describes.",
     "[Connection Manager] - Connection1 - Proxy Config Format: For a non-modular device use the Target Config "
     "Format."},
    {"E115", Error, Check, "*safety*|*CRC*", "A rule of a Safety EDS is broken",
     "Safety devices have rules of their own for classes, connections and the file CRC: follow the one named.",
     "[Device Classification] - Required entry \"ClassN = Safety;\" is missing."},
    {"E116", Error, Check, "*Product Type*", "The product type does not fit a section of the EDS",
     "Set the Product Type of [Device] to the one the section requires, or remove the section.",
     "[ControlNet Physical Layer]: The Product Type in the [Device] section shall be 50."},
    {"E117", Error, Check, "*path*|*Pad*|*Segment*", "A CIP path is not valid",
     "Write the path as groups of two hexadecimal digits separated by spaces, with the segments the field "
     "allows.",
     "[Connection Manager] - Connection1 - Path: Incomplete path."},
    {"E118", Error, Check, "*by this version of TARNO*|*cannot be handled*|*cannot be checked*|*could not be checked*",
     "A value cannot be handled by this version of the program",
     "The value is allowed by a later version of the format than the program knows; check it by hand.",
     "[Params] - Param1 - Unknown Data Type. It can't be handled by this version of TARNO."},
    {"E119", Error, Check, "*Too many*|*Number of*|*does not contain any*|*must be even*|*field is missing*|*fields*missing*",
     "An entry has too few or too many fields or members",
     "Give the entry the fields its keyword defines, in order.",
     "[Assembly] - Assem1 - Entry does not contain any members."},
    {"E120", Error, Check, "*missing*|*not specified*|*not selected*|*must be selected*|*is required*",
     "A required entry or value is missing", "Add the entry or value the message names.",
     "[Device] - HomeURL in [File] or IconContents is missing."},
    {"E121", Error, Check, "*invalid*|*is not allowed*|*shall*|*must*|*Only*", "A value is not valid for its field",
     "Correct the value as the message says.", "[File] - CreateDate - Field value is invalid (mm = 01 through 12)."},
    {"E199", Error, Check, "", "Another error of the check", "Correct what the message says.",
     "[Params] - Param1 - Something else went wrong."},

    // Warnings of the check.
    {"W201", Warning, Check, "*will add automatically*", "A required field is empty and is filled in when saved",
     "Saving fills in the field (a date, a time, a revision); fill it in yourself to choose its value.",
     "[File] - CreateDate - This required field is empty, TARNO will add automatically when you save file."},
    {"W202", Warning, Check, "*Duplicate*|*must be unique*", "A name is given to more than one item",
     "Give each item a name of its own, so that a configuration tool can tell them apart.",
     "[Params] - Param2 - Duplicate Parameter Name."},
    {"W203", Warning, Check, "*if the EDS has been modified*", "The modification date or time is empty",
     "Fill in ModDate and ModTime of [File] when the EDS has been changed.",
     "[File] - ModDate - This field must be filled in if the EDS has been modified."},
    {"W204", Warning, Check, "*Scaling * is missing or *", "A scaling factor is missing or zero",
     "Give the scaling factors of the parameter values, or clear the Descriptor's scaling bit.",
     "[Params] - Param1 - Scaling Base is missing or 0."},
    {"W205", Warning, Check, "*cannot be checked*|*could not be checked*",
     "A value cannot be checked (its data type is not known)",
     "Give the parameter a data type, so that its values can be checked.",
     "[Params] - Param1 - Enumeration cannot be checked as Data Type is 'Module'."},
    {"W206", Warning, Check, "*deprecated*|*obsolete*", "A deprecated or obsolete value is used",
     "Use the value that replaced it.", "[Device] - ProdType - 0 is deprecated for new devices."},
    {"W207", Warning, Check, "*Unknown Section*|*Vendor Specific Section*", "A section has an unknown keyword",
     "Name a vendor-specific section as the format defines (ClassN_VendorM, VendorID_Name).",
     "[MyData] - Unknown Section Keyword. Vendor Specific Section shall be named ClassN_VendorM, see details in "
     "Vol1 7-3.6.10.1"},
    {"W208", Warning, Check, "*Escape Sequence*", "A backslash or a control character stands alone in a string",
     "Write a backslash as \\\\ in strings; a single one starts an escape sequence. Write a TAB or "
     "another control character as its escape sequence.",
     "[Params] - Enum1 - Enum1 = ... 1, \"a\\b\" ...; : Do not use \\ as a simple character, but only in String "
     "Escape Sequences."},
    {"W209", Warning, Check, "*differ*", "Two entries that must agree differ",
     "Make the entries agree, or remove the one that is not wanted.",
     "[EnumPar] - Param1 - Enumeration values differ from the corresponding entry in [Params]."},
    {"W210", Warning, Check, "*might be*", "A value might break a rule",
     "The value cannot be judged for sure (it depends on other values): check it by hand.",
     "[Params] - Param1 - Descriptor: Reserved bits might be set."},
    {"W211", Warning, Check, "*reserved*", "A reserved value is used",
     "Reserved values are kept for later versions of the format: choose a defined one.",
     "[Params] - Param1 - Units: Specified Engineering Unit is reserved for future standardization."},
    {"W212", Warning, Check, "*empty*", "A field that should be filled in is empty",
     "Fill in the field the message names.", "[Port] - Port1 - Required Port Routing Capabilities field is empty."},
    {"W213", Warning, Check, "*will be removed*|*will be deleted*|*will be saved*|*removed from the EDS*",
     "Saving will change the entry", "Saving changes the entry as the message says; change it yourself to keep it.",
     "[Modular] - ExternalID will be removed from the EDS, as the Module may be placed into slot 0."},
    {"W214", Warning, Check, "*recommended*|*should*", "A value is not the recommended one",
     "Use the recommended value.", "[File] - CreateDate - Four digit year is recommended."},
    {"W215", Warning, Check, "*descriptor bit*", "A Descriptor bit does not fit the parameter's fields",
     "Set or clear the Descriptor bit the message names, or change the fields it governs.",
     "[Params] - Param1 - Although Scaling Links exist, the associated Descriptor Bit is not set."},
    {"W299", Warning, Check, "", "Another warning of the check", "Look at what the message says.",
     "[Params] - Param1 - Something else looks odd."},

    // Notes of the load: repairs the load made, and questions it answered with their default.
    {"N301", Note, Load, "*Comments have been removed*|*comments have been deleted*", "Comments were removed",
     "The load removed comments it could not keep in place (inside complex data, for example).",
     "Some Comments have been removed from the EDS."},
    {"N302", Note, Load, "*Too many fields*", "Fields beyond the last one an entry defines were removed",
     "Remove the extra fields, or check whether a separator was meant as part of a value.",
     "[Device] - VendCode - Too many fields. They will be removed."},
    {"N303", Note, Load, "*renumbered*|*shall start at*|*must start at*", "Numbered entries were renumbered",
     "Number such entries from 1 without gaps.",
     "[Groups] - GroupNs have been renumbered as the N must start at one and increment by one."},
    {"N304", Note, Load, "*Scaling Factors exist*|*Scaling Links exist*",
     "A parameter has scaling fields without its Descriptor bit",
     "The load set the Descriptor bit (the default answer); set it in the file, or remove the scaling fields.",
     "[Params] - Param1 - Although Scaling Factors exist, an associated Descriptor Bit is not set."},
    {"N305", Note, Load, "Enumeration for *", "A parameter is enumerated both in [Params] and in [EnumPar]",
     "The load kept the EnumN of [Params] (the default answer); remove the other enumeration.",
     "Enumeration for Param1: EnumN 0, \"Off\" / ParamN 0, \"Aus\""},
    {"N306", Note, Load, "*UNICODE*", "A Unicode string was turned into a normal string",
     "Write the string as a normal string, or as an internationalized string.",
     "UNICODE in field 1 of Entry ProdName of the [Device] Section\nwill be converted into a normal String."},
    {"N307", Note, Load, "*STRINGI*|*Internationalized Strings*",
     "An internationalized string was repaired or removed",
     "Write the field as an internationalized string (STRINGI) as the format defines.",
     "[Params] - Param1 - International Parameter Name (Param1) was not of data type STRINGI. It has been deleted."},
    {"N308", Note, Load, "*cannot be referenced*|*does not exist*", "A reference to a missing item was removed",
     "Add the item the reference names, or remove the reference.",
     "[Device] - Assem1 cannot be referenced ([Assembly] section is missing). It has been deleted."},
    {"N309", Note, Load, "*Duplicate*", "A duplicate keyword was left out",
     "Remove or renumber the second entry.", "[Assembly] - Assem1 - Duplicate entry keyword."},
    {"N310", Note, Load, "*reserved field*", "A reserved field was cleared",
     "Reserved fields are empty: leave them so.", "[Params] - Param1 - Reserved field value is deleted, as it shall be empty."},
    {"N311", Note, Load, "*corrected*|*has been set to*|*is set to*|*set to zero*", "A value was corrected",
     "The load replaced the value as the message says; write the value the entry needs.",
     "[Params] - Param1 - Data Size: Invalid data size (\"3\" bytes) for data type UINT. It will be corrected!"},
    {"N312", Note, Load, "*wrong data type*", "A value with the wrong data type was repaired or removed",
     "Write the value in the form its field needs.",
     "[Params] - Param1 - Help String: Field value has wrong data type (enclosing double quotes are missing)."},
    {"N313", Note, Load, "*removed*|*deleted*", "A field or entry was removed",
     "The load removed what the message names; add it again in a form the format allows if it is needed.",
     "[Params] - Param1 - Link Path Size: This field value has been deleted, as the Link Path is not specified."},
    {"N314", Note, Load, "*missing*", "A field is missing", "Add the field the message names.",
     "[Assembly] - Assem1 - 1 field (Member Reference) is missing."},
    {"N315", Note, Load, "Error while reading*", "A line could not be read and was passed over",
     "Correct the line the message shows.", "Error while reading\n\n[Device]\n\t.\n\tVendName = ..."},
    {"N316", Note, Load, "*by this version of TARNO*|*can't be handled*", "A value cannot be handled by this version",
     "The value is kept as it is; check it by hand.",
     "[Params] - Param1 - Unknown Data Type. It can't be handled by this version of TARNO."},
    {"N317", Note, Load, "*shall be separated by*", "Sets of complex data are separated by the wrong mark",
     "Separate the sets of a complex data field by commas.",
     "Warning: Sets in a Complex Data Field shall be separated by ',' not by ';'"},
    {"N318", Note, Load, "*won't be interpreted*", "A value is no longer read as a path",
     "Write a path as items separated by spaces, or the value as a plain string.",
     "[Assembly] - Assem1 - Member Reference \"x\" won't be interpreted as EPATH any longer,  as it does not "
     "consist of several items separated by spaces."},
    {"N399", Note, Load, "", "Another repair or question of the load", "Look at what the message says.",
     "Something else was repaired."},

    // Errors of the load: the file cannot be opened.
    {"E401", Error, Load, "Error while reading*", "The file cannot be read past a line",
     "Correct the line the message shows (a missing semicolon, an unclosed quote or brace).",
     "Error while reading\n\n[Device]\n\t.\n\tVendName = ..."},
    {"E402", Error, Load, "*section is missing in the EDS*|*No sections exist*|*Missing section keyword*",
     "A section every EDS needs is missing", "Add the section ([File] and [Device] are required).",
     "[Device] section is missing in the EDS.\n\nLoad terminated."},
    {"E403", Error, Load, "*returned with a parse error*", "A section cannot be read",
     "Correct the section the message names.", "The [Params] section returned with a parse error.\n\nLoad terminated."},
    {"E404", Error, Load, "*Duplicate*", "A section or keyword is given twice in a way the load cannot repair",
     "Remove or rename the second one.", "[Device] - Duplicate section keyword."},
    {"E499", Error, Load, "", "Another reason why the file cannot be opened", "Correct what the message says.",
     "Could not open EDS"},

    // Warnings of the load.
    {"W599", Warning, Load, "", "A warning of the load", "Look at what the message says.", "Something to look at."},

    // The file itself.
    {"E901", Error, File, "The file * could not be read*", "The file cannot be read",
     "Check that the path names a regular file that may be read.",
     "The file a.eds could not be read:\nNo such file or directory."},
    {"E902", Error, File, "The file is empty*", "The file is empty", "An EDS holds at least [File] and [Device].",
     "The file is empty."},
    {"E903", Error, File, "Error opening file for write*", "The file cannot be written back",
     "Check that the file and its folder may be written (--write writes through a new file and a rename).",
     "Error opening file for write: Permission denied"},
    {"E999", Error, File, "", "An internal error of the program", "Please report it with the file.", "internal error"},
};

// Whether text matches pattern, "*" standing for any text, letters in either case.
bool Matches(std::string_view pattern, std::string_view text)
{
    // One pass with a single point of return: p walks the pattern, t the text, and after a
    // mismatch the latest star takes in one more byte. For "*ab" and "aab" the star first stands
    // for nothing, 'a' fits and 'b' fails on the second 'a'; the star then takes the first 'a',
    // and "ab" fits the rest. Earlier stars need no second try, because the part after them was
    // found at its earliest place, which leaves the most text for what follows.
    size_t p = 0;
    size_t t = 0;
    // The largest size_t means that no star has been met yet. Zero would not do, as most patterns
    // of the table have their star at index 0.
    size_t star = std::string_view::npos;
    // Where in the text the latest star stops and the pattern after it is tried. It only grows, so
    // the loop ends even when every try fails.
    size_t resume = 0;
    while (t < text.size()) {
        // The star is looked for before the bytes are compared. Were the order turned round, a '*'
        // in the text would use up the pattern's star as a plain character, and the wildcard would
        // be lost.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            // The text position stays where it is, so a star can stand for nothing at all:
            // "*Duplicate*" also fits a text that begins with "Duplicate".
            resume = t;
        } else if (p < pattern.size() && ToLowerAscii(pattern[p]) == ToLowerAscii(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // Also reached when the pattern is used up but text is left, which ties a pattern
            // without a closing star to the end of the text. "*ab" on "abc" fits at first, finds
            // 'c' left over, goes back to the star and fails in the end.
            p = star + 1;
            t = ++resume;
        } else {
            // Before the first star there is nothing to stretch, so a pattern that begins with a
            // letter is tied to the start of the text. "Enumeration for *" gives up at the first
            // byte that differs, even if the same words come later.
            return false;
        }
    }
    // The text has run out, and stars left over can stand for nothing. "The file is empty*" thus
    // fits "The file is empty" without its full stop. An empty text skips the loop above and fits
    // only a pattern made of stars or an empty one.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    // Any other character left in the pattern found no partner in the text, so the text is too
    // short to fit.
    return p == pattern.size();
}

// Tries the patterns of one rule, separated by '|', from left to right until one fits. The bar
// cannot be part of a pattern, as there is no way to escape it.
bool MatchesAny(std::string_view patterns, std::string_view text)
{
    // An empty list fits every text; this is what makes a row such as E199 the one for the rest.
    // It has to stand behind the other rows of its origin and severity, or it would hide them. The
    // test is made once, before the loop: an empty pattern after a trailing bar goes to Matches
    // and fits only an empty text.
    if (patterns.empty())
        return true;
    while (true) {
        size_t bar = patterns.find('|');
        // With no bar left, bar is npos and substr takes the whole rest, so the last pattern needs
        // no case of its own. This is also why the test for npos comes after the match and not
        // before it.
        if (Matches(patterns.substr(0, bar), text))
            return true;
        if (bar == std::string_view::npos)
            return false;
        // Drops the pattern just tried and its bar. In "*Unknown Section*|*Vendor Specific
        // Section*" the bar is at 17, so 18 bytes go and the second pattern is next. With bar at
        // npos the sum would wrap to 0 and the loop would not end, hence the return above.
        patterns.remove_prefix(bar + 1);
    }
}

// Stands between section, entry and message. The blanks belong to it, so the hyphen in a word like
// "non-modular" does not split a text.
constexpr std::string_view kSeparator = " - ";

}  // namespace

// The span looks at the table itself, which lives as long as the program, so a caller may keep it.
// The rows come in table order, which is the order of matching and not that of the codes: E122 to
// E124 stand before E114.
std::span<const CheckRule> CheckRules()
{
    return kRules;
}

// Cuts a leading mark and then the place. "WARNING: [Params] - Param2 - Duplicate Parameter Name."
// becomes "Duplicate Parameter Name.". The result is a view into the caller's text, so it must not
// outlive the string behind it.
std::string_view MessageWithoutHead(std::string_view text)
{
    // The marks are compared with their case and only at the start. "Warning: Sets in a Complex
    // Data Field ..." keeps its first word and is found by a pattern that begins with a star. The
    // marks are tried once each in this order, so "NOTE: WARNING: " would lose only its first
    // mark.
    for (std::string_view mark : {std::string_view("WARNING: "), std::string_view("NOTE: ")})
        if (text.starts_with(mark))
            text.remove_prefix(mark.size());
    // The place is cut last because it is recognised only when '[' is the first byte, which a mark
    // in front would prevent.
    return MessageWithoutPlace(text);
}

// Removes "[Section] - " and, if one follows, "Keyword - ", so that the names of items do not take
// part in the matching. An entry named MySlot could otherwise fall under "*slot*" whatever its
// message says. A text without this form comes back unchanged, and the result is again a view into
// the argument.
std::string_view MessageWithoutPlace(std::string_view text)
{
    // The test for an empty text must come first, as front() of an empty view is undefined.
    if (text.empty() || text.front() != '[')
        return text;
    size_t close = text.find(']');
    // A bracket alone does not make a place. "[Device] section is missing in the EDS." has no
    // separator behind the bracket and stays whole, which keeps the sentence readable for the
    // patterns. If the bracket is the last byte, substr starts at the end, which is allowed, and
    // gives an empty view that differs from the separator.
    if (close == std::string_view::npos || text.substr(close + 1, kSeparator.size()) != kSeparator)
        return text;
    // For "[Params] - Param3 - Parameter Name: ..." close is 7, so 11 bytes go and "Param3 -
    // Parameter Name: ..." is left.
    text.remove_prefix(close + 1 + kSeparator.size());
    size_t next = text.find(kSeparator);
    // The part before the next separator counts as an entry keyword only if it is one word.
    // "Param3" has its separator at 6, so 9 bytes go; "Bad value - see below" contains a blank and
    // stays whole. An empty part, with the separator at 0, is not taken for a keyword either. Only
    // one keyword is cut, so later separators remain in the message.
    if (next != std::string_view::npos && next > 0 && text.substr(0, next).find(' ') == std::string_view::npos)
        text.remove_prefix(next + kSeparator.size());
    return text;
}

// Gives a rule for any text, so callers have no null to handle; the reference is to a row of the
// constant table. "[Params] - Param5 - Duplicate Entry or Public Entry." as an error of the check
// gives E102, because that row stands before E103, whose "*Public Entry*" fits too. The same text
// as a warning of the check gives W202, and as a note of the load N309.
const CheckRule& RuleOfMessage(RuleOrigin origin, RuleSeverity severity, std::string_view text)
{
    // Cut once for all rows. Patterns tied to the start, such as "Error while reading*", depend on
    // it: a "NOTE: " in front would make them fail.
    const std::string_view told = MessageWithoutHead(text);
    // Stays null when no row has this origin and severity, as with a note of the check. The answer
    // is then the final row of the whole table, so a row added behind E999 would change the answer
    // for such messages.
    const CheckRule* last = nullptr;
    for (const CheckRule& rule : kRules) {
        // Origin and severity are compared before any pattern, so the same pattern may serve
        // several groups: "*Duplicate*" is found in E102, W202, N309 and E404. The whole table is
        // walked, so the rows of a group need not stand together; only their order among
        // themselves counts.
        if (rule.origin != origin || rule.severity != severity)
            continue;
        // The first fit ends the search, which is why a narrow pattern has to precede a wide one.
        // The sample of E124 names a "Link Path" and would fall under "*path*" of E117 if that row
        // came first.
        if (MatchesAny(rule.patterns, told))
            return rule;
        // Matters for a group without an empty pattern list at its end: its last row then answers
        // for messages that fit none of its patterns.
        last = &rule;
    }
    // Every origin and severity ends with a rule for the others; one that has none (a load's
    // error of the file's own origin, say) goes with the file's.
    return last ? *last : kRules[std::size(kRules) - 1];
}

// Finds a row by its exact code, case included, so "e101" finds nothing although the message
// patterns ignore case. The pointer is to the constant table and must not be freed. If two rows
// had the same code, the later one could not be reached from here.
const CheckRule* FindCheckRule(std::string_view code)
{
    // The row is taken by reference because its address is returned; the address of a copy would
    // dangle once the loop had ended.
    for (const CheckRule& rule : kRules)
        if (rule.code == code)
            return &rule;
    // Unlike RuleOfMessage there is no row to fall back on: an unknown or empty code gives null,
    // which the caller has to test for.
    return nullptr;
}

// Returns string literals in lower case, which last as long as the program and need no copy.
const char* RuleSeverityName(RuleSeverity severity)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // severity added later and not named here.
    switch (severity) {
    case RuleSeverity::Error:
        return "error";
    case RuleSeverity::Warning:
        return "warning";
    // Leaves the switch for the return below, so that every path through the function ends in a
    // return.
    case RuleSeverity::Note:
        break;
    }
    // A value outside the named severities also ends here and is told as a note, so the result is
    // not null.
    return "note";
}
