#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fresh_module.h"

// A unit's initialisation that wrote a record of another unit after that unit kept its value would see the write
// undone by every reset. This program links the whole module through its frame.
TEST(LoadValuesAtLoad, NoUnitWritesAnotherUnitsRecordWhileTheLibraryLoads) {
    EXPECT_EQ(records_changed_before_the_first_test(), std::vector<std::string>{});
}
