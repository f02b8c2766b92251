/*
 * Each builder formats one data line with printf field widths, so that every value lands in the
 * column where the loaders read it. Text is left-aligned and padded with blanks; coordinates take
 * 10 and 11 characters with six decimals. The widths are minimums, so a longer text shifts the
 * columns behind it. No line end is added.
 */
#include "nav_lines.h"

#include <cstdio>

std::string fix_line(const char* ident, double lat, double lon) {
    char b[128];
    std::snprintf(b, sizeof b, "%-5s%24s%10.6f%11.6f", ident, "", lat, lon);
    return b;
}

std::string runway_line(const char* name, const char* airport, const char* designator, int length, int heading,
                        double lat, double lon, const char* ils, int course, const char* elev) {
    char b[128];
    std::snprintf(b, sizeof b, "%-24s%-4s%-3s%05d%03d%10.6f%11.6f%-6s%03d%s", name, airport, designator, length,
                  heading, lat, lon, ils, course, elev);
    return b;
}

std::string airport_line(const char* ident, double lat, double lon) {
    char b[64];
    std::snprintf(b, sizeof b, "%-4s%10.6f%11.6f", ident, lat, lon);
    return b;
}

std::string navaid_line(const char* name, const char* ident, const char* type, double lat, double lon,
                        const char* freq, char cls) {
    char b[128];
    std::snprintf(b, sizeof b, "%-24s%-4s %-4s%10.6f%11.6f%s%c", name, ident, type, lat, lon, freq, cls);
    return b;
}
