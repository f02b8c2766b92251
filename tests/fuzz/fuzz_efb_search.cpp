// The document search's words and matching: any term in any mode splits into at most 32 words of the term's
// own characters, none longer than 63; a match found in any title lies inside it and equals the word there, is
// the first plain match when whole words are off and touches no capital or digit when they are on.
#include <cstring>
#include <string>

#include "efb/apps/docs/doc_search.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int32_t mode = data[0] % 4;   // 3 is no mode the page offers
    const uint32_t whole = data[1] % 3;   // 2 is refused
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t cut = rest.find('\n');
    const std::string term = std::string(rest.substr(0, cut).c_str());
    const std::string title = cut == std::string::npos ? term : rest.substr(cut + 1);
    char tokens[kDocSearchTokens][kDocTokenSize];
    std::memset(tokens, 0x5a, sizeof tokens);
    const int32_t n = doc_search_tokens(term.c_str(), mode, tokens);
    FUZZ_CHECK(n >= 0 && n <= kDocSearchTokens);
    FUZZ_CHECK(term.empty() == (n == 0));
    const auto* text = reinterpret_cast<const uint8_t*>(title.data());
    const int32_t length = int32_t(title.size());
    for (int32_t i = 0; i < n; ++i) {
        FUZZ_CHECK(std::memchr(tokens[i], 0, kDocTokenSize) != nullptr);
        const std::string token = tokens[i];
        FUZZ_CHECK(!token.empty() && term.find(token) != std::string::npos);
        const auto* pattern = reinterpret_cast<const uint8_t*>(token.data());
        const int32_t at = find_bytes(text, length, pattern, int32_t(token.size()), whole);
        if (whole > 1) {
            FUZZ_CHECK(at == -1);
            continue;
        }
        const size_t plain = title.find(token);
        if (at < 0) {
            if (!whole) FUZZ_CHECK(plain == std::string::npos);
            continue;
        }
        FUZZ_CHECK(size_t(at) + token.size() <= title.size());
        FUZZ_CHECK(std::memcmp(text + at, pattern, token.size()) == 0);
        if (!whole) FUZZ_CHECK(size_t(at) == plain);
        auto word = [](uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
        if (whole) {
            FUZZ_CHECK(at == 0 || !word(text[at - 1]));
            FUZZ_CHECK(size_t(at) + token.size() == title.size() || !word(text[size_t(at) + token.size()]));
        }
    }
    return 0;
}
