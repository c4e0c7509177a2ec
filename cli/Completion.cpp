#include "Completion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <vector>

namespace quorvex::cli {

namespace {

struct OptionEntry
{
    std::vector<std::string> names;  // "--msrp", "-h"
    std::vector<std::string> values; // a closed set, from a type name such as "text|json"
    std::vector<std::string> excludes;
    bool takesValue = false;
    std::string help;
};

// What the words after a command's name and options are.
enum class Positional
{
    None,
    File,
    Values,   // one of a closed set, such as the shells
    Commands, // a command's words from the top, as help takes them
};

struct Node
{
    std::string path; // "loan payment"; empty for the program itself
    std::vector<std::pair<std::string, std::string>> children; // word, description
    std::vector<OptionEntry> options;
    Positional positional = Positional::None;
    std::vector<std::string> positionalValues;
};

std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator)
{
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : separator) + word;
    }
    return text;
}

OptionEntry EntryOf(const CLI::Option& option)
{
    OptionEntry entry;
    for (const std::string& name : option.get_lnames()) {
        entry.names.push_back("--" + name);
    }
    for (const std::string& name : option.get_snames()) {
        entry.names.push_back("-" + name);
    }
    entry.takesValue = option.get_type_size_max() > 0 && option.get_expected_max() > 0;
    const std::string type = option.get_type_name();
    if (entry.takesValue && type.find('|') != std::string::npos) {
        entry.values = SplitAt(type, '|');
    }
    for (const CLI::Option* other : option.get_excludes()) {
        entry.excludes.push_back(other->get_name());
    }
    entry.help = option.get_description();
    return entry;
}

void Collect(const CLI::App& app, const std::string& path, std::vector<Node>& nodes)
{
    Node node;
    node.path = path;
    for (const CLI::Option* option : app.get_options()) {
        if (!option->get_positional()) {
            node.options.push_back(EntryOf(*option));
        } else if (option->get_name() == "FILE") {
            node.positional = Positional::File;
        } else if (option->get_name() == "COMMAND") {
            node.positional = Positional::Commands;
        } else if (const std::string type = option->get_type_name();
                   type.find('|') != std::string::npos) {
            node.positional = Positional::Values;
            node.positionalValues = SplitAt(type, '|');
        }
    }
    std::vector<const CLI::App*> children;
    for (const CLI::App* child : app.get_subcommands([](const CLI::App*) { return true; })) {
        node.children.emplace_back(child->get_name(), child->get_description());
        children.push_back(child);
    }
    nodes.push_back(std::move(node));
    for (const CLI::App* child : children) {
        Collect(*child, path.empty() ? child->get_name() : path + " " + child->get_name(), nodes);
    }
}

std::string ParentPath(const std::string& path)
{
    const std::size_t blank = path.rfind(' ');
    return blank == std::string::npos ? std::string() : path.substr(0, blank);
}

std::string LastWord(const std::string& path)
{
    const std::size_t blank = path.rfind(' ');
    return blank == std::string::npos ? path : path.substr(blank + 1);
}

// A text in single quotes for bash and zsh.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The function both bash and zsh step through the words with: the command path that word $2
// leads to from path $1, in REPLY.
std::string StepFunction(const std::vector<Node>& nodes)
{
    std::string function = "_quorvex_cli_step()\n"
                           "{\n"
                           "    case \"$1/$2\" in\n";
    for (const Node& node : nodes) {
        if (!node.path.empty()) {
            function += "        " + Quoted(ParentPath(node.path) + "/" + LastWord(node.path)) +
                        ") REPLY=" + Quoted(node.path) + " ;;\n";
        }
    }
    return function + "        *) return 1 ;;\n"
                      "    esac\n"
                      "}\n";
}

// The path of the command that takes command words, such as help.
std::string CommandWordsPath(const std::vector<Node>& nodes)
{
    for (const Node& node : nodes) {
        if (node.positional == Positional::Commands) {
            return node.path;
        }
    }
    return {};
}

