// The airports' chart lists: the chart client's announcement of an airport (its Data.ini read into every chart
// airport slot of both units that asked for it), the lists in byte order of index number, and the records'
// pictures, decoded at their first draw. Every change of a list happens under the state lock, which the
// renderer holds while it draws; freeing a list clears the unit's pointers into it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"

struct ChartRecord;
struct EfbUnit;

// The announcement's payload as the chart client sends it (little-endian, 24 bytes).
enum ChartAnnounceMode : uint32_t { kAnnounceAll = 0, kAnnounceOne = 1 };
constexpr size_t kChartPayloadSize = 24;
// Chart categories; kChartCategoryAll is the lists' filter for every category.
enum ChartCategory : int32_t {
    kChartAirport = 0, kChartDeparture, kChartArrival, kChartApproach, kChartAirspace, kChartCategoryAll,
};

// Reads one announcement (the copy-data payload and its size); the caller holds the state lock.
void chart_announcement(const void* payload, size_t size);

// Adds the chart to the list, or updates the record of its index number (its paths, and its pictures'
// availability); false when a new record could not be made.
bool chart_list_add(ChartRecord*& head, const ChartRecord& chart);
// Frees the slot's list with its pictures; the unit's view and clip pointers into it are cleared.
void chart_list_free(EfbUnit& unit, int32_t slot);
// Copies the chart's fields and paths, not its links; dst's pictures are its own (decoded at their draw).
void chart_record_load_images(ChartRecord* dst, const ChartRecord* src);

// The record's picture of the mode, decoded now if its file was there; null while missing (a file that decodes
// to no picture, or to one of no width or height, counts as missing). On the render thread, under the lock.
plat::gfx::Image chart_record_picture(ChartRecord* record, bool night);

// The category of an index's text, as written (anything else is an airport chart).
int32_t chart_category_of(const char* text);
// The airport's chart index under the add-on folder; false when the path does not fit.
constexpr size_t kChartIndexPathSize = 1088;
bool chart_index_path(char (&out)[kChartIndexPathSize], const char* ident);
// A plain ident: 3 to 7 ASCII letters or digits.
bool chart_ident_ok(const char* ident);
