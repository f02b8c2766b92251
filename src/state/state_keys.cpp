/*
 * Turns numbers into state file text, judges the numbers read back, and keeps the installed
 * sections of each kind. state_format_value chooses the layout by the key's form and leaves the
 * significant-digit forms to state_format_digits. state_test_value decides whether a value is
 * taken, replaced or refused. Only the pointers to the sections are kept, so the tables must
 * outlive their use.
 */
#include "state/state_keys.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/load_values.h"

namespace {

// Drops the zeros after the point of a plain or exponent-free mantissa, keeping the point itself.
void trim_zeros(char* text) {
    char* point = std::strchr(text, '.');
    // Without a point the zeros are part of the number and must stay: "100" is untouched, while
    // "12.500" becomes "12.5" and "3.000" becomes "3.".
    if (!point) return;
    char* end = text + std::strlen(text);
    while (end > point + 1 && end[-1] == '0') --end;
    *end = 0;
}

const StateSections* g_state_sections[kStateKindCount] = {nullptr, nullptr};

}  // namespace

void state_sections_install(StateKind kind, const StateSections* sections) {
    const int k = static_cast<int>(kind);
    if (k >= 0 && k < kStateKindCount) g_state_sections[k] = sections;
}

const StateSections* state_sections_installed(StateKind kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < kStateKindCount ? g_state_sections[k] : nullptr;
}

void state_format_digits(double value, int digits, char* out, size_t size) {
    if (size == 0) return;
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    if (!std::isfinite(value)) value = 0.0;   // a text the reader turns back into the same nothing
    char sci[64];
    // The exponent is read from the rounded text because rounding can carry: with 5 digits,
    // 99999.6 prints as 1.0000e+05, so the exponent is 5 and the result is "1.e+005".
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    char text[400];
    if (value != 0.0 && (exponent < -4 || exponent >= digits)) {
        // "1.2346e+005": mantissa without trailing zeros, point kept, three exponent digits.
        char mantissa[64];
        const size_t n = static_cast<size_t>(std::strchr(sci, 'e') - sci);
        std::memcpy(mantissa, sci, n);
        mantissa[n] = 0;
        if (!std::strchr(mantissa, '.')) std::strcat(mantissa, ".");
        trim_zeros(mantissa);
        std::snprintf(text, sizeof text, "%se%c%03d", mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
    } else {
        // Digits before the point use up part of the allowance: 123.456 with 5 digits has exponent
        // 2, which leaves 2 decimals and gives "123.46".
        const int decimals = digits - 1 - (value == 0.0 ? 0 : exponent);
        std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, value);
        if (!std::strchr(text, '.')) std::strcat(text, ".");
        trim_zeros(text);
        // Negative zero would otherwise keep its sign.
        if (std::strcmp(text, "-0.") == 0) std::strcpy(text, "0.");
    }
    std::snprintf(out, size, "%s", text);
}

void state_format_value(double value, StateForm form, char* out, size_t size) {
    if (size == 0) return;
    switch (form) {
        case StateForm::Int: {
            // The records are 32 bits or less; a double record written as an integer saturates.
            double v = std::isfinite(value) ? std::trunc(value) : 0.0;
            // The limits come before the cast, since converting a double outside the 32-bit range
            // is undefined; 3e9 is written as 2147483647.
            v = std::fmax(std::fmin(v, 2147483647.0), -2147483648.0);
            std::snprintf(out, size, "%d", static_cast<int32_t>(v));
            return;
        }
        case StateForm::Fixed0: std::snprintf(out, size, "%.0f", value); return;
        case StateForm::Fixed1: std::snprintf(out, size, "%.1f", value); return;
        case StateForm::Fixed2: std::snprintf(out, size, "%.2f", value); return;
        case StateForm::Fixed3: std::snprintf(out, size, "%.3f", value); return;
        case StateForm::Digits5: state_format_digits(value, 5, out, size); return;
        case StateForm::Digits10: state_format_digits(value, 10, out, size); return;
        case StateForm::Zero4: {
            // The limits keep the text at exactly four digits: 7 gives "0007" and a negative value
            // "0000".
            const double v = std::isfinite(value) ? std::fmax(std::fmin(std::trunc(value), 9999.0), 0.0) : 0.0;
            std::snprintf(out, size, "%04d", static_cast<int32_t>(v));
            return;
        }
        case StateForm::Zero6: {
            // The width of 6 counts the point and the decimal, so 118.5 gives "0118.5" and the cap
            // of 9999.9 still fits.
            const double v = std::isfinite(value) ? std::fmax(std::fmin(value, 9999.9), 0.0) : 0.0;
            std::snprintf(out, size, "%06.1f", v);
            return;
        }
    }
    out[0] = 0;
}

// False means the caller must leave the record alone. With limits 0 and 100, a value of 150
// becomes the fallback under Range, is refused under Keep and becomes 100 under Limits.
bool state_test_value(const StateKey& key, double value, double* out) {
    switch (key.test) {
        case StateTest::None: *out = value; return true;
        case StateTest::Range: *out = value >= key.low && value <= key.high ? value : key.fallback; return true;
        case StateTest::Flag: *out = value != 0.0 ? 1.0 : 0.0; return true;
        case StateTest::Keep:
            // Negating the whole range check also refuses a NaN, for which both comparisons are
            // false.
            if (!(value >= key.low && value <= key.high)) return false;
            *out = value;
            return true;
        case StateTest::Limits: *out = value < key.low ? key.low : value > key.high ? key.high : value; return true;
        case StateTest::Length: *out = value; return true;   // the reader has judged the text's length
    }
    return false;
}

LOAD_VALUES(g_state_sections)
