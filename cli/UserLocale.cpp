#include "UserLocale.h"

#include "core/LocaleSymbols.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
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

// The symbol as UTF-8: as it is in a UTF-8 locale; in another character set only when it is
// ASCII, as other bytes cannot be shown as UTF-8.
std::optional<std::string_view> AsUtf8(std::string_view symbol, bool utf8)
{
    const bool ascii = std::all_of(symbol.begin(), symbol.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (utf8 || ascii) {
        return symbol;
    }
    return std::nullopt;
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
    // Output is never ambiguous: fr_FR.ISO-8859-1's no-break space cannot be written as
    // UTF-8, and the default grouping in its place would be its decimal comma.
    return DistinctSeparators(
        SeparatorsOfSymbols(AsUtf8(nl_langinfo_l(RADIXCHAR, locale.get()), utf8),
                            AsUtf8(nl_langinfo_l(THOUSEP, locale.get()), utf8)),
        utf8);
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
