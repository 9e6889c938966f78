/*
 * Parses the command line of the checker into CheckOptions. ParseCheckOptions sorts the arguments
 * into paths and options, looks each option up in one table by long name or letter, and hands it
 * with its value to Apply, which converts the value and stores it. Combinations are judged once
 * all arguments are in, so their order does not matter there. The first fault ends the parse with
 * a message in error, and options then keeps what was stored before it.
 */
#include "CheckOptions.h"

#include "model/CheckRules.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <string_view>

// The text is written by hand apart from kOptions, so an option added, renamed or given another
// default has to be changed here as well.
const char* const kCheckUsage =
    "usage: tarno-check [options] [--] PATH...\n"
    "       tarno-check --list-rules [--format json]\n"
    "       tarno-check --compare [tarno-diff options] OLD NEW\n"
    "\n"
    "Checks EDS files as the TARNO editor does when it opens and saves them, and reports what\n"
    "it finds, each finding with the code of its rule. A PATH is a file, a folder (searched for\n"
    "*.eds files in any letter case, in name order, symbolic links to folders not followed) or -\n"
    "for the standard input.\n"
    "\n"
    "options:\n"
    "  --format FORMAT      text (the default: FILE:LINE: SEVERITY: TEXT [CODE] and a summary\n"
    "                       line), json, sarif (SARIF 2.1.0), github (workflow commands) or\n"
    "                       gitlab (Code Quality JSON)\n"
    "  --select CODES       report only these rules (codes or prefixes, separated by commas)\n"
    "  --ignore CODES       do not report these rules\n"
    "  --config FILE        take the settings of FILE instead of the .tarno-check.toml files\n"
    "                       found beside the checked files and in the folders above them\n"
    "  --no-config          read no configuration file\n"
    "  --list-rules         print the rules in the order of their codes: code, severity and\n"
    "                       what each finds\n"
    "  -q, --quiet          report errors only\n"
    "  --werror             a warning fails a file as an error does\n"
    "  --max-warnings N     fail when there are more than N warnings\n"
    "  --exit-zero          exit with 0 whatever the findings (a path that cannot be read still\n"
    "                       gives 2)\n"
    "  -o, --output-file FILE\n"
    "                       write the report (with --diff the diff) into FILE, through a\n"
    "                       temporary file that is renamed when it is complete\n"
    "  --stdin-filename NAME\n"
    "                       the name under which the standard input is reported\n"
    "  -j, --jobs N         check N files at a time (default: one per core); the output is the\n"
    "                       same\n"
    "  --write              write each file that passes back in the normalised layout, as the\n"
    "                       editor saves it, where that changes it; a file with an error is\n"
    "                       never written\n"
    "  --diff[=full]        print a patch of what --write would change (for git apply), instead\n"
    "                       of writing; a file whose only change is its line ends (LF to CR LF)\n"
    "                       is named in one line unless =full; the report goes to the standard\n"
    "                       error\n"
    "  --compare OLD NEW    compare two EDS files by meaning, as tarno-diff does (see\n"
    "                       tarno-diff(1)); its options and exit status are tarno-diff's\n"
    "  -h, --help           print this help\n"
    "  -V, --version        print the version\n"
    "\n"
    "exit status: 0 when no file fails, 1 when a file has an error (or, with --werror, a\n"
    "warning) or the warnings are more than --max-warnings, 2 on wrong arguments, a path that\n"
    "cannot be read, no EDS file found, or an output that cannot be written.\n";

