// The pattern and fragment searches.
#include "word_search.h"

#include <algorithm>

#include "lines.h"
#include "match.h"

namespace quorvel {
namespace {

std::string_view ShortText(std::string_view text) {
    return text.substr(0, std::min(text.size(), kShortTextLimit));
}

// Every entry, cut at 255 characters, that `match` accepts; `entries` calls what it is given
// with each entry in turn.
template <typename Entries, typename Match>
WordsFound Collect(const Entries& entries, Match match) {
    WordsFound found;
    entries([&](std::string_view entry) {
        const std::string_view w = ShortText(entry);
        if (match(w)) found.push_back(w);
    });
    return found;
}

}  // namespace

std::optional<WordSearch> WordSearch::Pattern(std::string_view pattern) {
    const std::string_view p = ShortText(pattern);
    if (p.size() < kShortestSearch) return std::nullopt;
    return WordSearch(p, Looks::ForPattern);
}

std::optional<WordSearch> WordSearch::Fragment(std::string_view fragment,
                                               std::optional<FragmentKind> kind) {
    const std::string_view f = ShortText(fragment);
    if (f.size() < kShortestSearch) return std::nullopt;
    Looks looks = Looks::ForNothing;
    if (kind == FragmentKind::EndsWith) {
        looks = Looks::ForEnd;
    } else if (kind == FragmentKind::InsideNotFirst) {
        looks = Looks::InsideNotFirst;
    } else if (kind == FragmentKind::BeginsWith) {
        looks = Looks::ForBeginning;
    }
    return WordSearch(f, looks);
}

WordsFound WordSearch::Run(const WordList& dictionary) const {
    return Find([&dictionary](const auto& each) {
        for (const std::string& entry : dictionary.Items())
            each(entry);
    });
}

WordsFound WordSearch::RunOverLines(std::string_view text) const {
    return Find([text](const auto& each) { ForEachLine(text, each); });
}

template <typename Entries>
WordsFound WordSearch::Find(const Entries& dictionary) const {
    const std::string_view f = text_;
    switch (looks_) {
        case Looks::ForPattern: {
            const CrosswordPattern pattern = CrosswordPattern::QuestionMarks(f);
            return Collect(dictionary,
                           [&pattern](std::string_view w) { return pattern.Matches(w); });
        }
        case Looks::ForEnd:  // the last character first: most entries end otherwise
            return Collect(dictionary, [f](std::string_view w) {
                return w.size() >= f.size() && w.back() == f.back() && w.ends_with(f);
            });
        case Looks::InsideNotFirst:
            return Collect(dictionary, [f](std::string_view w) {
                const std::size_t at = w.find(f);
                return at != std::string_view::npos && at > 0;
            });
        case Looks::ForBeginning:
            return Collect(dictionary, [f](std::string_view w) {
                return w.size() > f.size() && w.front() == f.front() && w.starts_with(f);
            });
        case Looks::ForNothing:
            break;
    }
    return {};
}

std::optional<WordsFound> PatternSearch(std::string_view pattern, const WordList& dictionary) {
    const auto search = WordSearch::Pattern(pattern);
    if (!search) return std::nullopt;
    return search->Run(dictionary);
}

std::optional<WordsFound> FragmentSearch(std::string_view fragment,
                                         std::optional<FragmentKind> kind,
                                         const WordList& dictionary) {
    const auto search = WordSearch::Fragment(fragment, kind);
    if (!search) return std::nullopt;
    return search->Run(dictionary);
}

std::string LinesText(const WordsFound& words) {
    return CrLfLines(words);
}

}  // namespace quorvel
