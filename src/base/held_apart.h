// Storage kept beside the module's records rather than among them: made when the library loads, freed once
// at exit. A copy of the records' bytes put back (the fuzz replay does so between inputs) leaves it alone,
// where a function-local static would lose its guard, be built again and have its destructor registered once
// more, so that the process frees it twice at exit.
#pragma once

// What the load values (load_values.h) leave alone: the store is not one of the records they give back.
struct HeldApartTag {};

template <typename T>
class HeldApart : public HeldApartTag {
public:
    HeldApart() : value_(new T()) {}
    ~HeldApart() { delete value_; }
    HeldApart(const HeldApart&) = delete;
    HeldApart& operator=(const HeldApart&) = delete;
    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* const value_;
};
