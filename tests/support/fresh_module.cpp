// Every test starts from the module's whole default state, whatever ran before it in this process: a test
// program runs as one process, in any order.
#include "support/fresh_module.h"

#include <gtest/gtest.h>

#include "base/load_values.h"
#include "frame/shutdown.h"
#include "platform/win.h"

namespace {

std::vector<std::string> g_changed_at_start;

class FreshModule : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { g_changed_at_start = load_values::changed_records(); }
    void OnTestStart(const ::testing::TestInfo&) override {
        module_reset();
        plat::process_reset();
    }
};

const bool g_fresh_module_listening =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshModule), true);

}  // namespace

const std::vector<std::string>& records_changed_before_the_first_test() { return g_changed_at_start; }
