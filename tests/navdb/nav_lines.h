// Builders of data lines in the navigation files' fixed-column layouts.
#pragma once
#include <string>

std::string fix_line(const char* ident, double lat, double lon);
// The elevation is text and goes in as given, which lets a test write forms such as "-0012" with
// or without a trailing blank; this also sets the length of the line.
std::string runway_line(const char* name, const char* airport, const char* designator, int length, int heading,
                        double lat, double lon, const char* ils = "000.00", int course = 0, const char* elev = "00100");
std::string airport_line(const char* ident, double lat, double lon);
std::string navaid_line(const char* name, const char* ident, const char* type, double lat, double lon,
                        const char* freq, char cls);
