// The chart client's announcement and the airport's chart index: a payload of any size and bytes, announced
// against a Data.ini of any text (the input's first byte is the payload's size, the payload follows, the index
// is the rest), then the index announced once more whole. Every asking slot's list stays in strictly ascending
// byte order of index number with its links both ways, and no record carries a picture path out of its folder.
#include <cstring>
#include <string>

#include "efb/apps/charts/chart_index.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "sim/module_context.h"

namespace {

constexpr const char* kIdent = "KSEA";

struct Payload {
    uint32_t mode;
    char16_t icao[8];
    int32_t index;
};

void check_list(const ChartRecord* head) {
    const ChartRecord* previous = nullptr;
    for (const ChartRecord* c = head; c; previous = c, c = c->next) {
        FUZZ_CHECK(c->previous == previous);
        FUZZ_CHECK(std::memchr(c->index_number, 0, sizeof c->index_number) != nullptr);
        FUZZ_CHECK(c->index_number[0] != '\0');
        if (previous) FUZZ_CHECK(std::strcmp(previous->index_number, c->index_number) < 0);
        for (const char* path : {c->day_path, c->night_path}) {
            FUZZ_CHECK(std::memchr(path, 0, sizeof c->day_path) != nullptr);
            FUZZ_CHECK(std::strstr(path, "..") == nullptr);
        }
        FUZZ_CHECK(c->category >= kChartAirport && c->category <= kChartAirspace);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_efb_units), true);
    (void)ready;
    fuzz::restore_module_state();
    if (size < 1) return 0;
    const size_t payload_size = std::min<size_t>(data[0], size - 1);
    const std::string dir = fuzz::scratch_dir();
    std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.c_str());
    const std::string index(reinterpret_cast<const char*>(data + 1 + payload_size), size - 1 - payload_size);
    fuzz::write_file(dir + "/EFB/Airport/" + kIdent + "/Data.ini", reinterpret_cast<const uint8_t*>(index.data()),
                     index.size());
    for (EfbUnit& u : g_efb_units)
        for (int s : {0, 3}) std::snprintf(u.chart_slot_requests[s].icao, 8, "%s", kIdent);
    chart_announcement(data + 1, payload_size);
    Payload whole{kAnnounceAll, {u'K', u'S', u'E', u'A'}, -1};
    chart_announcement(&whole, sizeof whole);
    for (EfbUnit& u : g_efb_units) {
        for (int s = 0; s < kEfbChartSlots; ++s) check_list(u.chart_lists[s]);
        for (int s = 0; s < kEfbChartSlots; ++s) chart_list_free(u, s);
    }
    return 0;
}
