// Every test starts from the module's whole default state, whatever ran before it in this process: a test
// program runs as one process, in any order.
#include <gtest/gtest.h>

#include "frame/shutdown.h"
#include "platform/win.h"

namespace {

class FreshModule : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        module_reset();
        plat::process_reset();
    }
};

const bool g_fresh_module_listening =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshModule), true);

}  // namespace
