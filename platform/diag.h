// What a module tells the simulator's side for its summary and log: named counters, the files it could not
// use, and the messages it shows the pilot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

void publish_counter(const char* name, int64_t value);
int64_t read_counter(const char* name, int64_t fallback);

// A file the module could not open, or opened and rejected by its reader's rule. Paths are taken as the
// module wrote them (Windows form) and kept as this file system names them; a path is kept once, with the
// first reason given for it.
struct FileReport {
    std::string path;
    std::string why;
};
void report_bad_file(const char* path, const char* why);
// Every report so far, in the order first made.
std::vector<FileReport> file_reports();
// While `into` is set, this thread's file reports are kept there in order instead of made; null makes them at
// once again. Work spread over threads holds its reports and makes them in its own order afterwards, so that
// the list reads the same however the threads ran.
void hold_file_reports(std::vector<FileReport>* into);
void make_file_reports(const std::vector<FileReport>& held);

// A message shown to the pilot outside a message box (a CDU scratchpad message), such as "CDU1".
void report_pilot_message(const char* where, const char* text);
std::vector<std::string> pilot_messages();   // "WHERE: TEXT", in order

// Forgets every counter, file report and pilot message, as a new process starts.
void diag_reset();

}  // namespace plat
