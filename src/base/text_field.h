// Copying a text into a fixed field of a record: what fits is kept and the field is always terminated. The
// source may be null (an empty field), unterminated within the field's length (a peer's or a file's text),
// or overlap the field.
#pragma once
#include <cstddef>
#include <cstring>

inline void copy_text_field(char* dst, size_t size, const char* src, size_t most = static_cast<size_t>(-1)) {
    if (size == 0) return;
    size_t n = src ? strnlen(src, size - 1) : 0;
    if (n > most) n = most;
    if (n) std::memmove(dst, src, n);
    dst[n] = '\0';
}

template <size_t N>
void copy_text_field(char (&dst)[N], const char* src, size_t most = N - 1) {
    copy_text_field(dst, N, src, most);
}
