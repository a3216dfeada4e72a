// The options of quorvel-find in one table, and the walk over the command line that takes them.
#include "find_request.h"

#include <string_view>

namespace quorvel {
namespace {

void SetFragmentKind(Request& r, FragmentKind kind) {
    if (r.fragmentKind && *r.fragmentKind != kind) {
        throw UsageError{"choose one of --ends, --inside and --starts"};
    }
    r.fragmentKind = kind;
}

struct Option {
    std::string_view name;
    // What an option that takes the next argument as its value needs, for the message when that
    // is missing; empty for an option that takes none.
    std::string_view value;
    void (*take)(Request& r, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--help", "", [](Request& r, std::string_view) { r.help = true; }},
    {"-h", "", [](Request& r, std::string_view) { r.help = true; }},
    {"--version", "", [](Request& r, std::string_view) { r.version = true; }},
    {"--dict", "a file name (or - for standard input)",
     [](Request& r, std::string_view file) { r.dictFile = file; }},
    {"--by-last-letter", "", [](Request& r, std::string_view) { r.byLastLetter = true; }},
    {"--flowed", "", [](Request& r, std::string_view) { r.flowed = true; }},
    {"--ends", "",
     [](Request& r, std::string_view) { SetFragmentKind(r, FragmentKind::EndsWith); }},
    {"--inside", "",
     [](Request& r, std::string_view) { SetFragmentKind(r, FragmentKind::InsideNotFirst); }},
    {"--starts", "",
     [](Request& r, std::string_view) { SetFragmentKind(r, FragmentKind::BeginsWith); }},
};

// Takes the option argv[i]; one with a value takes the next argument as well, moving `i` on.
void TakeOption(Request& r, int& i, int argc, const char* const* argv) {
    const std::string_view arg = argv[i];
    for (const Option& option : kOptions) {
        if (option.name != arg) continue;
        if (option.value.empty()) {
            option.take(r, {});
        } else if (i + 1 < argc) {
            option.take(r, argv[++i]);
        } else {
            throw UsageError{std::string(arg) + " needs " + std::string(option.value)};
        }
        return;
    }
    throw UsageError{"unknown option " + std::string(arg)};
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

}  // namespace quorvel
