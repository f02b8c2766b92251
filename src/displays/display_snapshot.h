// How a renderer takes its inputs: under the state lock it copies every record its picture reads into its own
// input struct, and the drawing that follows, outside the lock, reads only that copy. The simulator's update
// then waits for a copy of a few kilobytes instead of a whole picture.
//
// A renderer lists its records once, one X(record) a line in a list file, and gets the struct's members (each
// named and typed as its record) and the copy from it by including the list with X defined as
// DISPLAY_SNAPSHOT_MEMBER in the struct and as DISPLAY_SNAPSHOT_COPY in the take (whose copy is named s). One
// record a line keeps each read at its own place, where the writers' check looks for it.
// Records that hold pointers into live storage (lists, token texts) are not copied this way: the renderer
// copies the values it needs of them by hand.
#pragma once
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "displays/display_unit.h"
#include "sim/sim_mirror.h"

template <class T>
struct DisplaySnapshotValue {
    using type = T;
};
// An atomic record is kept as its value.
template <class T>
struct DisplaySnapshotValue<std::atomic<T>> {
    using type = T;
};
template <class T, std::size_t N>
struct DisplaySnapshotValue<T[N]> {
    using type = typename DisplaySnapshotValue<T>::type[N];
};

// A unit's record: the units drawn beside each other change their own flags outside the state lock, atomically,
// so a copy of every unit's record reads it a byte at a time with atomic loads. A flag changing meanwhile may
// come out torn; a picture reads only its own unit's, which nothing else changes while it draws.
inline void display_snapshot_copy(DisplayUnit& to, const DisplayUnit& from) {
    auto* out = reinterpret_cast<unsigned char*>(&to);
    auto* in = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(&from));
    for (std::size_t i = 0; i < sizeof(DisplayUnit); ++i)
        out[i] = std::atomic_ref<unsigned char>(in[i]).load(std::memory_order_relaxed);
}

template <class To, class From>
void display_snapshot_copy(To& to, const From& from) {
    if constexpr (std::is_array_v<From>) {
        for (std::size_t i = 0; i < std::extent_v<From>; ++i) display_snapshot_copy(to[i], from[i]);
    } else {
        static_assert(std::is_trivially_copyable_v<To>, "a snapshot keeps values, not owners of live storage");
        to = from;
    }
}

#define DISPLAY_SNAPSHOT_MEMBER(record) \
    typename DisplaySnapshotValue<std::remove_cvref_t<decltype(::record)>>::type record;
#define DISPLAY_SNAPSHOT_COPY(record) display_snapshot_copy(s.record, ::record);

// The mirror's numeric token values, read as tok() reads the live records.
struct TokenSnapshot {
    double value[kTokenRefreshCount];
    double elec_master_2;

    void take();
    double tok(int32_t token) const;
};
