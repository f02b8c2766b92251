/*
 * Tells whether a command repeats while its key is held, by searching a fixed table of id ranges.
 */
#include "gauges/key_assignments.h"

#include <cstring>
#include "controls/bus/command_bus.h"

namespace {
struct IdRange {
    int32_t first, last;
};
// Both ends belong to the range, so {119, 122} covers four ids, and a single id has first equal to
// last. 1196 and 1268 are the CLR keys of the two CDUs, 72 apart.
constexpr IdRange kRepeatingIds[] = {
    {119, 122}, {124, 125}, {207, 208}, {210, 211}, {213, 214}, {218, 219}, {221, 222}, {224, 225},
    {227, 228}, {283, 286}, {298, 301}, {313, 316}, {685, 685}, {741, 742}, {744, 745}, {781, 781},
    {808, 808}, {829, 834}, {858, 859}, {866, 867}, {893, 894}, {901, 902}, {929, 930}, {932, 933},
    {935, 936}, {938, 939}, {941, 942}, {944, 945}, {947, 948}, {950, 951}, {953, 954}, {956, 957},
    {959, 960}, {982, 985}, {1047, 1074}, {1149, 1150}, {1196, 1196}, {1221, 1222}, {1268, 1268},
    {1382, 1383}, {1399, 1399},
};
}  // namespace

bool key_command_repeats(int32_t id) {
    for (const IdRange& r : kRepeatingIds)
        if (id >= r.first && id <= r.last) return true;
    return false;
}