namespace {

// An OptionalValue is taken only when joined with '=': in "--diff full" the word full is a path.
enum class Takes { Nothing, Value, OptionalValue };

// Each enumerator has an entry in kOptions and a case in Apply; a new one needs both.
enum class OptionId {
    Format, Select, Ignore, Config, NoConfig, ListRules, Quiet, Werror, MaxWarnings, ExitZero, OutputFile,
    StdinFilename, Jobs, Write, Diff, Help, Version,
};

// A letter of 0 marks an option that has only a long name.
struct OptionSpec {
    std::string_view name;
    char letter;
    Takes takes;
    OptionId id;
};

// Long names may be shortened, so a new entry can make a beginning that worked until then
// ambiguous: --wr means --write only while no other name starts with wr.
constexpr OptionSpec kOptions[] = {
    {"format", 0, Takes::Value, OptionId::Format},
    {"select", 0, Takes::Value, OptionId::Select},
    {"ignore", 0, Takes::Value, OptionId::Ignore},
    {"config", 0, Takes::Value, OptionId::Config},
    {"no-config", 0, Takes::Nothing, OptionId::NoConfig},
    {"list-rules", 0, Takes::Nothing, OptionId::ListRules},
    {"quiet", 'q', Takes::Nothing, OptionId::Quiet},
    {"werror", 0, Takes::Nothing, OptionId::Werror},
    {"max-warnings", 0, Takes::Value, OptionId::MaxWarnings},
    {"exit-zero", 0, Takes::Nothing, OptionId::ExitZero},
    {"output-file", 'o', Takes::Value, OptionId::OutputFile},
    {"stdin-filename", 0, Takes::Value, OptionId::StdinFilename},
    {"jobs", 'j', Takes::Value, OptionId::Jobs},
    {"write", 0, Takes::Nothing, OptionId::Write},
    {"diff", 0, Takes::OptionalValue, OptionId::Diff},
    {"help", 'h', Takes::Nothing, OptionId::Help},
    {"version", 'V', Takes::Nothing, OptionId::Version},
};

// Accepts text only when from_chars uses all of it: "12x" stops early, " 4" and "+4" do not start
// with a digit, and a number too large for the type is reported as a failure. The number is left
// untouched unless the text is accepted, so a default survives.
template <class Number>
bool ParseNumber(std::string_view text, Number& number, Number least)
{
    Number value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty() || value < least)
        return false;
    number = value;
    return true;
}

// Format names must match in full and in letter case; unlike option names they cannot be
// shortened.
bool ParseFormat(std::string_view text, ReportFormat& format)
{
    constexpr std::pair<std::string_view, ReportFormat> kFormats[] = {
        {"text", ReportFormat::Text},     {"json", ReportFormat::Json},     {"sarif", ReportFormat::Sarif},
        {"github", ReportFormat::Github}, {"gitlab", ReportFormat::Gitlab},
    };
    for (const auto& [name, value] : kFormats) {
        if (text == name) {
            format = value;
            return true;
        }
    }
    return false;
}

// The option of a long name: its exact name, or the one option whose name it begins.
const OptionSpec* FindLong(std::string_view name, std::string& error)
{
    const OptionSpec* found = nullptr;
    int candidates = 0;
    for (const OptionSpec& option : kOptions) {
        // An exact name wins at once, even over candidates already counted, so a name that begins
        // another one could still be given.
        if (option.name == name)
            return &option;
        // "--=x" yields an empty name, which every option would begin with; it is to be reported
        // as unknown, not as ambiguous.
        if (!name.empty() && option.name.starts_with(name)) {
            found = &option;
            ++candidates;
        }
    }
    // "se" fits select alone and is taken; "s" fits select and stdin-filename, so the count is 2
    // and the name is refused.
    if (candidates == 1)
        return found;
    error = candidates == 0 ? "unknown option '--" + std::string(name) + "'"
                            : "option '--" + std::string(name) + "' is ambiguous";
    return nullptr;
}

// Letters differ by case: -V is the version, -v is unknown.
const OptionSpec* FindShort(char letter)
{
    for (const OptionSpec& option : kOptions)
        if (option.letter != 0 && option.letter == letter)
            return &option;
    return nullptr;
}

