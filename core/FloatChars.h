#pragma once
// Floating-point number text in and out, as std::to_chars and std::from_chars give it. Where
// the C++ library lacks them for floating point (libc++ of WebAssembly toolchains), the same
// results come from the C library's exact printf and strtod; the fallback functions below are
// that path, kept callable everywhere so that tests can hold it to the library's own.

#include <charconv>
#include <system_error>

namespace quorvex {

// The shortest fixed text (no exponent) that reads back as the same finite value.
std::to_chars_result ToCharsFixed(char* first, char* last, double value);
// The shorter of that and the shortest d.ddde±XX text; fixed when both are as short.
std::to_chars_result ToCharsShortest(char* first, char* last, double value);
// d.ddde±XX with precision digits after the point, correctly rounded.
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);
// A decimal number in the C locale's form, "[-]ddd[.ddd]" with an optional exponent: the
// nearest double. result_out_of_range, value untouched, when it rounds to 0 or an infinity.
std::from_chars_result FromChars(const char* first, const char* last, double& value);

namespace fallback {
std::to_chars_result ToCharsFixed(char* first, char* last, double value);
std::to_chars_result ToCharsShortest(char* first, char* last, double value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
} // namespace fallback

} // namespace quorvex
