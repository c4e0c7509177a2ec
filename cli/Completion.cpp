#include "Completion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <vector>

namespace quorvex::cli {

namespace {

struct OptionEntry
{
    std::string longName; // without its dashes
    std::string shortName;
    bool takesValue = false;
    std::vector<std::string> values; // a closed set, from a type name such as "text|json"
    std::string help;
};

struct Node
{
    std::string path; // "loan payment"; empty for the program itself
    std::vector<std::pair<std::string, std::string>> children; // word, description
    std::vector<OptionEntry> options;
    bool takesFile = false;
    std::vector<std::string> positionalValues; // a closed set, such as the shells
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

void Collect(const CLI::App& app, const std::string& path, std::vector<Node>& nodes)
{
    Node node;
    node.path = path;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) {
            node.takesFile = node.takesFile || option->get_name() == "FILE";
            if (const std::string type = option->get_type_name();
                type.find('|') != std::string::npos) {
                node.positionalValues = SplitAt(type, '|');
            }
            continue;
        }
        OptionEntry entry;
        entry.longName = option->get_lnames().empty() ? "" : option->get_lnames().front();
        entry.shortName = option->get_snames().empty() ? "" : option->get_snames().front();
        entry.takesValue = option->get_type_size_max() > 0 && option->get_expected_max() > 0;
        const std::string type = option->get_type_name();
        if (entry.takesValue && type.find('|') != std::string::npos) {
            entry.values = SplitAt(type, '|');
        }
        entry.help = option->get_description();
        node.options.push_back(std::move(entry));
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

// The words a node offers: its commands, then its options.
std::string Words(const Node& node)
{
    std::string words;
    const auto add = [&](const std::string& word) { words += (words.empty() ? "" : " ") + word; };
    for (const auto& [word, description] : node.children) {
        add(word);
    }
    for (const std::string& value : node.positionalValues) {
        add(value);
    }
    for (const OptionEntry& option : node.options) {
        if (!option.longName.empty()) {
            add("--" + option.longName);
        }
        if (!option.shortName.empty()) {
            add("-" + option.shortName);
        }
    }
    return words;
}

// The path steps shared by bash and zsh: "$cmdpath/$w" patterns to the child's path.
std::string PathSteps(const std::vector<Node>& nodes, const std::string& indent)
{
    std::string steps;
    for (const Node& node : nodes) {
        if (!node.path.empty()) {
            steps += indent + "\"" + ParentPath(node.path) + "/" + LastWord(node.path) +
                     "\") cmdpath=\"" + node.path + "\" ;;\n";
        }
    }
    return steps;
}

// One case per option with a closed set of values: prefix, the values, suffix.
std::string ValueChoices(const std::vector<Node>& nodes, const std::string& indent,
                         const std::string& prefix, const std::string& suffix)
{
    std::string cases;
    std::vector<std::string> seen;
    for (const Node& node : nodes) {
        for (const OptionEntry& option : node.options) {
            const std::string name = "--" + option.longName;
            if (option.values.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) {
                continue;
            }
            seen.push_back(name);
            std::string values;
            for (const std::string& value : option.values) {
                values += (values.empty() ? "" : " ") + value;
            }
            cases += indent;
            cases += name;
            cases += ") ";
            cases += prefix;
            cases += values;
            cases += suffix;
            cases += "; return ;;\n";
        }
    }
    return cases;
}

std::string Bash(const std::vector<Node>& nodes)
{
    std::string script =
        "# bash completion for quorvex-cli                       -*- shell-script -*-\n"
        "# Written by 'quorvex-cli completion bash' from its own definitions.\n"
        "_quorvex_cli()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    local cmdpath=\"\" w i words\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        w=${COMP_WORDS[i]}\n"
        "        case \"$cmdpath/$w\" in\n";
    script += PathSteps(nodes, "            ");
    script += "        esac\n"
              "    done\n"
              "    case \"$prev\" in\n";
    script += ValueChoices(nodes, "        ", "COMPREPLY=($(compgen -W \"", "\" -- \"$cur\"))");
    script += "    esac\n"
              "    case \"$cmdpath\" in\n";
    for (const Node& node : nodes) {
        script += "        \"" + node.path + "\") words=\"" + Words(node) + "\"";
        if (node.takesFile) {
            script += "\n            if [[ $cur != -* ]]; then\n"
                      "                COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                      "                return\n"
                      "            fi";
        }
        script += " ;;\n";
    }
    script += "    esac\n"
              "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
              "}\n"
              "complete -F _quorvex_cli quorvex-cli\n";
    return script;
}

std::string Zsh(const std::vector<Node>& nodes)
{
    std::string script = "#compdef quorvex-cli\n"
                         "# Written by 'quorvex-cli completion zsh' from its own definitions.\n"
                         "_quorvex_cli() {\n"
                         "    local cmdpath=\"\" w i\n"
                         "    for (( i = 2; i < CURRENT; i++ )); do\n"
                         "        w=${words[i]}\n"
                         "        case \"$cmdpath/$w\" in\n";
    script += PathSteps(nodes, "            ");
    script += "        esac\n"
              "    done\n"
              "    case \"${words[CURRENT-1]}\" in\n";
    script += ValueChoices(nodes, "        ", "compadd -- ", "");
    script += "    esac\n"
              "    case \"$cmdpath\" in\n";
    for (const Node& node : nodes) {
        script += "        \"" + node.path + "\")";
        if (node.takesFile) {
            script += " [[ $PREFIX != -* ]] && _files;";
        }
        script += " compadd -- " + Words(node) + " ;;\n";
    }
    script += "    esac\n"
              "}\n"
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

std::string Fish(const std::vector<Node>& nodes)
{
    std::string script = "# fish completion for quorvex-cli\n"
                         "# Written by 'quorvex-cli completion fish' from its own definitions.\n"
                         "function __quorvex_cli_path\n"
                         "    set -l cmdpath ''\n"
                         "    set -l words (commandline -opc)\n"
                         "    set -e words[1]\n"
                         "    for w in $words\n"
                         "        switch \"$cmdpath/$w\"\n";
    for (const Node& node : nodes) {
        if (!node.path.empty()) {
            script += "            case " +
                      FishQuoted(ParentPath(node.path) + "/" + LastWord(node.path)) +
                      "\n                set cmdpath " + FishQuoted(node.path) + "\n";
        }
    }
    script += "        end\n"
              "    end\n"
              "    echo $cmdpath\n"
              "end\n"
              "complete -c quorvex-cli -f\n";
    for (const Node& node : nodes) {
        const std::string when =
            " -n " + FishQuoted("test \"(__quorvex_cli_path)\" = " + FishQuoted(node.path));
        for (const auto& [word, description] : node.children) {
            script += "complete -c quorvex-cli" + when + " -a " + FishQuoted(word) + " -d " +
                      FishQuoted(description) + "\n";
        }
        for (const std::string& value : node.positionalValues) {
            script += "complete -c quorvex-cli" + when + " -a " + FishQuoted(value) + "\n";
        }
        for (const OptionEntry& option : node.options) {
            script += "complete -c quorvex-cli" + when;
            if (!option.longName.empty()) {
                script += " -l " + option.longName;
            }
            if (!option.shortName.empty()) {
                script += " -s " + option.shortName;
            }
            if (!option.values.empty()) {
                std::string values;
                for (const std::string& value : option.values) {
                    values += (values.empty() ? "" : " ") + value;
                }
                script += " -x -a " + FishQuoted(values);
            } else if (option.takesValue) {
                script += " -x";
            }
            script += " -d " + FishQuoted(option.help) + "\n";
        }
        if (node.takesFile) {
            script += "complete -c quorvex-cli" + when + " -F\n";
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
