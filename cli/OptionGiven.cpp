#include "OptionGiven.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

bool IsGiven(const CLI::Option* option)
{
    return option != nullptr && option->count() > 0 && !option->results().back().empty();
}

} // namespace quorvex::cli
