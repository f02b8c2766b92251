// Helpers of the navigation database tests: temporary data roots, CR LF files, the world database and the
// generated variation grid.
#pragma once
#include <string>

// A fresh folder under /tmp, removed with its contents at destruction.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path;
};

// Writes `lines` joined by CR LF (each line followed by one) under dir/relative, making folders.
void write_crlf(const std::string& dir, const std::string& relative, const std::string& lines);
void write_raw(const std::string& dir, const std::string& relative, const std::string& bytes);
// Points the loaders at a data root.
void set_navdata_root(const std::string& dir);
std::string source_dir();
std::string fixture_dir();
// The shared world database, or "" when it is not on this machine.
std::string world_dir();
// Its Permanent fixes, runways, airports and navaids loaded into the tables, once per process (from a data root
// linking to it); false when it is not on this machine or does not load.
bool load_world_tables();
// Generates the variation grid once per build tree; "" when python is missing.
std::string generated_magdec();
// Makes `dir` the working directory with the grid at the simulator's place inside it.
void enter_simulator_folder(const std::string& dir, const std::string& magdec);
