#include "UsageText.h"

#include "CliErrors.h"

#include <cctype>
#include <vector>

namespace quorvex::cli {

namespace {

std::string Listed(const std::vector<std::string>& names, const std::string& last)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == names.size() ? last : ", ");
        list += names[i];
    }
    return list;
}

std::vector<std::string> NamesOf(const std::set<CLI::Option*>& options)
{
    std::vector<std::string> names;
    names.reserve(options.size());
    for (const CLI::Option* option : options) {
        names.push_back(option->get_name());
    }
    return names;
}

std::string PathOf(const CLI::App& app)
{
    std::string path;
    for (const CLI::App* at = &app; at->get_parent() != nullptr; at = at->get_parent()) {
        path.insert(0, at->get_name() + (path.empty() ? "" : " "));
    }
    return path.empty() ? std::string("quorvex-cli") : path;
}

std::string LowerFirst(std::string text)
{
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

class Formatter : public CLI::Formatter
{
public:
    // The value's name only: the parser would add "REQUIRED", "Needs:" and "Excludes:" to
    // the column of names, where they read as one more option.
    std::string make_option_opts(const CLI::Option* option) const override
    {
        if (option->get_positional() || option->get_type_size() == 0 ||
            option->get_type_name().empty()) {
            return {};
        }
        return " " + option->get_type_name();
    }

    std::string make_option_desc(const CLI::Option* option) const override
    {
        std::string text = option->get_description();
        if (!option->get_needs().empty()) {
            text += " (needs " + Listed(NamesOf(option->get_needs()), " and ") + ")";
        }
        if (!option->get_excludes().empty()) {
            text += " (not with " + Listed(NamesOf(option->get_excludes()), " or ") + ")";
        }
        return text;
    }
};

std::string RequiresText(const CLI::App& app)
{
    for (const CLI::Option* option : app.get_options()) {
        for (const CLI::Option* need : option->get_needs()) {
            if (option->count() > 0 && need->count() == 0) {
                return option->get_name() + " needs " + need->get_name() + " as well";
            }
        }
    }
    return {};
}

std::string ExcludesText(const CLI::App& app)
{
    for (const CLI::Option* option : app.get_options()) {
        for (const CLI::Option* other : option->get_excludes()) {
            if (option->count() > 0 && other->count() > 0) {
                return option->get_name() + " and " + other->get_name() +
                       " cannot both be given: they are two ways of giving the same figure";
            }
        }
    }
    return {};
}

std::string RequiredText(const CLI::App& app)
{
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_required() && option->count() == 0) {
            std::string description = LowerFirst(option->get_description());
            if (description.ends_with(" (required)")) {
                description.resize(description.size() - 11);
            }
            return PathOf(app) + " needs " + option->get_name() + ": " + description;
        }
    }
    return {};
}

std::string ExtrasText(const CLI::App& app)
{
    std::vector<std::string> positionals;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) {
            positionals.push_back(option->get_name());
        }
    }
    // Words after "--" are left over at the top rather than at the command.
    const CLI::App* top = &app;
    while (top->get_parent() != nullptr) {
        top = top->get_parent();
    }
    std::vector<std::string> extras;
    for (const std::string& word :
         app.remaining().empty() ? top->remaining(true) : app.remaining()) {
        if (word != "--") {
            extras.push_back("'" + EscapeControls(word) + "'");
        }
    }
    const std::string words = extras.empty() ? std::string("a word") : Listed(extras, ", ");
    if (positionals.empty()) {
        return PathOf(app) + " takes options only, not " + words;
    }
    return PathOf(app) + " takes one " + Listed(positionals, " and ") + ": " + words +
           (extras.size() > 1 ? " are more than it takes" : " is one too many");
}

} // namespace

CLI::Validator OneOf(std::vector<std::string> names)
{
    const std::vector<std::string> list(std::move(names));
    return CLI::Validator(
        [list](const std::string& value) {
            for (const std::string& name : list) {
                if (value == name) {
                    return std::string();
                }
            }
            return "'" + EscapeControls(value) + "' is not one of " + Listed(list, ", ");
        },
        "");
}

std::shared_ptr<CLI::Formatter> HelpFormatter()
{
    return std::make_shared<Formatter>();
}

std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& reached)
{
    // By type: the parser names some errors after the command rather than the error.
    std::string text;
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
        text = RequiresText(reached);
    } else if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        text = ExcludesText(reached);
    } else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        text = RequiredText(reached);
    } else if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        text = ExtrasText(reached);
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        text = "an option of " + PathOf(reached) + " is given without its value";
    }
    return text.empty() ? EscapeControls(error.what()) : text;
}

} // namespace quorvex::cli
