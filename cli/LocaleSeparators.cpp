#include "LocaleSeparators.h"

#include "core/Utf8.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace quorvex::cli {

namespace {

struct LocaleDeleter
{
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

bool IsCLocale(std::string_view name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The one character of a symbol, or none when it is empty or longer.
std::optional<char32_t> SingleCharacter(std::string_view symbol, bool utf8)
{
    if (symbol.empty()) {
        return std::nullopt;
    }
    if (!utf8) {
        // Bytes of another character set cannot be shown as UTF-8; only ASCII is kept.
        const auto c = static_cast<unsigned char>(symbol.front());
        return symbol.size() == 1 && c < 0x80 ? std::optional<char32_t>(c) : std::nullopt;
    }
    const Utf8Char ch = DecodeUtf8At(symbol, 0);
    if (!ch.codePoint || ch.length != symbol.size()) {
        return std::nullopt;
    }
    return ch.codePoint;
}

} // namespace

NumSeparators LocaleSeparators(const char* localeName)
{
    const NumSeparators defaults;
    if (localeName == nullptr || IsCLocale(localeName)) {
        return defaults;
    }
    // A locale of our own, so that the process-wide one is never touched. Its character
    // set (LC_CTYPE) tells how the symbols are encoded.
    const LocaleHandle locale(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, localeName, locale_t{}));
    if (!locale) {
        return defaults;
    }
    const std::string_view codeset = nl_langinfo_l(CODESET, locale.get());
    const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
    NumSeparators separators;
    separators.decimal =
        SingleCharacter(nl_langinfo_l(RADIXCHAR, locale.get()), utf8).value_or(defaults.decimal);
    const std::string_view group = nl_langinfo_l(THOUSEP, locale.get());
    if (group.empty()) {
        separators.thousand.reset();
    } else {
        separators.thousand = SingleCharacter(group, utf8).value_or(U',');
    }
    return separators;
}

NumSeparators UserLocaleSeparators()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return LocaleSeparators(value);
        }
    }
    return LocaleSeparators(nullptr);
}

} // namespace quorvex::cli
