// The option files: the add-on's styles file and each livery's MyConfig file.
#pragma once

#include "state/options.h"

// Every option to its default.
void set_option_defaults();
// The manager program's options replace the module's, all but MuteOnLostFocus, which stays the module's own.
void options_take(const Options& incoming);
// The add-on's option file into g_options.
void load_styles_ini();
// A livery's option file into g_options ("-1" keeps the current value) and back.
void load_myconfig(const char* path);
void save_myconfig(const char* path);
