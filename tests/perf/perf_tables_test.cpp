#include <gtest/gtest.h>

#include "support/generated_source.h"

namespace {

// The generator checks each family's shape rules and writes nothing when one fails, so a current source is
// also one whose tables keep them.
TEST(PerfTables, GeneratedSourceIsCurrent) {
    expect_generated_source_current("gen_perf_tables.py", "src/perf/perf_tables.cpp");
}

}  // namespace
