#!/usr/bin/env python3
"""Writes the correctly rounded cases of tests/core/ExtendedMathTest.cpp: each function at
chosen operands, from Python's decimal module at 90 digits and exact rational rounding to
the 64-bit significand, independent of the C++ code under test."""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 90


def fields(value):
    """(sign and biased exponent, significand) of the extended value nearest to value."""
    if value == 0:
        return 0, 0
    sign = 0x8000 if value < 0 else 0
    v = abs(Fraction(value))
    e = v.numerator.bit_length() - v.denominator.bit_length()
    while Fraction(2) ** e > v:
        e -= 1
    while Fraction(2) ** (e + 1) <= v:
        e += 1
    lsb = max(e - 63, -16382 - 63)  # denormals keep the least normal's last place
    scaled = v / Fraction(2) ** lsb
    q, rest = divmod(scaled.numerator, scaled.denominator)
    rest = Fraction(rest, scaled.denominator)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and q % 2 == 1):
        q += 1
    biased = lsb + 63 + 16383
    if q >> 64:
        q >>= 1
        biased += 1
    if q < 1 << 63:
        biased = 0
    return sign | biased, q


def operand(sign_exponent, significand):
    biased = sign_exponent & 0x7FFF
    v = Fraction(significand) * Fraction(2) ** (max(biased, 1) - 16383 - 63)
    return -v if sign_exponent & 0x8000 else v


def dec(fraction):
    return Decimal(fraction.numerator) / Decimal(fraction.denominator)


FUNCTIONS = {
    "Ln": lambda d: d.ln(),
    "Exp": lambda d: d.exp(),
    "Log1p": lambda d: (1 + d).ln(),
    "Expm1": lambda d: d.exp() - 1,
}

OPERANDS = {
    "Ln": ["1.0000000000000000001", "0.99999999999999999995", "2", "0.5", "10", "1e-4000",
           "1e4900", "1.004166666666666666", "1.0005416666666666666", "3.1415926535",
           "1e-4940", "1.4142135623730950488", "0.70710678118654752440"],
    "Exp": ["1", "-1", "0.5", "1e-19", "-1e-19", "11356.5", "-11355", "-11390", "-11398",
            "100", "-0.0041580101486", "0.34657359027997265471", "-45.5", "7.25e-7"],
    "Log1p": ["1e-30", "-1e-30", "0.004166666666666666", "3e-6", "0.5", "-0.5", "-0.99",
              "1e10", "12345.678", "1e300", "8.3333333333333e-5"],
    "Expm1": ["1e-30", "-1e-30", "-0.25", "0.25", "-3.5", "-60", "20", "-0.0078125",
              "-0.0078", "1e-10", "-2.5e-3"],
}


def main():
    for name, texts in OPERANDS.items():
        for text in texts:
            x_fields = fields(Fraction(Decimal(text)))
            x = operand(*x_fields)
            y_fields = fields(Fraction(FUNCTIONS[name](dec(x))))
            print('        {Function::%s, "%s", {0x%04x, 0x%016x}, {0x%04x, 0x%016x}},'
                  % (name, text, x_fields[0], x_fields[1], y_fields[0], y_fields[1]))


if __name__ == "__main__":
    main()
