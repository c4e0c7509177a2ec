#pragma once
// Shell completion scripts for bash, zsh and fish, written from the parser's own command
// and option definitions, so that they cannot fall behind the program.

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace quorvex::cli {

// The script for shell ("bash", "zsh" or "fish"); empty for another shell.
std::string CompletionScript(const CLI::App& app, std::string_view shell);

} // namespace quorvex::cli
