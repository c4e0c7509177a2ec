#include "DealOptions.h"

#include "NumberArgs.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

std::string ValueName(const DealKey& key)
{
    switch (key.kind) {
    case ValueKind::Percent:
        return "P";
    case ValueKind::MoneyFactor:
        return "F";
    case ValueKind::Months:
        return "MONTHS";
    case ValueKind::Years:
        return "YEARS";
    case ValueKind::Miles:
        return "MILES";
    case ValueKind::Choice: {
        std::string names;
        for (const std::string_view choice : key.choices) {
            names += (names.empty() ? "" : "|") + std::string(choice);
        }
        return names;
    }
    case ValueKind::Money:
    case ValueKind::Count:
    case ValueKind::Flag:
        break;
    }
    return "N";
}

void DealOptions::addTo(CLI::App& app)
{
    for (const DealKey& key : DealKeys()) {
        if (!Takes(key, m_kind)) {
            continue;
        }
        const std::string name = "--" + std::string(key.name);
        const std::string help(key.meaning);
        CLI::Option* option = key.kind == ValueKind::Flag
                                  ? app.add_flag(name, help)
                                  : app.add_option(name, help)
                                        ->type_name(ValueName(key))
                                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        m_options.emplace_back(&key, option);
    }
}

DealRequest DealOptions::request() const
{
    DealRequest request;
    request.kind = m_kind;
    for (const auto& [key, option] : m_options) {
        if (option->count() == 0) {
            continue;
        }
        if (key->kind == ValueKind::Flag) {
            if (FlagSet(option)) {
                request.values[IndexOf(*key)] = "true";
            }
        } else if (!option->results().empty() && !option->results().back().empty()) {
            request.values[IndexOf(*key)] = option->results().back();
        }
    }
    return request;
}

} // namespace quorvex::cli
