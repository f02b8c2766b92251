// The whole navigation database at start-up: every table's Permanent file, then its Supplemental file.
#pragma once

// The navigation database idents shown by the CDU's ident page (at most 24 characters each).
extern char g_cdu_database_ident[25];
extern char g_cdu_op_program[25];
extern char g_cdu_co_data[25];
extern char g_cdu_supp_data[25];

// How the tables load: each on a thread of its own where the machine has more than one core, or always one
// after the other, or always on threads. The tables and the reports are the same either way.
enum class NavLoadThreads { kByMachine, kSequential, kParallel };
// Every table's Permanent file, then its Supplemental file; false when one of the five the FMC needs could not
// be read.
bool load_navigation_tables(NavLoadThreads threads);

// False when a table the FMC cannot do without (fixes, runways, airports, navaids, airways) could not be read;
// the idents are read only from a whole database.
bool load_navigation_database();
