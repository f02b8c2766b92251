// The reading rules shared by the navigation data loaders: a chunked byte stream cut into CR LF lines,
// leading ";" comment lines, fixed-digit and parsed-text fields, and record validation.
#pragma once
#include <cstdint>
#include <cstdio>

#include "navdb/geodesy.h"

constexpr int kNavChunkSize = 8192;
constexpr int kNavLineSize = 100;   // a line holds at most 99 characters; longer ones are cut

struct NavFile {
    FILE* f;
    int32_t pos;
    int32_t len;
    int32_t last_len;    // length of the previous line: the bytes to clear behind a shorter one
    bool data_started;   // once a line does not begin with ";", every later line is data
    char chunk[kNavChunkSize];
};

// Opens "<g_navdata_root>\<relative>"; false when the file cannot be opened.
bool nav_open(NavFile* nf, const char* relative);
void nav_close(NavFile* nf);
// The next data line without its CR into `line` (kNavLineSize bytes, zero behind the text, so that a short
// line never shows characters of an earlier one; the same buffer must be passed for the whole file). Its length, or -1 at the end of the data.
int32_t nav_next_line(NavFile* nf, char* line);

double nav_fixed_lat(const char* field);    // 10 columns: sign, 2 degree digits, ".", 6 decimals
double nav_fixed_lon(const char* field);    // 11 columns: sign, 3 degree digits, ".", 6 decimals
int32_t nav_digits(const char* field, int32_t n);
double nav_parse_double(const char* text, int32_t n);
int32_t nav_parse_int(const char* text, int32_t n);
// Copies up to the first space (or NUL), at most max characters, and terminates.
void nav_copy_word(char* dst, const char* src, int32_t max);
// Copies n characters, trailing spaces removed.
void nav_copy_trimmed(char* dst, const char* src, int32_t n);

bool nav_ident_ok(const char* ident);   // digits and capital letters only; empty passes
