// What every command makes of its input.
#include "job.h"

#include "dictionary.h"
#include "query_rules.h"

namespace quorvel {

std::string FieldText(std::string_view argument, TerminalEncoding encoding) {
    return UpperCaseLatin1(ArgumentText(argument, encoding));
}

WordList DictionaryOf(std::string_view words) {
    WordList dictionary;
    ReplaceWords(dictionary, words);
    return dictionary;
}

}  // namespace quorvel
