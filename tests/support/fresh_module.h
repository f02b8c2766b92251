// The module's records that differed from their kept load values when the test program started, before any
// test ran: a unit's initialisation that wrote another unit's record after that unit kept it.
#pragma once
#include <string>
#include <vector>

const std::vector<std::string>& records_changed_before_the_first_test();
