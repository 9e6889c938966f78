#include "model/CheckRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

char LetterOf(RuleSeverity severity)
{
    return severity == RuleSeverity::Error ? 'E' : severity == RuleSeverity::Warning ? 'W' : 'N';
}

// The first digit of a code by where its rule comes from.
bool FirstDigitFits(const CheckRule& rule)
{
    const char digit = rule.code[1];
    switch (rule.origin) {
    case RuleOrigin::Check:
        return digit == (rule.severity == RuleSeverity::Error ? '1' : '2');
    case RuleOrigin::Load:
        return digit == (rule.severity == RuleSeverity::Error ? '4' : rule.severity == RuleSeverity::Warning ? '5' : '3');
    case RuleOrigin::File:
        return digit == '9';
    }
    return false;
}

}  // namespace

// Each code is given once, in the form its rule's severity and origin give it; each rule tells
// its own example (no rule before it takes it), and each origin and severity ends with a rule
// that takes every other message.
TEST(CheckRulesTest, EachRuleHasItsOwnCodeAndTellsItsExample)
{
    std::set<std::string> codes;
    std::set<std::pair<RuleOrigin, RuleSeverity>> ended;
    for (const CheckRule& rule : CheckRules()) {
        SCOPED_TRACE(std::string(rule.code));
        EXPECT_TRUE(codes.insert(std::string(rule.code)).second);
        ASSERT_EQ(rule.code.size(), 4u);
        EXPECT_EQ(rule.code[0], LetterOf(rule.severity));
        EXPECT_TRUE(FirstDigitFits(rule));
        EXPECT_FALSE(rule.summary.empty());
        EXPECT_FALSE(rule.help.empty());
        EXPECT_EQ(rule.summary.find('\n'), std::string_view::npos);
        // Messages vary in their numbers and quoted texts: a pattern that held them would tell a
        // message by what varies.
        EXPECT_EQ(rule.patterns.find_first_of("0123456789\""), std::string_view::npos);
        EXPECT_FALSE(ended.contains({rule.origin, rule.severity})) << "after the rule for the others";
        if (rule.patterns.empty()) {
            ended.insert({rule.origin, rule.severity});
            EXPECT_TRUE(rule.code.ends_with("99"));
        }
        EXPECT_EQ(RuleOfMessage(rule.origin, rule.severity, rule.example).code, rule.code) << rule.example;
        EXPECT_EQ(FindCheckRule(rule.code), &rule);
    }
    EXPECT_EQ(ended.size(), 6u);
    EXPECT_EQ(FindCheckRule("E1"), nullptr);
}

// A rule is told by the message without its head, whatever section or keyword it names, and
// whatever the case of its words.
TEST(CheckRulesTest, MessagesAreToldWithoutTheirHead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[Params] - Param7 - Maximum Value: Field value is out of range (0-255).", "E109"},
        {"[Assembly] - Assem3 - Size: Field value is OUT OF RANGE (0-65535).", "E109"},
        {"[Params] - Param1 - Duplicate Entry.", "E102"},
        {"[MySection] - Public Section.", "E103"},
        {"A message the table has never seen.", "E199"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(RuleOfMessage(RuleOrigin::Check, RuleSeverity::Error, text).code, code) << text;
    EXPECT_EQ(RuleOfMessage(RuleOrigin::Load, RuleSeverity::Note, "WARNING: [File] - HomeURL - This optional Entry "
                                                                  "(with its comments) has been removed.")
                  .code,
              "N313");
    EXPECT_EQ(MessageWithoutHead("[File] - ModDate - This field must be filled in."), "This field must be filled in.");
    EXPECT_EQ(MessageWithoutHead("[Params] - Parameters will be saved."), "Parameters will be saved.");
    EXPECT_EQ(MessageWithoutHead("Some Comments have been removed from the EDS."),
              "Some Comments have been removed from the EDS.");
}
