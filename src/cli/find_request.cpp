// The options of quorvel-find in one table, and the walk over the command line that takes them.
#include "find_request.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "levels.h"

namespace quorvel {
namespace {

void SetFragmentKind(Request& r, FragmentKind kind) {
    if (r.fragmentKind && *r.fragmentKind != kind) {
        throw UsageError{"choose one of --ends, --inside and --starts"};
    }
    r.fragmentKind = kind;
}

void TakeLevel(Request& r, std::string_view text) {
    int level = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    if (error != std::errc() || stop != end || !IsLevel(level))
        throw UsageError{"--level needs one of " + LevelsNamed() + ", not " + std::string(text)};
    r.level = static_cast<std::uint8_t>(level);
}

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// An option: what it takes and where it puts it. Which commands it goes with, each command says
// (find_commands.cpp); `any` marks those that go with every command.
struct Option {
    std::string_view name;
    bool any = false;
    // The options that message names together ("--ends, --inside and --starts"); empty: this one.
    std::string_view family = {};
    // What an option that takes the next argument as a text needs, for the message when that is
    // missing; empty for one that takes no text. `wanted`, when given, works it out from the rules.
    std::string_view text = {};
    std::string (*wanted)() = nullptr;
    // An option that takes a whole number takes one from `low` to `high`; high 0: no number.
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    void (*take)(Request& r, std::string_view text, std::uint64_t number);
};

using V = std::string_view;
using N = std::uint64_t;
constexpr Option kOptions[] = {
    {.name = "--help", .any = true, .take = [](Request& r, V, N) { r.help = true; }},
    {.name = "-h", .any = true, .take = [](Request& r, V, N) { r.help = true; }},
    {.name = "--version", .any = true, .take = [](Request& r, V, N) { r.version = true; }},
    {.name = "--dict",
     .any = true,
     .text = "a file name (or - for standard input)",
     .take = [](Request& r, V file, N) { r.dictFile = file; }},
    {.name = "--level",
     .any = true,
     .text = "a level",
     .wanted = [] { return "one of " + LevelsNamed(); },
     .take = [](Request& r, V text, N) { TakeLevel(r, text); }},
    {.name = "--show-level", .take = [](Request& r, V, N) { r.showLevel = true; }},
    {.name = "--by-last-letter",
     .family = "--by-last-letter and --flowed",
     .take = [](Request& r, V, N) { r.byLastLetter = true; }},
    {.name = "--flowed",
     .family = "--by-last-letter and --flowed",
     .take = [](Request& r, V, N) { r.flowed = true; }},
    {.name = "--ends",
     .family = "--ends, --inside and --starts",
     .take = [](Request& r, V, N) { SetFragmentKind(r, FragmentKind::EndsWith); }},
    {.name = "--inside",
     .family = "--ends, --inside and --starts",
     .take = [](Request& r, V, N) { SetFragmentKind(r, FragmentKind::InsideNotFirst); }},
    {.name = "--starts",
     .family = "--ends, --inside and --starts",
     .take = [](Request& r, V, N) { SetFragmentKind(r, FragmentKind::BeginsWith); }},
    {.name = "--blanks", .take = [](Request& r, V, N) { r.blanks = true; }},
    {.name = "--all", .take = [](Request& r, V, N) { r.all = true; }},
    {.name = "--count", .take = [](Request& r, V, N) { r.count = true; }},
    {.name = "--min",
     .low = 1,
     .high = kSpellTextLimit,
     .take = [](Request& r, V, N n) { r.minLength = static_cast<int>(n); }},
    {.name = "--max",
     .low = 1,
     .high = kSpellTextLimit,
     .take = [](Request& r, V, N n) { r.maxLength = static_cast<int>(n); }},
    {.name = "--pattern",
     .text = "a pattern",
     .take = [](Request& r, V pattern, N) { r.pattern = pattern; }},
    {.name = "--contains",
     .text = "the letters or words to contain",
     .take = [](Request& r, V contains, N) { r.contains = contains; }},
    {.name = "--max-words",
     .low = 1,
     .high = kPhraseLetterLimit,
     .take = [](Request& r, V, N n) { r.maxWords = static_cast<int>(n); }},
    {.name = "--min-length",
     .low = 1,
     .high = kPhraseLetterLimit,
     .take = [](Request& r, V, N n) { r.minWordLength = static_cast<int>(n); }},
    {.name = "--limit",
     .low = 0,
     .high = kNoLimit,
     .take = [](Request& r, V, N n) { r.limit = n; }},
    {.name = "--brief", .take = [](Request& r, V, N) { r.brief = true; }},
    {.name = "--best", .take = [](Request& r, V, N) { r.best = true; }},
    {.name = "--show-score", .take = [](Request& r, V, N) { r.showScore = true; }},
    {.name = "--model",
     .text = "a language model file (ARPA text or Sphinx binary)",
     .take = [](Request& r, V file, N) { r.modelFile = file; }},
};

// "a whole number from 1 to 255"
std::string NumberWanted(const Option& option) {
    return "a whole number from " + std::to_string(option.low) + " to " +
           std::to_string(option.high);
}

// What the option's value must be, for the message when it is missing.
std::string ValueWanted(const Option& option) {
    if (option.high > 0) return NumberWanted(option);
    return option.wanted ? option.wanted() : std::string(option.text);
}

// The number `text` spells in decimal digits, when it is one in the option's range.
std::uint64_t NumberOf(const Option& option, std::string_view text) {
    std::uint64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < option.low || number > option.high) {
        throw UsageError{std::string(option.name) + " needs " + NumberWanted(option) + ", not " +
                         std::string(text)};
    }
    return number;
}

// Takes the option argv[i]; one with a value takes it after "=" in the same argument, as GNU tools
// do (--dict=words, --min=3), or else the next argument, moving `i` on.
void TakeOption(Request& r, int& i, int argc, const char* const* argv) {
    const std::string_view arg = argv[i];
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    for (const Option& option : kOptions) {
        if (option.name != name) continue;
        const bool number = option.high > 0;
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if ((!option.text.empty() || number) && i + 1 < argc) {
            value = argv[++i];
        }
        if (option.text.empty() && !number) {
            if (value) throw UsageError{std::string(name) + " takes no value"};
            option.take(r, {}, 0);
        } else if (value) {
            option.take(r, *value, number ? NumberOf(option, *value) : 0);
        } else {
            throw UsageError{std::string(name) + " needs " + ValueWanted(option)};
        }
        r.options.emplace_back(name);
        return;
    }
    throw UsageError{"unknown option " + std::string(name)};
}

}  // namespace

Request ParseArguments(int argc, const char* const* argv) {
    Request r;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (r.command.empty()) {
                r.command = arg;
            } else {
                r.arguments.emplace_back(arg);
            }
        } else if (arg == "--") {
            optionsEnded = true;
        } else {
            TakeOption(r, i, argc, argv);
        }
    }
    return r;
}

bool GoesWithAnyCommand(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name) return option.any;
    return false;
}

std::string_view OptionFamily(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name && !option.family.empty()) return option.family;
    return name;
}

std::vector<std::string_view> OptionNames() {
    std::vector<std::string_view> names;
    for (const Option& option : kOptions)
        names.push_back(option.name);
    return names;
}

}  // namespace quorvel
