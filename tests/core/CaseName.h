#pragma once
// Names parameterized test cases after the name field of their table row.

#include <gtest/gtest.h>

#include <string>

namespace quorvex::test {

struct CaseName
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace quorvex::test
