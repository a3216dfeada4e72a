// The Crossword page's rows: made from the devices' answers, ordered, written as text.
#include "crossword_rows.h"

#include <algorithm>
#include <string_view>

namespace quorvel {
namespace {

// The commonness to sort by: unknown below every figure, as a rarest word is.
float CommonOrder(float common) {
    return common < 0 ? -1 : common;
}

// <0, 0 or >0 as `a` comes before, with or after `b` by `key`, ascending.
int CompareByKey(const AnswerRow& a, const AnswerRow& b, AnswerKey key) {
    switch (key) {
        case AnswerKey::Answer:
            return 0;  // word order, below
        case AnswerKey::Device:
            return static_cast<int>(a.device) - static_cast<int>(b.device);
        case AnswerKey::Level:
            return LevelOrder(a.level) - LevelOrder(b.level);
        case AnswerKey::Common:
            return (CommonOrder(a.common) > CommonOrder(b.common)) -
                   (CommonOrder(a.common) < CommonOrder(b.common));
        case AnswerKey::Source:
            return a.source.compare(b.source);
    }
    return 0;
}

}  // namespace

AnswerRow MakeAnswerRow(const WordIndex& index, const Light& light, const CrypticAnswer& answer) {
    AnswerRow row{.device = answer.device, .source = answer.source, .ranks = answer.ranks};
    std::vector<std::string_view> words;
    bool allLevelled = true;
    for (const std::uint32_t rank : answer.ranks) {
        words.push_back(index.Word(rank));
        const std::uint8_t level = index.Level(rank);
        allLevelled = allLevelled && level != kNoLevel;
        row.level = std::max(row.level, level);
    }
    if (!allLevelled) row.level = kNoLevel;
    row.shown = light.Empty() ? std::string(words.front()) : light.Filled(words);
    return row;
}

bool AnswerRowBefore(const AnswerRow& a, const AnswerRow& b, AnswerKey key, bool descending) {
    const int byKey = CompareByKey(a, b, key);
    if (byKey != 0) {
        // Rows without a level or a figure stay last whichever way the rest go.
        const bool aLacks = key == AnswerKey::Level ? a.level == kNoLevel
                                                    : key == AnswerKey::Common && a.common < 0;
        const bool bLacks = key == AnswerKey::Level ? b.level == kNoLevel
                                                    : key == AnswerKey::Common && b.common < 0;
        if (aLacks != bLacks) return bLacks;
        return descending ? byKey > 0 : byKey < 0;
    }
    if (a.ranks != b.ranks) return (a.ranks < b.ranks) != (descending && key == AnswerKey::Answer);
    return a.source < b.source;
}

std::string AnswerRowText(const AnswerRow& row) {
    std::string line = row.shown;
    line += '\t';
    line += DeviceName(row.device);
    line +=
        '\t' + LevelText(row.level) + '\t' + PerMillionText(row.common) + '\t' + row.source + '\n';
    return line;
}

}  // namespace quorvel
