// The crossword commands: the clue text and the light checked before the word list is read, then
// each device's answers written one a line, the answer as it fills the light, a tab, and where in
// the text it comes from.
#include "crossword_commands.h"

#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "answer_order.h"
#include "best_first.h"
#include "cryptic.h"
#include "phrase.h"
#include "sounds.h"

namespace quorvel {
namespace {

using std::to_string;

// What a device command was asked, checked.
struct DeviceAsked {
    std::string text;
    Light light;
    bool count = false;
    bool best = false;
    std::optional<std::string> modelFile;
};

// Reads arguments[0] unchecked, so the caller must already have made sure there is at least one
// argument.
DeviceAsked CheckedText(const Request& r, TerminalEncoding encoding) {
    if (r.modelFile && !r.best) throw UsageError{"--model goes with --best"};
    // Without --light the light is an empty Light, which AnswerLine tests for. A malformed light
    // throws here, before the letters are counted.
    DeviceAsked asked{.text = FieldText(r.arguments[0], encoding),
                      .light = RequestedLight(r, encoding).value_or(Light()),
                      .count = r.count,
                      .best = r.best,
                      .modelFile = r.modelFile};
    const std::size_t letters = PhraseLetterCount(asked.text);
    if (letters == 0) throw UsageError{r.command + " needs at least one letter"};
    // Exactly kClueLetterLimit letters still pass; one more is refused.
    if (letters > kClueLetterLimit) {
        throw UsageError{r.command + " takes at most " + to_string(kClueLetterLimit) +
                         " letters, not " + to_string(letters)};
    }
    return asked;
}

// "DIRTY ROOM<tab>source": the answer as it fills the light.
std::string AnswerLine(const WordIndex& index, const Light& light, const CrypticAnswer& answer) {
    // These are views, valid only while the index keeps its words; the line built from them owns
    // its text.
    std::vector<std::string_view> words;
    for (const std::uint32_t rank : answer.ranks)
        words.push_back(index.Word(rank));
    // With no light only the first word is written, so each answer must hold at least one rank.
    const std::string filled = light.Empty() ? std::string(words.front()) : light.Filled(words);
    return filled + '\t' + answer.source;
}

// Gathers the answers, which come one at a time through the callback, into a vector that can be
// put in order as a whole.
std::vector<CrypticAnswer> FodderAnagrams(const WordIndex& index, const ClueText& text,
                                          const Light& light) {
    std::vector<CrypticAnswer> answers;
    FindFodderAnagrams(index, text, light, [&answers](const CrypticAnswer& answer) {
        answers.push_back(answer);
        return true;
    });
    SortAnswers(answers);
    return answers;
}

// With --best, the answers whose words are commonest first.
void Order(std::vector<CrypticAnswer>& answers, const WordIndex& index, const DeviceAsked& asked,
           std::optional<RankingSources>& sources) {
    // Fewer than two answers have no order to settle, so the model is not read for them.
    if (!asked.best || answers.size() < 2) return;
    // The sources belong to the caller and are made at the first need. Devices ordered one after
    // another thus share one model, and its absence is told once.
    if (!sources) sources.emplace(asked.modelFile, index);
    SortAnswersBestFirst(answers, index, sources->Model());
}

void WriteAnswers(const WordIndex& index, const DeviceAsked& asked,
                  std::vector<CrypticAnswer> answers, Output& out) {
    // A count does not depend on order, so it is written before any ranking source is made, even
    // with --best.
    if (asked.count) return out.Line(to_string(answers.size()));
    std::optional<RankingSources> sources;
    Order(answers, index, asked, sources);
    for (const CrypticAnswer& answer : answers)
        out.Line(AnswerLine(index, asked.light, answer));
}

Job DeviceJob(const Request& r, TerminalEncoding encoding, Device device) {
    // CheckedText runs as the closure is made, not when the job runs, so bad use throws from
    // DeviceJob itself. The job keeps its own copy of what was asked and does not need the request
    // afterwards.
    return [asked = CheckedText(r, encoding), device](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        WriteAnswers(index, asked, FindDevice(index, device, ClueText(asked.text), asked.light),
                     out);
    };
}

// Every device under its name, a blank line between them; the homophones last, so that a missing
// pronouncing dictionary is told after everything else is written.
void WriteEveryDevice(const WordIndex& index, const DeviceAsked& asked, Output& out,
                      TerminalEncoding encoding) {
    const ClueText text(asked.text);
    // Declared outside the loop so that every device is ranked from the same sources.
    std::optional<RankingSources> sources;
    bool first = true;
    for (const Device device : kDevices) {
        std::vector<CrypticAnswer> answers;
        if (device == Device::Anagram) {
            answers = FodderAnagrams(index, text, asked.light);
        } else if (device == Device::SoundsLike) {
            Pronunciations sounds;
            try {
                answers = FindSoundsLike(index, sounds, text, asked.light);
            } catch (const PronunciationsMissing& missing) {
                // What is already written goes out before the message, which keeps the two in
                // order when both streams reach one terminal.
                out.Flush();
                Output messages(STDERR_FILENO, encoding);
                messages.Line(std::string("quorvel-find: ") + missing.what());
                messages.Flush();
                // Leaves the loop at once, so a device placed after this one in kDevices would not
                // be written.
                throw JobFailed{};
            }
        } else {
            answers = FindDevice(index, device, text, asked.light);
        }
        // Skipped before `first` changes: if only the first and third devices have answers, one
        // blank line parts their two blocks and the second's name does not appear.
        if (answers.empty()) continue;
        Order(answers, index, asked, sources);
        if (!first) out.Line("");
        first = false;
        out.Line(DeviceName(device));
        for (const CrypticAnswer& answer : answers)
            out.Line("  " + AnswerLine(index, asked.light, answer));
    }
}

}  // namespace

std::optional<Light> RequestedLight(const Request& r, TerminalEncoding encoding) {
    if (!r.light) return std::nullopt;
    try {
        return Light::Parse(FieldText(*r.light, encoding));
    } catch (const PatternError& e) {
        // Quotes the argument as it was given, not the text FieldText made of it.
        throw UsageError{"--light " + *r.light + ": " + e.what()};
    }
}

std::string AddedAndTaken(const std::string& letters, const Request& r, TerminalEncoding encoding,
                          std::string_view name) {
    // An option not given counts as no letters, so one call serves --plus, --minus, both or
    // neither.
    const std::string plus = FieldText(r.plus.value_or(""), encoding);
    const std::string minus = FieldText(r.minus.value_or(""), encoding);
    try {
        return AddAndTakeLetters(letters, plus, minus);
    } catch (const MissingLetters&) {
        // Reads r.minus without a test, relying on MissingLetters being thrown only when there
        // were letters to take out.
        throw UsageError{"--minus " + *r.minus + ": its letters are not all in " +
                         std::string(name)};
    }
}

Job HiddenJob(const Request& r, TerminalEncoding encoding) {
    return DeviceJob(r, encoding, r.reversed ? Device::HiddenReversed : Device::Hidden);
}

Job AlternateJob(const Request& r, TerminalEncoding encoding) {
    return DeviceJob(r, encoding, Device::Alternate);
}

Job InitialsJob(const Request& r, TerminalEncoding encoding) {
    return DeviceJob(r, encoding, r.last ? Device::LastLetters : Device::FirstLetters);
}

Job ReverseJob(const Request& r, TerminalEncoding encoding) {
    return DeviceJob(r, encoding, Device::Reversal);
}

// Stands apart from DeviceJob because the search needs a Pronunciations, made when the job runs.
// PronunciationsMissing is not caught here, as it is in WriteEveryDevice, but passes to whoever
// runs the job.
Job SoundsJob(const Request& r, TerminalEncoding encoding) {
    return [asked = CheckedText(r, encoding)](Session& session, Output& out) {
        Pronunciations sounds;
        const WordIndex& index = session.Index();
        WriteAnswers(index, asked, FindSoundsLike(index, sounds, ClueText(asked.text), asked.light),
                     out);
    };
}

Job CrypticJob(const Request& r, TerminalEncoding encoding) {
    // The encoding is kept as well, for the messages WriteEveryDevice may write on standard error.
    return [asked = CheckedText(r, encoding), encoding](Session& session, Output& out) {
        WriteEveryDevice(session.Index(), asked, out, encoding);
    };
}

}  // namespace quorvel
