// Small text helpers shared by the host's file parsers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

std::string_view trim(std::string_view s);
bool iequal(std::string_view a, std::string_view b);
std::string upper(std::string_view s);
// Whole-text conversions; false on trailing characters or overflow. A number may be "nan", "inf" or
// "infinity" (any case, with a sign), as another program can send them.
bool parse_int(std::string_view s, int64_t lo, int64_t hi, int64_t* out);
bool parse_number(std::string_view s, double* out);
bool read_text_file(const char* path, std::string* out);

}  // namespace host
