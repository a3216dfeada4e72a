// Parameterised cases that carry a `name`: each instance is called by it in the test's name and
// printed as it in a failure message, so that a log reads "Keys/KeyFilter.Typed/Digit".
#pragma once

#include <ostream>
#include <string>

namespace quorvel::support {

// INSTANTIATE_TEST_SUITE_P's namer: the case's own `name`.
struct ByCaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

// A case printed by its name. GoogleTest finds it beside the case's type, so a test file says
// `using support::PrintTo;` in the namespace of its cases.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace quorvel::support