std::vector<std::string> ChildWords(const Node& node)
{
    std::vector<std::string> words;
    for (const auto& [word, description] : node.children) {
        words.push_back(word);
    }
    return words;
}

// Every option that takes a value, under any of its names: its next word is that value.
std::string ValueOptions(const std::vector<Node>& nodes)
{
    std::vector<std::string> names;
    for (const Node& node : nodes) {
        for (const OptionEntry& option : node.options) {
            for (const std::string& name :
                 option.takesValue ? option.names : std::vector<std::string>()) {
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    names.push_back(name);
                }
            }
        }
    }
    return Joined(names, "|");
}

std::string BashNode(const Node& node)
{
    std::string text = "        " + Quoted(node.path) + ")\n";
    std::string values;
    std::string numbers;
    for (const OptionEntry& option : node.options) {
        if (!option.values.empty()) {
            values += "                " + Joined(option.names, "|") +
                      ") COMPREPLY=($(compgen -W " + Quoted(Joined(option.values, " ")) +
                      " -- \"$cur\")); return ;;\n";
        } else if (option.takesValue) {
            numbers += (numbers.empty() ? "" : "|") + Joined(option.names, "|");
        }
    }
    if (!values.empty() || !numbers.empty()) {
        text += "            case \"$prev\" in\n" + values;
        if (!numbers.empty()) {
            // A number or a text of the user's own goes there: nothing to offer.
            text += "                " + numbers + ") return ;;\n";
        }
        text += "            esac\n";
    }
    std::vector<std::string> options;
    for (const OptionEntry& option : node.options) {
        // Its names, then after a "/" those of the options it cannot be given with.
        options.push_back(Joined(option.names, "|") +
                          (option.excludes.empty() ? "" : "/" + Joined(option.excludes, "|")));
    }
    text += "            options=" + Quoted(Joined(options, " ")) + "\n";
    if (!node.children.empty()) {
        text += "            commands=" + Quoted(Joined(ChildWords(node), " ")) + "\n";
    }
    if (node.positional == Positional::Values) {
        text += "            values=" + Quoted(Joined(node.positionalValues, " ")) + "\n";
    }
    if (node.positional == Positional::File) {
        text += "            file=1\n";
    }
    return text + "            ;;\n";
}

std::string Bash(const std::vector<Node>& nodes)
{
    std::string script =
        "# bash completion for quorvex-cli                       -*- shell-script -*-\n"
        "# Written by 'quorvex-cli completion bash' from its own definitions.\n\n";
    script += StepFunction(nodes);
    script += "\n_quorvex_cli()\n"
              "{\n"
              "    local cur prev words cword split\n"
              "    if declare -F _init_completion >/dev/null; then\n"
              "        _init_completion -s || return\n"
              "    else\n"
              "        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
              "        words=(\"${COMP_WORDS[@]}\") cword=$COMP_CWORD\n"
              "    fi\n"
              "    # The command the words name, the options given after it, and how many\n"
              "    # words of its own (a FILE) and other words follow it.\n"
              "    local cmdpath='' helped='' given=' ' own=0 after=0 i w REPLY\n"
              "    for ((i = 1; i < cword; i++)); do\n"
              "        w=${words[i]}\n"
              "        if [[ $w == -?* ]]; then\n"
              "            given+=\"${w%%=*} \" after=1\n"
              "            case $w in\n"
              "                " +
              ValueOptions(nodes) +
              ") ((i++)) ;;\n"
              "            esac\n"
              "        elif _quorvex_cli_step \"$cmdpath\" \"$w\"; then\n"
              "            cmdpath=$REPLY given=' ' own=0 after=0\n";
    if (const std::string help = CommandWordsPath(nodes); !help.empty()) {
        script += "            # Its words name a command from the top.\n"
                  "            if [[ -z $helped && $cmdpath == " +
                  Quoted(help) +
                  " ]]; then\n"
                  "                helped=1 cmdpath=''\n"
                  "            fi\n";
    }
    script += "        else\n"
              "            ((own++))\n"
              "            after=1\n"
              "        fi\n"
              "    done\n"
              "    local options='' commands='' values='' file=''\n"
              "    case \"$cmdpath\" in\n";
    for (const Node& node : nodes) {
        script += BashNode(node);
    }
    script += "    esac\n"
              "    if [[ -n $helped ]]; then\n"
              "        COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
              "        return\n"
              "    fi\n"
              "    if [[ $cur != -* ]]; then\n"
              "        if [[ -n $commands ]] && ((after == 0)); then\n"
              "            COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
              "            return\n"
              "        elif [[ -n $values ]] && ((own == 0)); then\n"
              "            COMPREPLY=($(compgen -W \"$values\" -- \"$cur\"))\n"
              "            return\n"
              "        elif [[ -n $file ]] && ((own == 0)); then\n"
              "            compopt -o filenames 2>/dev/null\n"
              "            COMPREPLY=($(compgen -f -- \"$cur\"))\n"
              "            return\n"
              "        fi\n"
              "    fi\n"
              "    # The options not given yet, by none of their names, nor one they cannot be\n"
              "    # given with.\n"
              "    local option name names offered='' seen\n"
              "    for option in $options; do\n"
              "        names=${option%%/*} seen=''\n"
              "        for name in ${option//[|\\/]/ }; do\n"
              "            [[ $given == *\" $name \"* ]] && seen=1\n"
              "        done\n"
              "        [[ -z $seen ]] && offered+=\" ${names//|/ }\"\n"
              "    done\n"
              "    COMPREPLY=($(compgen -W \"$offered\" -- \"$cur\"))\n"
              "}\n"
              "complete -F _quorvex_cli quorvex-cli\n";
    return script;
}

