// The files the module could not use and the messages it showed the pilot, as the log and the summary tell
// them: each file with its path relative to the Documents or the simulator folder.
#pragma once
#include <cstdio>
#include <string>

namespace host {

// The two folders the paths are told relative to (absolute, or relative to the working directory).
void set_report_folders(const std::string& documents, const std::string& sim_dir);
// "<Documents>/..." or "<simulator>/..."; a path outside both unchanged.
std::string report_path(const std::string& native_path);
// Logs the file reports and pilot messages made since the last call.
void log_new_reports();
// The summary's lines: the count, then one line a file.
void print_file_reports(FILE* f);

}  // namespace host
