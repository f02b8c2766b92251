// The last answer of a pure law of one value, kept per thread, for laws that one computation asks again and
// again with the same value (a prediction step's altitude and pressure). NaN is never kept.
#pragma once

#include <limits>

template <double (*Law)(double)>
double last_answer(double x) {
    thread_local double last_in = std::numeric_limits<double>::quiet_NaN(), last_out = 0.0;
    if (!(x == last_in)) {
        last_out = Law(x);
        last_in = x;
    }
    return last_out;
}