// A text inside an _arguments description ("[...]") or message (":...:").
std::string ZshEscaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string ZshOptionSpec(const OptionEntry& option)
{
    // Each name leaves out the option's other names and those it cannot be given with.
    std::vector<std::string> left = option.names;
    left.insert(left.end(), option.excludes.begin(), option.excludes.end());
    std::string described;
    if (left.size() > 1) {
        described += Quoted("(" + Joined(left, " ") + ")");
    }
    described += option.names.size() > 1 ? "{" + Joined(option.names, ",") + "}" : option.names[0];
    std::string rest = "[" + ZshEscaped(option.help) + "]";
    if (!option.values.empty()) {
        rest += ":" + ZshEscaped(option.help) + ":(" + Joined(option.values, " ") + ")";
    } else if (option.takesValue) {
        // A number goes there: the description is shown, nothing offered.
        rest += ":" + ZshEscaped(option.help) + ": ";
    }
    return described + Quoted(rest);
}

std::string ZshNode(const Node& node)
{
    std::string text = "    " + Quoted(node.path) + ")\n";
    if (!node.children.empty()) {
        // A command's word comes right after its parent's name, before any option.
        text += "        ((CURRENT == 2)) && described=(" +
                Quoted("1: :_quorvex_cli_commands " + Quoted(node.path)) + ")\n";
    }
    text += "        _arguments -S :";
    for (const OptionEntry& option : node.options) {
        text += " \\\n            " + ZshOptionSpec(option);
    }
    if (node.positional == Positional::File) {
        text += " \\\n            '1:file:_files'";
    } else if (node.positional == Positional::Values) {
        text +=
            " \\\n            " + Quoted("1:value:(" + Joined(node.positionalValues, " ") + ")");
    }
    return text + " \\\n            \"${described[@]}\"\n        ;;\n";
}

