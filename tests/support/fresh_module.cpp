// Every test starts from the module's whole default state, whatever ran before it in this process: a test
// program runs as one process, in any order.
#include "support/fresh_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/load_values.h"
#include "frame/shutdown.h"
#include "platform/win.h"

extern char** environ;

namespace {

std::vector<std::string> g_changed_at_start;
// The module's own environment variables (the Documents and application-data folders, the shared memory
// prefix) as the program started; a test that points one elsewhere leaves it so for the next.
std::map<std::string, std::string> g_jexa_environment;

std::map<std::string, std::string> jexa_environment() {
    std::map<std::string, std::string> out;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        size_t eq = entry.find('=');
        if (entry.rfind("JEXA_", 0) == 0 && eq != std::string::npos) out[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return out;
}

void restore_jexa_environment() {
    for (const auto& [name, value] : jexa_environment())
        if (!g_jexa_environment.count(name)) unsetenv(name.c_str());
    for (const auto& [name, value] : g_jexa_environment) setenv(name.c_str(), value.c_str(), 1);
}

class FreshModule : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        g_changed_at_start = load_values::changed_records();
        g_jexa_environment = jexa_environment();
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        module_reset();
        restore_jexa_environment();
        plat::process_reset();
    }
};

const bool g_fresh_module_listening =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshModule), true);

}  // namespace

const std::vector<std::string>& records_changed_before_the_first_test() { return g_changed_at_start; }
