#pragma once
// Names parameterized test cases after the name field of their table row, and prints a row
// by that name in a failure's message.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvex::test {

struct CaseName
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// GoogleTest finds a row's printer by argument-dependent lookup: bring this into the
// namespace of the row types with `using quorvex::test::PrintTo;`. Constrained, so that it is
// preferred to GoogleTest's byte dump and applies only to rows with a name.
template <typename Case>
requires requires(std::ostream& os, const Case& c)
{
    os << c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace quorvex::test