std::string Zsh(const std::vector<Node>& nodes)
{
    std::string script = "#compdef quorvex-cli\n"
                         "# Written by 'quorvex-cli completion zsh' from its own definitions.\n\n";
    script += StepFunction(nodes);
    script += "\n# The commands under the path in the last argument, with their descriptions;\n"
              "# _arguments puts its own options for compadd before it.\n"
              "_quorvex_cli_commands()\n"
              "{\n"
              "    local -a commands\n"
              "    case \"${@[-1]}\" in\n";
    for (const Node& node : nodes) {
        if (node.children.empty()) {
            continue;
        }
        script += "    " + Quoted(node.path) + ") commands=(";
        for (const auto& [word, description] : node.children) {
            std::string entry = word;
            entry += ':';
            entry += description;
            script += ' ';
            script += Quoted(entry);
        }
        script += " ) ;;\n";
    }
    script += "    esac\n"
              "    _describe -t commands command commands \"${(@)@[1,-2]}\"\n"
              "}\n\n"
              "_quorvex_cli()\n"
              "{\n"
              "    local cmdpath='' helped='' start=1 i REPLY\n"
              "    local -a described\n"
              "    for ((i = 2; i < CURRENT; i++)); do\n"
              "        if _quorvex_cli_step \"$cmdpath\" \"${words[i]}\"; then\n"
              "            cmdpath=$REPLY start=$i\n";
    if (const std::string help = CommandWordsPath(nodes); !help.empty()) {
        script += "            if [[ -z $helped && $cmdpath == " + Quoted(help) +
                  " ]]; then\n"
                  "                helped=1 cmdpath=''\n"
                  "            fi\n";
    }
    script += "        fi\n"
              "    done\n"
              "    if [[ -n $helped ]]; then\n"
              "        _quorvex_cli_commands \"$cmdpath\"\n"
              "        return\n"
              "    fi\n"
              "    # The words from the command's own name on, as _arguments reads them.\n"
              "    words=(\"${(@)words[start,-1]}\")\n"
              "    ((CURRENT -= start - 1))\n"
              "    case \"$cmdpath\" in\n";
    for (const Node& node : nodes) {
        script += ZshNode(node);
    }
    script += "    esac\n"
              "}\n\n"
              "_quorvex_cli \"$@\"\n";
    return script;
}

std::string FishQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "'";
}

std::string FishFunctions(const std::vector<Node>& nodes)
{
    std::string script = "# The command path the words before the cursor name (help's words after\n"
                         "# 'help:'), then the words after it, one a line.\n"
                         "function __quorvex_cli_state\n"
                         "    set -l cmdpath ''\n"
                         "    set -l helped ''\n"
                         "    set -l after\n"
                         "    set -l words (commandline -opc)\n"
                         "    set -e words[1]\n"
                         "    for w in $words\n"
                         "        set -l next\n"
                         "        switch \"$cmdpath/$w\"\n";
    for (const Node& node : nodes) {
        if (!node.path.empty()) {
            script += "            case " +
                      FishQuoted(ParentPath(node.path) + "/" + LastWord(node.path)) +
                      "\n                set next " + FishQuoted(node.path) + "\n";
        }
    }
    script += "        end\n"
              "        if set -q next[1]\n"
              "            set cmdpath $next\n"
              "            set after\n";
    if (const std::string help = CommandWordsPath(nodes); !help.empty()) {
        script += "            if test -z \"$helped\" -a \"$cmdpath\" = " + FishQuoted(help) +
                  "\n"
                  "                set helped 'help:'\n"
                  "                set cmdpath ''\n"
                  "            end\n";
    }
    script += "        else\n"
              "            set -a after $w\n"
              "        end\n"
              "    end\n"
              "    echo \"$helped$cmdpath\"\n"
              "    if set -q after[1]\n"
              "        printf '%s\\n' $after\n"
              "    end\n"
              "end\n\n"
              "# Whether the words name path $argv[1] and nothing follows it.\n"
              "function __quorvex_cli_at\n"
              "    set -l state (__quorvex_cli_state)\n"
              "    test \"$state[1]\" = \"$argv[1]\" -a (count $state) -eq 1\n"
              "end\n\n"
              "# Whether the words name path $argv[1] and none of the option names\n"
              "# $argv[2..] was given after it.\n"
              "function __quorvex_cli_offer\n"
              "    set -l state (__quorvex_cli_state)\n"
              "    test \"$state[1]\" = \"$argv[1]\"; or return 1\n"
              "    for w in $state[2..-1]\n"
              "        contains -- (string split -m 1 = -- $w)[1] $argv[2..-1]; and return 1\n"
              "    end\n"
              "    return 0\n"
              "end\n\n"
              "# Whether the words name path $argv[1] and the word before the cursor is one of\n"
              "# the option names $argv[2..], whose value goes at the cursor.\n"
              "function __quorvex_cli_value\n"
              "    set -l state (__quorvex_cli_state)\n"
              "    test \"$state[1]\" = \"$argv[1]\"; and contains -- (commandline -opc)[-1] "
              "$argv[2..-1]\n"
              "end\n\n";
    return script;
}

