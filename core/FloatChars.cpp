#include "FloatChars.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorvex {

namespace fallback {

namespace {

// printf's %e of value with the given digits after the point, as digits and a power of ten
// of the first digit; printf and strtod are exact in the C libraries this path serves.
struct Digits
{
    std::string digits;
    int exponent = 0;
};

Digits Scientific(double value, int precision)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision, value);
    Digits d;
    const char* p = buf;
    // The point is the locale's, perhaps more than one byte: only digits are kept.
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits += *p;
        }
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// The locale's decimal point, so that strtod reads what is written.
std::string DecimalPoint()
{
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

double Read(const Digits& d)
{
    std::string text = d.digits.substr(0, 1) + DecimalPoint() + d.digits.substr(1) + "e" +
                       std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

// The digits moved by one unit in the last place, up or down.
Digits Neighbour(Digits d, bool up)
{
    std::string& s = d.digits;
    std::size_t i = s.size();
    while (i-- > 0) {
        if (up ? s[i] != '9' : s[i] != '0') {
            s[i] = static_cast<char>(s[i] + (up ? 1 : -1));
            break;
        }
        s[i] = up ? '0' : '9';
    }
    if (up && s[0] == '0') {
        s.insert(s.begin(), '1');
        s.pop_back();
        ++d.exponent;
    }
    return d;
}

// The shortest digits that read back as value; among those of one length, the nearest.
// The nearest of a length fails only on the narrow side of a power of two, where the
// neighbour on the other side may still read back.
Digits Shortest(double value)
{
    for (int precision = 0; precision < 17; ++precision) {
        Digits nearest = Scientific(value, precision);
        if (Read(nearest) == value) {
            return nearest;
        }
        for (const bool up : {true, false}) {
            Digits other = Neighbour(nearest, up);
            if (other.digits[0] != '0' && Read(other) == value) {
                return other;
            }
        }
    }
    return Scientific(value, 16);
}

std::to_chars_result Put(char* first, char* last, const std::string& text)
{
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

} // namespace

std::to_chars_result ToCharsFixed(char* first, char* last, double value)
{
    std::string text = std::signbit(value) ? "-" : "";
    if (value == 0) {
        return Put(first, last, text + "0");
    }
    if (std::trunc(value) == value) {
        // Every whole number's fixed text has as many characters as its exact value, and
        // that one is the nearest.
        char buf[320];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return Put(first, last, buf);
    }
    Digits d = Shortest(std::fabs(value));
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 >= count) {
        text += d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - count), '0');
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        text += d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
    }
    return Put(first, last, text);
}

std::to_chars_result ToCharsShortest(char* first, char* last, double value)
{
    char fixed[400];
    const std::to_chars_result f = ToCharsFixed(fixed, fixed + sizeof fixed, value);
    std::string text(fixed, f.ptr);
    if (value != 0) {
        Digits d = Shortest(std::fabs(value));
        while (d.digits.size() > 1 && d.digits.back() == '0') {
            d.digits.pop_back();
        }
        std::string scientific = std::signbit(value) ? "-" : "";
        scientific += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            scientific += "." + d.digits.substr(1);
        }
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        scientific += d.exponent < 0 ? "e-" : "e+";
        scientific += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
        if (scientific.size() < text.size()) {
            text = scientific;
        }
    }
    return Put(first, last, text);
}

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision)
{
    const Digits d = Scientific(std::fabs(value), precision);
    std::string text = std::signbit(value) ? "-" : "";
    text += d.digits.substr(0, 1);
    if (precision > 0) {
        text += "." + d.digits.substr(1);
    }
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return Put(first, last, text);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value)
{
    // What a decimal number may hold; strtod would read more (hexadecimal, "inf").
    const char* end = first;
    bool nonZero = false;
    if (end != last && *end == '-') {
        ++end;
    }
    bool point = false;
    bool digit = false;
    for (; end != last; ++end) {
        if (*end >= '0' && *end <= '9') {
            digit = true;
            nonZero = nonZero || *end != '0';
        } else if (*end == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) {
        return {first, std::errc::invalid_argument};
    }
    const char* mantissaEnd = end;
    if (end != last && (*end == 'e' || *end == 'E')) {
        const char* e = end + 1;
        if (e != last && (*e == '-' || *e == '+')) {
            ++e;
        }
        if (e != last && *e >= '0' && *e <= '9') {
            while (e != last && *e >= '0' && *e <= '9') {
                ++e;
            }
            end = e;
        }
    }
    std::string text(first, mantissaEnd);
    const std::size_t at = text.find('.');
    if (at != std::string::npos) {
        text.replace(at, 1, DecimalPoint());
    }
    text.append(mantissaEnd, end);
    const double read = std::strtod(text.c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && nonZero)) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

} // namespace fallback

// libstdc++ and MSVC give floating to_chars and from_chars (and say so with the macro);
// libc++ of this generation has neither.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::to_chars_result ToCharsFixed(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::fixed);
}

std::to_chars_result ToCharsShortest(char* first, char* last, double value)
{
    return std::to_chars(first, last, value);
}

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToCharsFixed(char* first, char* last, double value)
{
    return fallback::ToCharsFixed(first, last, value);
}

std::to_chars_result ToCharsShortest(char* first, char* last, double value)
{
    return fallback::ToCharsShortest(first, last, value);
}

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision)
{
    return fallback::ToCharsScientific(first, last, value, precision);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value)
{
    return fallback::FromChars(first, last, value);
}

#endif

} // namespace quorvex
