// What every command makes of its input.
#include "job.h"

#include "query_rules.h"

namespace quorvel {

std::string FieldText(std::string_view argument, TerminalEncoding encoding) {
    return UpperCaseLatin1(ArgumentText(argument, encoding));
}

}  // namespace quorvel
