// Procedure files (INI documents per airport and kind, Permanent then Supplemental) read into the procedure
// lists, on a short-lived loading thread per request or directly by the state loader.
#pragma once
#include <cstdint>

#include "navdb/procedures.h"

// Request codes: 1 route 2, 2 route 1, 3 both, 4 / 6 SIDs of the DEP airport looked up on CDU 1 / CDU 2,
// 5 / 7 arrivals and approaches of the ARR airport looked up on CDU 1 / CDU 2.
enum ProcedureRequest : int32_t { kRequestRoute2 = 1, kRequestRoute1 = 2, kRequestBoth = 3, kRequestDep1 = 4,
                                  kRequestArr1 = 5, kRequestDep2 = 6, kRequestArr2 = 7 };

// Reads both folders' files of that kind for that airport, builds the legs and publishes the list.
void procedure_file_read(int32_t kind, const char* airport);
// One loading request, synchronously (what the loading thread runs), then the load-end call with serial 0.
void procedure_load_request(int32_t code);
// Starts a loading thread for the request; the code goes to the thread by value. When every loading thread
// is busy the request waits for the next one to finish its work. Returns the request's serial (from 1, rising).
uint32_t procedure_request(int32_t code);
// Called at the end of every load, on the thread that loaded, with g_state_mutex held: the request code and
// its serial (0 for a synchronous load). The readers of the lists above this layer register it; null: none.
using ProcedureLoadEnd = void (*)(int32_t code, uint32_t serial);
void procedure_set_load_end(ProcedureLoadEnd hook);
// Waits for every loading thread (before shutdown releases what they use). The caller must not hold
// g_state_mutex: a loading thread takes it to publish its lists.
void procedure_loaders_join();

// The parts of a leg read from text, exposed for their own checks.
void procedure_parse_altitude(const char* text, AltitudeConstraint* type, int32_t* upper, int32_t* lower);
void procedure_parse_speed(const char* text, ProcedureLeg* leg);
