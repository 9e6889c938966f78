#pragma once
// The rules behind the messages of the check (the error log), of the load (the boxes shown while
// a file is read: repairs, questions answered with their default, a load that ends) and of the
// file itself (it cannot be read or written), each with a code that stays when a message is
// reworded: a letter for its severity and three digits, the first telling where it comes from.
//
//   E1xx  errors of the check          W2xx  warnings of the check
//   N3xx  notes of the load            E4xx  errors of the load (it ends)
//   W5xx  warnings of the load         E9xx  the file cannot be read or written
//
// A message belongs to the first rule of its origin and severity one of whose patterns it
// matches; each origin and severity ends with a rule that takes every other message, so every
// message has a code. A code, once given, is never given to another rule: a rule that goes
// keeps its row with no pattern, a new rule takes a new number.

#include <span>
#include <string_view>

enum class RuleSeverity { Error, Warning, Note };
enum class RuleOrigin { Check, Load, File };

struct CheckRule {
    std::string_view code;
    RuleSeverity severity;
    RuleOrigin origin;
    // The messages of the rule, as patterns separated by "|": "*" stands for any text, letters
    // match in either case. A pattern is matched against the message without a leading
    // "WARNING: " or "NOTE: " and without its head ("[Params] - Param1 - "). Patterns hold no
    // digits and no double quotes, which a message may vary in; an empty list takes every message.
    std::string_view patterns;
    // One line: what the rule finds.
    std::string_view summary;
    // What to do about it.
    std::string_view help;
    // A message of the rule as the program writes it.
    std::string_view example;
};

// Every rule, in the order messages are matched against them.
std::span<const CheckRule> CheckRules();

// The rule of a message of that origin and severity.
const CheckRule& RuleOfMessage(RuleOrigin origin, RuleSeverity severity, std::string_view text);

// The rule of a code (exact, upper case), or null.
const CheckRule* FindCheckRule(std::string_view code);

const char* RuleSeverityName(RuleSeverity severity);

// The part of a message its rule is told by: without "WARNING: " or "NOTE: " at its start and
// without the section and keyword it begins with ("[Params] - Param3 - ").
std::string_view MessageWithoutHead(std::string_view text);
// The same without the place alone: "[Section] - " and then a keyword (a word without blanks)
// followed by " - ", where the message begins with them.
std::string_view MessageWithoutPlace(std::string_view text);
