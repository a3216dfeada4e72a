// One function a command, each making its query from the request and a job that runs it, and the
// table that finds a command by its name. The word games' commands are in game_commands.cpp.
#include "find_commands.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "define_command.h"
#include "game_commands.h"
#include "levels.h"
#include "lines.h"
#include "query_rules.h"
#include "session.h"
#include "word_search.h"
#include "wordlist.h"

namespace quorvel {
namespace {

Job Anagram(const Request& r, TerminalEncoding encoding) {
    return [pool = FieldText(r.arguments[0], encoding), byLastLetter = r.byLastLetter,
            flowed = r.flowed](Session& session, Output& out) {
        const AnagramLists& found = session.FindAnagrams(pool, byLastLetter);
        out.Write(WithLfLineEnds(flowed ? found.flowed : found.grouped));
        if (flowed) out.Write("\n");
        out.Line(found.total);
    };
}

// The entries the search finds, one a line, then its total.
Job Search(const std::optional<WordSearch>& search, const std::string& command) {
    // The core does not run a search for fewer than two characters.
    if (!search) throw UsageError{command + " needs at least two characters"};
    return [search = *search](Session& session, Output& out) {
        const WordsFound found = session.Search(search);
        for (const std::string_view entry : found)
            out.Line(entry);
        out.Line(WordsFoundTotal(found.size()));
    };
}

Job Pattern(const Request& r, TerminalEncoding encoding) {
    return Search(WordSearch::Pattern(FieldText(r.arguments[0], encoding)), r.command);
}

Job Fragment(const Request& r, TerminalEncoding encoding) {
    if (!r.fragmentKind) throw UsageError{"fragment needs one of --ends, --inside and --starts"};
    return Search(WordSearch::Fragment(FieldText(r.arguments[0], encoding), r.fragmentKind),
                  r.command);
}

// With --show-level each word is followed by a tab and its level, or "-" for none.
Job Words(const Request& r, TerminalEncoding) {
    return [showLevel = r.showLevel](Session& session, Output& out) {
        const std::span<const std::string> words = session[WordListSet::kDictionary].Items();
        if (!showLevel) {
            for (const std::string& word : words)
                out.Line(word);
            return;
        }
        const std::vector<std::string_view> views(words.begin(), words.end());
        const std::vector<std::uint8_t> levels = BuiltInLevelsOf(views);
        for (std::size_t i = 0; i < words.size(); ++i) {
            out.Write(words[i]);
            out.Write("\t");
            out.Line(LevelText(levels[i]));
        }
    };
}

struct Command {
    std::string_view name;
    std::size_t arguments;
    bool more;  // takes any number of arguments beyond these
    Job (*prepare)(const Request& r, TerminalEncoding encoding);
    // The options it takes, beside those that go with every command.
    std::span<const std::string_view> options = {};
    bool readsWordList = true;  // define looks words up in WordNet alone
};

constexpr std::string_view kAnagramOptions[] = {"--by-last-letter", "--flowed"};
constexpr std::string_view kFragmentOptions[] = {"--ends", "--inside", "--starts"};
constexpr std::string_view kWordsOptions[] = {"--show-level"};
constexpr std::string_view kSpellOptions[] = {"--blanks",     "--all",     "--contains", "--min",
                                              "--max",        "--pattern", "--count",    "--best",
                                              "--show-score", "--model"};
constexpr std::string_view kPhraseOptions[] = {
    "--max-words", "--min-length", "--contains", "--limit", "--best", "--show-score", "--model"};
constexpr std::string_view kHooksOptions[] = {"--best", "--model"};
constexpr std::string_view kMatchOptions[] = {"--min",  "--max",        "--count",
                                              "--best", "--show-score", "--model"};
constexpr std::string_view kDefineOptions[] = {"--brief"};

constexpr Command kCommands[] = {
    {"anagram", 1, false, &Anagram, kAnagramOptions},
    {"pattern", 1, false, &Pattern},
    {"fragment", 1, false, &Fragment, kFragmentOptions},
    {"words", 0, false, &Words, kWordsOptions},
    {"spell", 1, false, &SpellJob, kSpellOptions},
    {"phrase", 1, false, &PhraseJob, kPhraseOptions},
    {"hooks", 1, false, &HooksJob, kHooksOptions},
    {"match", 1, false, &MatchJob, kMatchOptions},
    {"define", 1, true, &DefineJob, kDefineOptions, false},
};

bool Takes(const Command& command, std::string_view option) {
    return std::find(command.options.begin(), command.options.end(), option) !=
           command.options.end();
}

// "--count goes with spell and match only", "--ends, --inside and --starts go with fragment
// only": the commands that take the option, in the table's order.
std::string Misfit(std::string_view option) {
    const std::string_view family = OptionFamily(option);
    std::vector<std::string_view> takers;
    for (const Command& command : kCommands)
        if (Takes(command, option)) takers.push_back(command.name);
    std::string message(family);
    message += family == option ? " goes with " : " go with ";
    for (std::size_t i = 0; i < takers.size(); ++i) {
        if (i > 0) message += i + 1 < takers.size() ? ", " : " and ";
        message += takers[i];
    }
    return message + " only";
}

// Throws UsageError for an option given that `command` does not take.
void RefuseOptionsOfOthers(const Command& command, const Request& r) {
    for (const std::string& given : r.options) {
        if (!GoesWithAnyCommand(given) && !Takes(command, given)) throw UsageError{Misfit(given)};
    }
}

}  // namespace

std::vector<CommandOptions> CommandTable() {
    std::vector<CommandOptions> table;
    for (const Command& command : kCommands)
        table.push_back({command.name, command.options});
    return table;
}

bool ReadsWordList(const Request& r) {
    for (const Command& command : kCommands)
        if (command.name == r.command) return command.readsWordList;
    return true;
}

Job PrepareJob(const Request& r, TerminalEncoding encoding) {
    if (r.command.empty()) throw UsageError{"no command given"};
    for (const Command& command : kCommands) {
        if (command.name != r.command) continue;
        if (r.arguments.size() < command.arguments) {
            throw UsageError{r.command + " needs an argument"};
        }
        if (r.arguments.size() > command.arguments && !command.more) {
            throw UsageError{"unexpected argument " + r.arguments[command.arguments]};
        }
        RefuseOptionsOfOthers(command, r);
        return command.prepare(r, encoding);
    }
    throw UsageError{"unknown command " + r.command};
}

}  // namespace quorvel
