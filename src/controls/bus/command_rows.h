// A panel's commands as rows: an id or a block of ids, the handler, its fixed argument and the forms in which
// the command's values reach it. run_command_rows runs the row holding the id (rows_in_order keeps each id
// in one row); an id in no row does nothing, as the bus's ids without an action.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "controls/bus/command_bus.h"
#include "controls/bus/command_values.h"

// One received command, its doubles converted once for every form.
struct CommandInput {
    int32_t id;
    double play_field;
    uint8_t play;   // command_play_flag
    int32_t v;      // command_int(value)
    double value;
    double value2;
};

struct CommandRow;
using CommandCall = void (*)(const CommandRow& row, const CommandInput& in);

struct CommandRow {
    int32_t first, last;
    CommandCall call;
    int32_t arg;    // the handler's fixed argument; in a block, the first id's (Index counts on from it)
    int32_t step;   // a block's id spacing, for controls whose ids interleave with others'

    constexpr CommandRow(int32_t id, CommandCall c, int32_t a = 0) : CommandRow(id, id, c, a) {}
    constexpr CommandRow(int32_t f, int32_t l, CommandCall c, int32_t a = 0, int32_t s = 1)
        : first(f), last(l), call(c), arg(a), step(s) {}

    constexpr bool holds(int32_t id) const { return id >= first && id <= last && (id - first) % step == 0; }
};

// A block of every step-th id from first to last.
constexpr CommandRow every(int32_t step, int32_t first, int32_t last, CommandCall c, int32_t a = 0) {
    return CommandRow(first, last, c, a, step);
}

// Rows in rising order of their first ids, each id held by at most one row, so that no row hides another. (A
// row's handler is not looked at here: with AddressSanitizer a function's address is no constant to compare.)
template <std::size_t N>
consteval bool rows_in_order(const CommandRow (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const CommandRow& r = rows[i];
        if (r.last < r.first || r.step < 1 || (r.last - r.first) % r.step != 0) return false;
        if (i > 0 && r.first < rows[i - 1].first) return false;
        for (std::size_t j = 0; j < i; ++j)
            for (int32_t id = r.first; id <= r.last; id += r.step)
                if (rows[j].holds(id)) return false;
    }
    return true;
}

void run_command_rows(std::span<const CommandRow> rows, int32_t id, double play, double value, double value2);

// The argument forms a row passes, in the handler's order.
namespace cmd {

struct Play {};       // the play flag
struct PlayField {};  // the play field as received
struct Int {};        // the value as an integer
struct On {};         // the value's wanted state (command_wants_on)
struct Position {};   // a guarded switch's set position (command_position)
struct Value {};      // the value as received
struct Value2 {};     // the second value as received
struct Int2 {};       // the second value as an integer
struct On2 {};        // the second value's wanted state
struct Arg {};        // the row's fixed argument
struct Index {};      // the row's argument counted on by the id's place in its block
template <int32_t N>
struct Const {};      // a further fixed argument

inline uint8_t take(Play, const CommandRow&, const CommandInput& in) { return in.play; }
inline double take(PlayField, const CommandRow&, const CommandInput& in) { return in.play_field; }
inline int32_t take(Int, const CommandRow&, const CommandInput& in) { return in.v; }
inline bool take(On, const CommandRow&, const CommandInput& in) { return command_wants_on(in.value); }
inline int32_t take(Position, const CommandRow&, const CommandInput& in) { return command_position(in.value); }
inline double take(Value, const CommandRow&, const CommandInput& in) { return in.value; }
inline double take(Value2, const CommandRow&, const CommandInput& in) { return in.value2; }
inline int32_t take(Int2, const CommandRow&, const CommandInput& in) { return command_int(in.value2); }
inline int32_t take(Arg, const CommandRow& row, const CommandInput&) { return row.arg; }
inline int32_t take(Index, const CommandRow& row, const CommandInput& in) {
    return row.arg + (in.id - row.first) / row.step;
}
inline bool take(On2, const CommandRow&, const CommandInput& in) { return command_wants_on(in.value2); }
template <int32_t N>
int32_t take(Const<N>, const CommandRow&, const CommandInput&) { return N; }

template <auto F, class... A>
void pass(const CommandRow& row, const CommandInput& in) {
    F(take(A{}, row, in)...);
}

// A two-way switch set through its toggle: a set value of 0 or 1 that differs from the state flips it. The
// forms after the toggle are its arguments.
template <auto& State, auto Toggle, class... A>
void set_by_toggle(const CommandRow& row, const CommandInput& in) {
    if (static_cast<uint32_t>(in.v) <= 1 && in.v != State) Toggle(take(A{}, row, in)...);
}
// The same for one of an array of switches, the row's Index naming it to the toggle (play, index).
template <auto& States, auto Toggle>
void set_by_toggle_at(const CommandRow& row, const CommandInput& in) {
    const int32_t i = take(Index{}, row, in);
    if (static_cast<uint32_t>(in.v) <= 1 && in.v != States[i]) Toggle(in.play, i);
}
// A two-way switch set through its toggle to the value's wanted state (command_wants_on).
template <auto& State, auto Toggle, class... A>
void set_on_by_toggle(const CommandRow& row, const CommandInput& in) {
    if (command_wants_on(in.value) != (State != 0)) Toggle(take(A{}, row, in)...);
}

}  // namespace cmd