// Takes one option with its value (absent for an option without one).
bool Apply(const OptionSpec& option, const std::string* value, CheckOptions& options, std::string& error)
{
    // Messages about rule codes show the full long name, even when the option was shortened.
    const std::string shown = "--" + std::string(option.name);
    // The cases of options with Takes::Value use value unchecked; ParseCheckOptions passes a null
    // pointer only for the other kinds.
    switch (option.id) {
    case OptionId::Format:
        if (!ParseFormat(*value, options.format)) {
            error = "unknown format '" + *value + "' (text, json, sarif, github or gitlab)";
            return false;
        }
        return true;
    // Codes add up over repeated options, while for an option with a single value the last one
    // given counts.
    case OptionId::Select:
        return ParseRuleCodes(*value, shown, options.select, error);
    case OptionId::Ignore:
        return ParseRuleCodes(*value, shown, options.ignore, error);
    case OptionId::Config:
        // An empty name, as from "--config=", has to be refused, because CheckTogether reads an
        // empty configFile as option not given.
        if (value->empty()) {
            error = "--config needs a file";
            return false;
        }
        options.configFile = *value;
        return true;
    case OptionId::NoConfig:
        options.noConfig = true;
        return true;
    case OptionId::ListRules:
        options.listRules = true;
        return true;
    case OptionId::Quiet:
        options.quiet = true;
        return true;
    case OptionId::Werror:
        options.werror = true;
        return true;
    case OptionId::MaxWarnings: {
        unsigned long count = 0;
        // 0 is a valid limit; a single warning is then too many.
        if (!ParseNumber(*value, count, 0ul)) {
            error = "--max-warnings takes a number of warnings, not '" + *value + "'";
            return false;
        }
        options.maxWarnings = count;
        return true;
    }
    case OptionId::ExitZero:
        options.exitZero = true;
        return true;
    case OptionId::OutputFile:
        if (value->empty()) {
            error = "--output-file needs a file";
            return false;
        }
        options.outputFile = *value;
        return true;
    case OptionId::StdinFilename:
        // Refused for the same reason as an empty --config: an empty stdinFilename stands for no
        // name given.
        if (value->empty()) {
            error = "--stdin-filename needs a name";
            return false;
        }
        options.stdinFilename = *value;
        return true;
    case OptionId::Jobs:
        // The type of the least value must be that of options.jobs, since both decide the one
        // template parameter.
        if (!ParseNumber(*value, options.jobs, 1u)) {
            error = "--jobs takes a number of at least 1, not '" + *value + "'";
            return false;
        }
        return true;
    case OptionId::Write:
        options.write = true;
        return true;
    case OptionId::Diff:
        options.diff = true;
        // A missing value and an empty one differ: "--diff" passes a null pointer, "--diff=" an
        // empty string, which is refused.
        if (value && *value != "full") {
            error = "--diff takes no value but 'full', not '" + *value + "'";
            return false;
        }
        // Set both ways, so a plain --diff after --diff=full goes back to the short form.
        options.fullDiff = value != nullptr;
        return true;
    case OptionId::Help:
        options.help = true;
        return true;
    case OptionId::Version:
        options.version = true;
        return true;
    }
    return true;
}

// Runs after the last argument and reports the first rule broken, in the order of the checks
// below.
bool CheckTogether(CheckOptions& options, std::string& error)
{
    // These three need no PATH, so they return before the path check and with it skip the
    // conflicts below. A fault found while parsing the arguments still counts.
    if (options.help || options.version || options.listRules)
        return true;
    if (options.write && options.diff) {
        error = "--write and --diff cannot be given together";
        return false;
    }
    if (!options.configFile.empty() && options.noConfig) {
        error = "--config and --no-config cannot be given together";
        return false;
    }
    if (options.paths.empty()) {
        error = "no PATH given";
        return false;
    }
    // Paths given after "--" are counted too, so a "-" there is also the standard input and not a
    // file of that name.
    const auto standardInputs = std::count(options.paths.begin(), options.paths.end(), "-");
    if (standardInputs > 1) {
        error = "- (the standard input) can be given once";
        return false;
    }
    if (options.write && standardInputs > 0) {
        error = "--write cannot write the standard input back (--diff shows what would change)";
        return false;
    }
    if (!options.stdinFilename.empty() && standardInputs == 0) {
        error = "--stdin-filename names the standard input, which is given as the PATH -";
        return false;
    }
    return true;
}

}  // namespace