std::string FishNames(const OptionEntry& option)
{
    std::string names;
    for (const std::string& name : option.names) {
        names += name.starts_with("--") ? " -l " + name.substr(2) : " -s " + name.substr(1);
    }
    return names;
}

// The option offered until it is given; its value, once it is the word before the cursor,
// from its closed set or (a number) nothing, not even a file.
std::string FishOption(const Node& node, const OptionEntry& option)
{
    const std::string names = Joined(option.names, " ");
    // Left out once it, or an option it cannot be given with, is given.
    std::vector<std::string> hiding = option.names;
    hiding.insert(hiding.end(), option.excludes.begin(), option.excludes.end());
    std::string lines =
        "complete -c quorvex-cli -n " +
        FishQuoted("__quorvex_cli_offer " + FishQuoted(node.path) + " " + Joined(hiding, " ")) +
        FishNames(option) + (option.takesValue ? " -x" : "") +
        (option.values.empty() ? "" : " -a " + FishQuoted(Joined(option.values, " "))) + " -d " +
        FishQuoted(option.help) + "\n";
    if (option.takesValue) {
        lines += "complete -c quorvex-cli -n " +
                 FishQuoted("__quorvex_cli_value " + FishQuoted(node.path) + " " + names) +
                 FishNames(option) + " -x";
        if (!option.values.empty()) {
            lines += " -a " + FishQuoted(Joined(option.values, " "));
        }
        lines += "\n";
    }
    return lines;
}

std::string Fish(const std::vector<Node>& nodes)
{
    std::string script = "# fish completion for quorvex-cli\n"
                         "# Written by 'quorvex-cli completion fish' from its own definitions.\n\n";
    script += FishFunctions(nodes);
    script += "complete -c quorvex-cli -f\n";
    const bool helps = !CommandWordsPath(nodes).empty();
    for (const Node& node : nodes) {
        // A command's words are offered after its parent's name, and after help's.
        std::vector<std::string> places{node.path};
        if (helps) {
            places.push_back("help:" + node.path);
        }
        for (const auto& [word, description] : node.children) {
            for (const std::string& where : places) {
                script += "complete -c quorvex-cli -n " +
                          FishQuoted("__quorvex_cli_at " + FishQuoted(where)) + " -a " +
                          FishQuoted(word) + " -d " + FishQuoted(description) + "\n";
            }
        }
        for (const std::string& value : node.positionalValues) {
            script += "complete -c quorvex-cli -n " +
                      FishQuoted("__quorvex_cli_at " + FishQuoted(node.path)) + " -a " +
                      FishQuoted(value) + "\n";
        }
        for (const OptionEntry& option : node.options) {
            script += FishOption(node, option);
        }
        if (node.positional == Positional::File) {
            script += "complete -c quorvex-cli -n " +
                      FishQuoted("__quorvex_cli_offer " + FishQuoted(node.path)) + " -F\n";
        }
    }
    return script;
}

} // namespace

std::string CompletionScript(const CLI::App& app, std::string_view shell)
{
    std::vector<Node> nodes;
    Collect(app, "", nodes);
    if (shell == "bash") {
        return Bash(nodes);
    }
    if (shell == "zsh") {
        return Zsh(nodes);
    }
    if (shell == "fish") {
        return Fish(nodes);
    }
    return {};
}

} // namespace quorvex::cli
