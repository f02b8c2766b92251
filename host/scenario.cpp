/*
 * Parses scenario text into commands ordered by frame and tests the conditions attached to them.
 * parse_scenario feeds each line to parse_line, which splits it into words, reads the frame and an
 * optional condition, finds the command in the table, converts its arguments by pattern and checks
 * their values. The first bad line stops the parse with its number and a reason; commands from
 * earlier lines are then left in the output unsorted.
 */
#include "host/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/input_words.h"
#include "host/text_util.h"

namespace host {

// The third column is the argument pattern that convert_args walks, one letter for each argument:
// i a 32-bit integer, n a number, b 0 or 1, q quoted text, w a word quoted or not, k a key, m
// modifiers, e a mouse event. V may take three numbers and o may be absent. A new letter needs its
// own case there, or its argument is refused.
const CommandSpec kScenarioCommands[] = {
    {"token", kCmdToken, "iv"},
    {"var", kCmdVar, "qwin"},
    {"simvar", kCmdSimvar, "qwV"},
    {"pause", kCmdPause, "b"},
    {"slew", kCmdSlew, "b"},
    {"title", kCmdTitle, "q"},
    {"send", kCmdSend, "innn"},
    {"failure", kCmdFailure, "iiii"},
    {"sound", kCmdSound, "b"},
    {"view", kCmdView, "i"},
    {"calc", kCmdCalc, "qq"},
    {"named", kCmdNamed, "qn"},
    {"window", kCmdWindow, "ib"},
    {"click", kCmdClick, "wii"},
    {"mouse", kCmdMouse, "wiie"},
    {"key", kCmdKey, "km"},
    {"keyhold", kCmdKeyHold, "kmi"},
    {"snapshot", kCmdSnapshot, "w"},
    {"manager_request", kCmdManagerRequest, "iq"},
    {"manager_failure", kCmdManagerFailure, "ii"},
    {"manager_key", kCmdManagerKey, "iii"},
    {"manager_ground", kCmdManagerGround, "ii"},
    {"manager_pushback", kCmdManagerPushback, "in"},
    {"manager_write", kCmdManagerWrite, "iwn"},
    {"key-event", kCmdKeyEvent, "ii"},
    {"cdu-key", kCmdCduKey, "iw"},
    {"cdu-type", kCmdCduType, "iq"},
    {"cdu-text", kCmdCduText, "i"},
    {"sdk-dump", kCmdSdkDump, ""},
    {"manager-dump", kCmdManagerDump, ""},
    {"place", kCmdPlace, "nnnnnw"},
    {"weight", kCmdWeight, "n"},
    {"wind", kCmdWind, "nn"},
    {"isa", kCmdIsa, "n"},
    {"elevation", kCmdElevation, "D"},
    {"engines", kCmdEngines, "b"},
    {"fly", kCmdFly, "wo"},
    {"throttle", kCmdThrottle, "n"},
    {"traffic", kCmdTraffic, "iqnnnnnn"},
    {"traffic-off", kCmdTrafficOff, "i"},
    {"wx-active", kCmdWxActive, "b"},
    {"wx-shear", kCmdWxShear, "nnn"},
    {"wx-cell", kCmdWxCell, "nnnn"},
};
const size_t kScenarioCommandCount = sizeof kScenarioCommands / sizeof kScenarioCommands[0];

const ConditionSpec kScenarioConditions[] = {
    {"alt_below", kWhenAltBelow}, {"alt_above", kWhenAltAbove}, {"ias_below", kWhenIasBelow},
    {"ias_above", kWhenIasAbove}, {"gs_within", kWhenGsWithin},
};
const size_t kScenarioConditionCount = sizeof kScenarioConditions / sizeof kScenarioConditions[0];

// The above and below tests are strict: alt_below 1000 does not hold at exactly 1000. A command
// without a condition falls to the default and always holds.
bool condition_holds(const ScenarioCommand& cmd, const AircraftNow& now) {
    const double v = cmd.when_value;
    switch (cmd.when) {
    case kWhenAltBelow: return now.alt_ft < v;
    case kWhenAltAbove: return now.alt_ft > v;
    case kWhenIasBelow: return now.ias_kt < v;
    case kWhenIasAbove: return now.ias_kt > v;
    // Takes both sides and the limit itself: 0.5 accepts -0.5 to 0.5. Without has_gs it does not
    // hold, whatever gs_dots says.
    case kWhenGsWithin: return now.has_gs && std::fabs(now.gs_dots) <= v;
    default: return true;
    }
}

namespace {

// The quoted flag outlives the split because keywords, commands and numbers must be bare while
// some arguments must be quoted.
struct Word {
    std::string text;
    bool quoted;
};

bool fail(ParseError* error, int line, std::string message) {
    error->line = line;
    error->message = std::move(message);
    return false;
}

// Splits at blanks; "..." is one word (no escapes) and a '#' outside quotes starts a comment.
bool split_words(std::string_view l, std::vector<Word>* words, std::string* problem) {
    size_t i = 0;
    while (i < l.size()) {
        char c = l[i];
        // Treating '\r' as a blank lets files with CRLF line ends parse the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            size_t close = l.find('"', i + 1);
            if (close == std::string_view::npos) {
                *problem = "unterminated quoted text";
                return false;
            }
            // An empty pair of quotes still makes a word, with empty text.
            words->push_back(Word{std::string(l.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            continue;
        }
        // A bare word also ends at a quote or '#', so ab"c d" gives the two words ab and c d. The
        // first character is none of the stops, so the loop always moves on.
        size_t e = i;
        while (e < l.size() && l[e] != ' ' && l[e] != '\t' && l[e] != '\r' && l[e] != '"' && l[e] != '#') ++e;
        words->push_back(Word{std::string(l.substr(i, e - i)), false});
        i = e;
    }
    return true;
}

const CommandSpec* find_command(std::string_view word) {
    for (size_t i = 0; i < kScenarioCommandCount; ++i)
        if (word == kScenarioCommands[i].word) return &kScenarioCommands[i];
    return nullptr;
}

const ConditionSpec* find_condition(std::string_view word) {
    for (size_t i = 0; i < kScenarioConditionCount; ++i)
        if (word == kScenarioConditions[i].word) return &kScenarioConditions[i];
    return nullptr;
}

bool number_arg(const Word& w, ScenarioArg* arg) {
    arg->is_text = false;
    return !w.quoted && parse_number(w.text, &arg->number);
}

// Always true, so that it can end a condition such as word.quoted && text_arg(...).
bool text_arg(const Word& w, ScenarioArg* arg) {
    arg->is_text = true;
    arg->text = w.text;
    return true;
}

// Converts the words after the command word by its pattern; false with a reason on the first misfit.
bool convert_args(const CommandSpec& entry, const std::vector<Word>& words, size_t first,
                  std::vector<ScenarioArg>* args, std::string* problem) {
    // w walks the words while p walks the pattern; both have to run out together for the line to
    // fit.
    size_t w = first;
    for (const char* p = entry.pattern; *p; ++p) {
        // A missing optional argument is simply not added, so args comes out one shorter;
        // check_values tells the cases apart by that size.
        if (w >= words.size() && *p == 'o') break;
        if (w >= words.size()) {
            *problem = std::string("too few arguments for ") + entry.word;
            return false;
        }
        const Word& word = words[w];
        ScenarioArg arg{};
        bool ok = false;
        int64_t integer = 0;
        switch (*p) {
        case 'i':
            ok = !word.quoted && parse_int(word.text, INT32_MIN, INT32_MAX, &integer);
            // A double holds each 32-bit integer exactly, so later comparisons with whole numbers
            // are reliable.
            arg.number = static_cast<double>(integer);
            break;
        case 'n':
        case 'o':
            ok = number_arg(word, &arg);
            break;
        case 'D':   // a number, or the word dem
            // The bare word dem is stored as text, and is_text then tells it from a number.
            ok = !word.quoted && (word.text == "dem" ? text_arg(word, &arg) : number_arg(word, &arg));
            break;
        case 'b':
            ok = !word.quoted && (word.text == "0" || word.text == "1");
            arg.number = word.text == "1" ? 1.0 : 0.0;
            break;
        case 'q':
            ok = word.quoted && text_arg(word, &arg);
            break;
        case 'w':
            ok = text_arg(word, &arg);
            break;
        case 'v':
            ok = word.quoted ? text_arg(word, &arg) : number_arg(word, &arg);
            break;
        case 'V':
            if (word.quoted) {
                ok = text_arg(word, &arg);
                break;
            }
            // One number, or a latitude, longitude and altitude.
            ok = number_arg(word, &arg);
            // Counts the words left, this one included, which works because V ends its pattern.
            // With three left, the first two are added here and the third by the shared push_back
            // below; with two left, the second is reported as one too many.
            if (ok && words.size() - w == 3) {
                args->push_back(arg);
                ok = number_arg(words[++w], &arg);
                if (ok) args->push_back(arg);
                ok = ok && number_arg(words[++w], &arg);
            }
            break;
        case 'k':
        case 'm':
        case 'e': {
            uint32_t v = 0;
            ok = *p == 'k' ? key_code_of(word.text, &v) : *p == 'm' ? modifiers_of(word.text, &v)
                                                                    : mouse_event_of(word.text, &v);
            arg.number = v;
            break;
        }
        default:
            break;
        }
        if (!ok) {
            *problem = std::string("bad argument for ") + entry.word + ": " + word.text;
            return false;
        }
        args->push_back(std::move(arg));
        ++w;
    }
    // Words beyond the pattern are an error, so a stray extra value is not silently dropped.
    if (w != words.size()) {
        *problem = std::string("too many arguments for ") + entry.word;
        return false;
    }
    return true;
}

// What the patterns cannot say: words from a fixed set and finite numbers for the flight model.
bool check_values(const ScenarioCommand& cmd, std::string* problem) {
    // Indexes into the arguments without size checks because convert_args has already matched them
    // to the pattern: place, for one, has exactly six.
    const std::vector<ScenarioArg>& a = cmd.args;
    // Depends on the order of the command kinds: those from kCmdPlace on are tested, and a kind
    // placed before it is not.
    if (cmd.kind >= kCmdPlace)
        for (const ScenarioArg& x : a)
            if (!x.is_text && !std::isfinite(x.number)) {
                *problem = "the flight model takes finite numbers only";
                return false;
            }
    if (cmd.kind == kCmdPlace && a[5].text != "ground" && a[5].text != "air") {
        *problem = "place ends with ground or air";
        return false;
    }
    // Argument 2 follows the integer and the quoted text of the traffic pattern.
    if (cmd.kind == kCmdTraffic && (a[2].number < -90.0 || a[2].number > 90.0)) {
        *problem = "latitude out of -90..90";
        return false;
    }
    if (cmd.kind == kCmdPlace && (a[0].number < -90.0 || a[0].number > 90.0)) {
        *problem = "latitude out of -90..90";
        return false;
    }
    if ((cmd.kind == kCmdCduKey || cmd.kind == kCmdCduType || cmd.kind == kCmdCduText) &&
        a[0].number != 1.0 && a[0].number != 2.0) {
        *problem = "the CDU is 1 or 2";
        return false;
    }
    // Only whether the lookups succeed matters here; the offset itself is dropped.
    int32_t offset = 0;
    if (cmd.kind == kCmdCduKey && !cdu_key_offset_of(a[1].text, &offset)) {
        *problem = "no CDU key " + a[1].text;
        return false;
    }
    if (cmd.kind == kCmdCduType)
        for (char c : a[1].text)
            if (!cdu_char_offset_of(c, &offset)) {
                *problem = "no CDU key types " + std::string(1, c);
                return false;
            }
    // The pattern leaves the value of fly optional, so the pairing is settled here: "fly bank 20"
    // and "fly off" pass, "fly bank" and "fly off 3" do not.
    if (cmd.kind == kCmdFly) {
        bool off = a[0].text == "off";
        if (!off && a[0].text != "bank" && a[0].text != "pitch" && a[0].text != "rotate") {
            *problem = "fly bank DEG, fly pitch DEG, fly rotate KIAS or fly off";
            return false;
        }
        if (off != (a.size() == 1)) {
            *problem = off ? "fly off takes no value" : "fly " + a[0].text + (a[0].text == "rotate" ? " needs KIAS" : " needs DEG");
            return false;
        }
    }
    return true;
}

// Adds at most one command. Blank lines and lines holding just a comment succeed without adding
// any.
bool parse_line(std::string_view l, int line, std::vector<ScenarioCommand>* out, ParseError* error) {
    std::vector<Word> words;
    std::string problem;
    if (!split_words(l, &words, &problem)) return fail(error, line, problem);
    if (words.empty()) return true;
    if (words[0].quoted || words[0].text != "at") return fail(error, line, "expected: at FRAME COMMAND ARGS...");
    ScenarioCommand cmd{};
    cmd.line = line;
    // The size test comes first, so words[1] and words[2] exist from here on.
    if (words.size() < 3 || words[1].quoted || !parse_int(words[1].text, 0, INT32_MAX, &cmd.frame))
        return fail(error, line, "expected a frame number after 'at'");
    // Index of the command word: 2 in "at 100 pause 1", but 5 in "at 100 when alt_below 500 pause
    // 1".
    size_t at = 2;
    if (!words[2].quoted && words[2].text == "when") {
        const ConditionSpec* condition = words.size() > 3 && !words[3].quoted ? find_condition(words[3].text) : nullptr;
        if (!condition) return fail(error, line, "expected: when CONDITION VALUE COMMAND ARGS...");
        ScenarioArg value{};
        // A NaN would make the comparisons in condition_holds false for good, so the command could
        // never run.
        if (words.size() < 5 || !number_arg(words[4], &value) || !std::isfinite(value.number))
            return fail(error, line, std::string("expected a finite number after ") + condition->word);
        if (words.size() < 6) return fail(error, line, "expected a command after the condition");
        cmd.when = condition->when;
        cmd.when_value = value.number;
        at = 5;
    }
    const CommandSpec* entry = words[at].quoted ? nullptr : find_command(words[at].text);
    if (!entry) return fail(error, line, "unknown command: " + words[at].text);
    cmd.kind = entry->kind;
    if (!convert_args(*entry, words, at + 1, &cmd.args, &problem)) return fail(error, line, problem);
    if (!check_values(cmd, &problem)) return fail(error, line, problem);
    // Reached only when all checks have passed, so the list holds no half-read command.
    out->push_back(std::move(cmd));
    return true;
}

}  // namespace

bool parse_scenario(const std::string& text, std::vector<ScenarioCommand>* out, ParseError* error) {
    out->clear();
    int line = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view l = std::string_view(text).substr(pos, end - pos);
        pos = end + 1;
        // The number goes up for blank and comment lines too, which keeps it in step with the
        // file.
        if (!parse_line(l, ++line, out, error)) return false;
    }
    // The sort must be stable: commands for the same frame keep their file order, so frames 5, 3,
    // 5 come out as the 3 followed by the two 5s as written.
    std::stable_sort(out->begin(), out->end(),
                     [](const ScenarioCommand& a, const ScenarioCommand& b) { return a.frame < b.frame; });
    return true;
}

bool load_scenario(const char* path, std::vector<ScenarioCommand>* out, ParseError* error) {
    std::string text;
    if (!read_text_file(path, &text)) {
        error->line = 0;
        error->message = std::string("cannot read ") + path;
        return false;
    }
    return parse_scenario(text, out, error);
}

}  // namespace host
