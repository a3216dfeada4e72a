// One function a command, each making its query from the request and a job that runs it, and the
// table that finds a command by its name. The word games' commands are in game_commands.cpp, the
// crossword devices' in crossword_commands.cpp.
#include "find_commands.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "crossword_commands.h"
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
            out.Line(levels[i] == kNoLevel ? std::string("-") : std::to_string(levels[i]));
        }
    };
}

struct Command {
    std::string_view name;
    std::size_t arguments;
    bool more;  // takes any number of arguments beyond these
    Job (*prepare)(const Request& r, TerminalEncoding encoding);
    bool readsWordList = true;  // define looks words up in WordNet alone
};

constexpr Command kCommands[] = {
    {"anagram", 1, false, &Anagram},        {"pattern", 1, false, &Pattern},
    {"fragment", 1, false, &Fragment},      {"words", 0, false, &Words},
    {"spell", 1, false, &SpellJob},         {"phrase", 1, false, &PhraseJob},
    {"hooks", 1, false, &HooksJob},         {"match", 1, false, &MatchJob},
    {"define", 1, true, &DefineJob, false}, {"hidden", 1, false, &HiddenJob},
    {"alternate", 1, false, &AlternateJob}, {"initials", 1, false, &InitialsJob},
    {"reverse", 1, false, &ReverseJob},     {"sounds", 1, false, &SoundsJob},
    {"cryptic", 1, false, &CrypticJob},
};

}  // namespace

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
        RefuseOptionsOfOthers(r);
        return command.prepare(r, encoding);
    }
    throw UsageError{"unknown command " + r.command};
}

}  // namespace quorvel
