// The platform's profile functions on any file: one write (section, key, value; key or value may be absent)
// changes only what it names and keeps every other line, and reads stay within their buffer. The input:
// a flags byte (bit 0 no key, bit 1 no value, bits 2-7 the read buffer size), the section, key and value
// each as a length byte and its text, then the file.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/ini_text.h"
#include "platform/win.h"

namespace {

// As the writer reads a file: lines split after LF, their trailing CR and LF removed.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        std::string l = text.substr(pos, end - pos);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        out.push_back(l);
        pos = end;
    }
    return out;
}

bool field(fuzz::Reader& in, std::string* out) {
    uint8_t n = 0;
    if (!in.take(&n, 1) || in.left < n) return false;
    out->assign(reinterpret_cast<const char*>(in.p), n);
    in.p += n;
    in.left -= n;
    // One line each: the writer does not split a value that holds a line break.
    for (char& c : *out)
        if (c == '\r' || c == '\n' || c == 0) c = ' ';
    return true;
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    uint8_t flags = in.byte();
    std::string section, key, value;
    if (!field(in, &section) || !field(in, &key) || !field(in, &value)) return 0;
    std::string file(reinterpret_cast<const char*>(in.p), in.left);
    // The reader under the writer gives back every byte of the file in its lines and their breaks; only the
    // last line may end without an LF.
    std::string whole;
    plat::ini_for_each_line(file, plat::kProfileRules, [&](std::string_view text, std::string_view end) {
        FUZZ_CHECK(text.find('\n') == std::string_view::npos);
        whole.append(text).append(end);
        FUZZ_CHECK(whole.size() == file.size() || (!end.empty() && end.back() == '\n'));
    });
    FUZZ_CHECK(whole == file);
    // A NUL inside a line ends what the line reader keeps.
    if (file.find('\0') != std::string::npos) return 0;
    std::vector<std::string> before = lines_of(file);

    static const std::string path = fuzz::scratch_dir() + "/profile.ini";
    fuzz::write_file(path, in.p, in.left);
    const char* k = flags & 1 ? nullptr : key.c_str();
    const char* v = flags & 2 ? nullptr : value.c_str();

    uint32_t out_size = flags >> 2;
    std::vector<char> out(out_size + 1, '\x7f');
    uint32_t n = plat::get_private_profile_string(section.c_str(), key.c_str(), value.c_str(), out.data(), out_size,
                                                   path.c_str());
    FUZZ_CHECK(out[out_size] == '\x7f');
    if (out_size > 0) FUZZ_CHECK(n < out_size && std::strlen(out.data()) == n);
    plat::get_private_profile_int(section.c_str(), key.c_str(), 7, path.c_str());

    FUZZ_CHECK(plat::write_private_profile_string(section.c_str(), k, v, path.c_str()));
    std::vector<std::string> after = lines_of(fuzz::read_file(path));

    // One contiguous change: what lies before and after it is kept as it was.
    size_t p = 0;
    while (p < before.size() && p < after.size() && before[p] == after[p]) ++p;
    size_t s = 0;
    while (s < before.size() - p && s < after.size() - p && before[before.size() - 1 - s] == after[after.size() - 1 - s]) ++s;
    std::vector<std::string> removed(before.begin() + static_cast<long>(p), before.end() - static_cast<long>(s));
    std::vector<std::string> added(after.begin() + static_cast<long>(p), after.end() - static_cast<long>(s));
    std::string written = key + "=" + value;
    if (!k) {
        // A whole section goes, from its header on; nothing comes. (Where sections repeat, the common head
        // and tail above may cut the block elsewhere: look for a header whose block's removal gives the file.)
        FUZZ_CHECK(after.size() <= before.size());
        size_t gone = before.size() - after.size();
        bool found = gone == 0 && before == after;
        for (size_t i = 0; !found && gone > 0 && i + gone <= before.size(); ++i) {
            if (trimmed(before[i]).rfind('[', 0) != 0) continue;
            std::vector<std::string> rest(before.begin(), before.begin() + static_cast<long>(i));
            rest.insert(rest.end(), before.begin() + static_cast<long>(i + gone), before.end());
            found = rest == after;
        }
        FUZZ_CHECK(found);
    } else {
        FUZZ_CHECK(removed.size() <= 1);
        if (!removed.empty()) FUZZ_CHECK(removed[0].find('=') != std::string::npos);
        if (!v) {
            FUZZ_CHECK(added.empty());
        } else if (added.size() == 2) {
            // A new section at the end.
            FUZZ_CHECK(removed.empty() && s == 0);
            FUZZ_CHECK(added[0] == "[" + section + "]" && added[1] == written);
        } else {
            FUZZ_CHECK(added.size() <= 1);
            if (!added.empty()) FUZZ_CHECK(added[0] == written);
        }
    }
    return 0;
}
