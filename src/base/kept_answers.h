// Answers of pure forms kept by the exact bits of what they were asked: for the hot paths that ask the same
// again and again. Each answer given back is the one its form found.
#pragma once
#include <bit>
#include <cstdint>

inline uint64_t bits_of(double x) { return std::bit_cast<uint64_t>(x); }
// The same value to the bit: a signed zero or a NaN is told apart.
inline bool same_bits(double a, double b) { return bits_of(a) == bits_of(b); }

// Answers by the bits of N doubles, two entries to a set: a new answer takes the place of the older. Each
// entry is of a generation, 0 empty: a keeper that starts a new generation forgets every older answer at
// once, one that never does passes the same generation throughout.
template <int N, class V, int SetBits>
struct KeptAnswers {
    struct Entry {
        uint64_t key[N];
        uint64_t generation;
        V value;
    };
    Entry entries[2 << SetBits];

    // The two entries the key's answer may be in.
    Entry* set(const uint64_t (&k)[N]) {
        constexpr uint64_t kMix[4] = {0x1E3779B1, 0x05EBCA77, 0x42B2AE3D, 0x27D4EB2F};   // each one instruction
        uint64_t h = k[0] * kMix[0];
        for (int i = 1; i < N; ++i) h += k[i] * kMix[i % 4];
        return &entries[2 * (h >> (64 - SetBits))];
    }
    static bool holds(const Entry& e, uint64_t generation, const uint64_t (&k)[N]) {
        uint64_t differ = e.generation ^ generation;
        for (int i = 0; i < N; ++i) differ |= e.key[i] ^ k[i];
        return differ == 0;
    }
    // The entry holding the key's answer of this generation, or null.
    static Entry* find(Entry* set, uint64_t generation, const uint64_t (&k)[N]) {
        if (holds(set[0], generation, k)) return &set[0];
        if (holds(set[1], generation, k)) return &set[1];
        return nullptr;
    }
    // The entry for a new answer of the key, its value left to the caller: the newer of the set stays.
    static Entry& room(Entry* set, uint64_t generation, const uint64_t (&k)[N]) {
        if (set[0].generation == generation) set[1] = set[0];
        for (int i = 0; i < N; ++i) set[0].key[i] = k[i];
        set[0].generation = generation;
        return set[0];
    }
};
