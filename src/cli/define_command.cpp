// define: each word looked up in WordNet through the core's one owner of it, and written as a
// header, then each base form and part of speech with its numbered senses; or, with --brief, the
// gloss of its first sense.
#include "define_command.h"

#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "definitions.h"

namespace quorvel {
namespace {

// "1. the act of running; traveling on foot; "he broke into a run"; also: RUN"
std::string SenseLine(std::size_t number, const Sense& sense) {
    std::string line = "    " + std::to_string(number) + ". " + sense.gloss;
    for (const std::string& example : sense.examples)
        line += "; \"" + example + '"';
    for (std::size_t i = 0; i < sense.synonyms.size(); ++i)
        line += (i == 0 ? "; also: " : ", ") + sense.synonyms[i];
    return line;
}

void WriteDefinition(std::string_view word, const WordDefinition& found, Output& out) {
    out.Line(word);
    for (const Entry& entry : found.entries) {
        out.Line("  " + entry.baseForm + ", " + std::string(PartOfSpeechName(entry.partOfSpeech)));
        for (std::size_t i = 0; i < entry.senses.size(); ++i)
            out.Line(SenseLine(i + 1, entry.senses[i]));
    }
}

void WriteBrief(std::string_view word, const WordDefinition& found, Output& out) {
    out.Line(std::string(word) + '\t' + found.entries.front().senses.front().gloss);
}

}  // namespace

Job DefineJob(const Request& r, TerminalEncoding encoding) {
    if (r.dictFile)
        throw UsageError{"define looks words up in WordNet: --dict does not go with it"};
    if (r.level) throw UsageError{"define looks words up in WordNet: --level does not go with it"};
    std::vector<std::string> words;
    for (const std::string& argument : r.arguments)
        words.push_back(FieldText(argument, encoding));
    return [words = std::move(words), brief = r.brief, encoding](Session&, Output& out) {
        Definitions definitions;
        Output messages(STDERR_FILENO, encoding);
        bool allFound = true;
        bool first = true;
        for (const std::string& word : words) {
            const WordDefinition found = definitions.Lookup(word);
            if (found.entries.empty()) {
                // In its place among the definitions when both go to one terminal.
                out.Flush();
                messages.Line("quorvel-find: no definition of " + word);
                messages.Flush();
                allFound = false;
                continue;
            }
            if (brief) {
                WriteBrief(word, found, out);
                continue;
            }
            if (!first) out.Line("");
            WriteDefinition(word, found, out);
            first = false;
        }
        if (allFound) return;
        out.Flush();
        throw JobFailed{};
    };
}

}  // namespace quorvel
