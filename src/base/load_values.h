// Every record of the module can go back to the value it held when the library was loaded. Each unit that
// defines records names them once, after their definitions, with LOAD_VALUES(...): the values are kept as the
// static initialisation left them, and load_values_restore() puts every record of every unit back, so a new
// flight (or a new test case) starts from the module's whole default state, not from what the last one left.
// A unit whose records own something the plain values cannot give back (heap lists, open handles) names its
// own release with LOAD_VALUES_RELEASE(fn); the releases run first, then the values.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <string>
#include <type_traits>
#include <vector>

#include "base/held_apart.h"

namespace load_values {

class Entry {
public:
    Entry();
    virtual ~Entry() = default;
    virtual void restore() = 0;
    // Whether the record still holds its kept value; records of types without a byte image answer true.
    virtual bool unchanged() const = 0;
    Entry* next = nullptr;
    const char* names = "";   // the unit's list as written, and this record's place in it
    int place = 0;
};

// Records whose load value is all zero bytes keep no copy: only the pages written since are cleared again.
void clear_written_pages(void* record, size_t size);
bool all_zero(const void* record, size_t size);
void add_release(void (*release)());

template <typename T>
struct is_atomic : std::false_type {};
template <typename T>
struct is_atomic<std::atomic<T>> : std::true_type {};

// Locks guard records and threads run on them: neither holds a value of its own (the module joins its threads
// before the values go back). An object with no member is there for its construction and destruction alone.
template <typename T>
inline constexpr bool holds_no_value_v = std::is_empty_v<T> || std::is_same_v<T, std::thread> ||
    std::is_same_v<T, std::mutex> || std::is_same_v<T, std::recursive_mutex> ||
    std::is_same_v<T, std::shared_mutex> || std::is_same_v<T, std::condition_variable> ||
    std::is_same_v<T, std::condition_variable_any> || std::is_same_v<T, std::once_flag> ||
    std::is_base_of_v<HeldApartTag, T>;

template <typename T>
void assign(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (size_t i = 0; i < std::extent_v<T>; ++i) assign(to[i], from[i]);
    } else if constexpr (is_atomic<T>::value) {
        to.store(from.load());
    } else {
        to = from;
    }
}

template <typename T>
class Record final : public Entry {
public:
    explicit Record(T& record) : record_(record) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (!all_zero(&record_, sizeof(T))) {
                bytes_ = std::make_unique<unsigned char[]>(sizeof(T));
                std::memcpy(bytes_.get(), &record_, sizeof(T));
            }
        } else if constexpr (std::is_array_v<T>) {
            kept_ = std::make_unique<Box>();
            assign(kept_->value, record_);
        } else {
            kept_ = std::make_unique<Box>(Box{record_});
        }
    }
    bool unchanged() const override {
        if constexpr (std::is_trivially_copyable_v<T>) {
            return bytes_ ? std::memcmp(bytes_.get(), &record_, sizeof(T)) == 0 : all_zero(&record_, sizeof(T));
        } else {
            return true;
        }
    }
    void restore() override {
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (bytes_)
                std::memcpy(static_cast<void*>(&record_), bytes_.get(), sizeof(T));
            else
                clear_written_pages(&record_, sizeof(T));
        } else {
            assign(record_, kept_->value);
        }
    }

private:
    struct Box {
        T value{};
    };
    T& record_;
    std::unique_ptr<unsigned char[]> bytes_;
    std::unique_ptr<Box> kept_;
};

template <typename T>
void keep(T& record, const char* names, int place) {
    if constexpr (std::is_const_v<T> || holds_no_value_v<std::remove_all_extents_t<T>>) {
        return;
    } else {
        Entry* e = new Record<T>(record);   // lives as long as the library
        e->names = names;
        e->place = place;
    }
}

struct Keeper {
    template <typename... T>
    explicit Keeper(const char* names, T&... records) {
        int place = 0;
        (keep(records, names, place++), ...);
    }
};

// The records whose bytes differ from their kept values, by name. Right after the library's load it names the
// records that a unit's initialisation wrote after their own unit kept them, which the reset would undo.
std::vector<std::string> changed_records();
struct ReleaseKeeper {
    explicit ReleaseKeeper(void (*release)()) { add_release(release); }
};

}  // namespace load_values

// Puts every record of the module back to its load value: the releases first, then the values. The caller has
// stopped the module's threads.
void load_values_restore();

#define LOAD_VALUES_CAT2(a, b) a##b
#define LOAD_VALUES_CAT(a, b) LOAD_VALUES_CAT2(a, b)
#define LOAD_VALUES(...)                                                                                     \
    namespace {                                                                                              \
    const ::load_values::Keeper LOAD_VALUES_CAT(load_values_keeper_, __COUNTER__){#__VA_ARGS__, __VA_ARGS__};                 \
    }
#define LOAD_VALUES_RELEASE(fn)                                                                              \
    namespace {                                                                                              \
    const ::load_values::ReleaseKeeper LOAD_VALUES_CAT(load_values_release_, __COUNTER__){fn};                  \
    }