// For "e1, W2" the first round takes "E1" and leaves " W2", the second trims that to "W2", finds
// no further comma and returns. Codes are stored as given, in upper case, and a prefix is not
// expanded to the rules it covers. When a later code is refused, the earlier ones are already in
// codes.
bool ParseRuleCodes(const std::string& text, const std::string& what, std::vector<std::string>& codes,
                    std::string& error)
{
    std::string_view rest = text;
    while (true) {
        size_t comma = rest.find(',');
        std::string code = ToUpper(TrimView(rest.substr(0, comma)));
        // Catches "E1,,W2", a comma at the end and a blank text. Let through, an empty code would
        // count as known, since every rule code begins with it.
        if (code.empty()) {
            error = what + ": an empty rule code in '" + text + "'";
            return false;
        }
        // One rule that begins with the code is enough, so a misspelt code is an error here
        // instead of a filter that matches nothing.
        bool known = false;
        for (const CheckRule& rule : CheckRules())
            known = known || rule.code.starts_with(code);
        if (!known) {
            error = what + ": no rule code begins with '" + code + "' (tarno-check --list-rules lists them)";
            return false;
        }
        codes.push_back(std::move(code));
        if (comma == std::string_view::npos)
            return true;
        rest.remove_prefix(comma + 1);
    }
}

bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // All that follows is a path, even when it starts with a dash.
        if (arg == "--") {
            options.paths.insert(options.paths.end(), args.begin() + static_cast<ptrdiff_t>(i) + 1, args.end());
            break;
        }
        // A lone dash is a path, the standard input, and must be caught before the short options,
        // where it would be an empty cluster and vanish. Paths and options may be mixed.
        if (arg == "-" || !arg.starts_with("-")) {
            options.paths.push_back(arg);
            continue;
        }
        if (arg.starts_with("--")) {
            std::string_view body = std::string_view(arg).substr(2);
            // Only the first '=' divides: "--output-file=a=b" gives the value "a=b".
            size_t equals = body.find('=');
            const OptionSpec* option = FindLong(body.substr(0, equals), error);
            if (!option)
                return false;
            const std::string shown = "--" + std::string(option->name);
            std::string value;
            bool hasValue = equals != std::string_view::npos;
            if (hasValue) {
                if (option->takes == Takes::Nothing) {
                    error = "option '" + shown + "' takes no value";
                    return false;
                }
                value = std::string(body.substr(equals + 1));
            } else if (option->takes == Takes::Value) {
                if (i + 1 >= args.size()) {
                    error = "option '" + shown + "' needs a value";
                    return false;
                }
                // The next argument is taken whatever it looks like, so "--output-file --write"
                // names a file "--write". The increment keeps the loop from reading it again as an
                // option.
                value = args[++i];
                hasValue = true;
            }
            if (!Apply(*option, hasValue ? &value : nullptr, options, error))
                return false;
            continue;
        }
        // A cluster of short options; one that takes a value takes the rest of the cluster or
        // the next argument.
        for (size_t at = 1; at < arg.size(); ++at) {
            // "-qj4" applies q, then j with the value "4"; "-qj 4" does the same with the next
            // argument.
            const OptionSpec* option = FindShort(arg[at]);
            if (!option) {
                error = std::string("unknown option '-") + arg[at] + "'";
                return false;
            }
            if (option->takes != Takes::Value) {
                if (!Apply(*option, nullptr, options, error))
                    return false;
                continue;
            }
            // An '=' is not removed here: "-j=4" gives the value "=4", which ParseNumber refuses.
            std::string value = arg.substr(at + 1);
            if (value.empty()) {
                if (i + 1 >= args.size()) {
                    error = std::string("option '-") + arg[at] + "' needs a value";
                    return false;
                }
                value = args[++i];
            }
            if (!Apply(*option, &value, options, error))
                return false;
            // The rest of the cluster was the value, so its characters must not be read as further
            // letters.
            break;
        }
    }
    return CheckTogether(options, error);
}
