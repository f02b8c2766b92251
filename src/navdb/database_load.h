// The whole navigation database at start-up: every table's Permanent file, then its Supplemental file.
#pragma once

// The navigation database idents shown by the CDU's ident page (at most 24 characters each).
extern char g_cdu_database_ident[25];
extern char g_cdu_op_program[25];
extern char g_cdu_co_data[25];
extern char g_cdu_supp_data[25];

// False when a table the FMC cannot do without (fixes, runways, airports, navaids, airways) could not be read;
// the idents are read only from a whole database.
bool load_navigation_database();
