// The option files: the add-on's styles file and each livery's MyConfig file.
#pragma once

#include "state/options.h"

// What the loaders hand on to the layers above: the record published to the manager block, the block's last
// published record (false while the block is not mapped), and the request to step the simulation rate back
// to 1. The frame connects them at start-up; unconnected, each does nothing.
struct OptionLinks {
    void (*publish)();
    bool (*published)(Options* out);
    void (*normal_rate)();
};
void options_connect(const OptionLinks& links);

// Every option to its default; the variant word and the padding keep their bytes.
void set_option_defaults();
// The manager program's options replace the module's, all but MuteOnLostFocus, which stays the module's own.
void options_take(const Options& incoming);
// The add-on's option file into g_options: a missing key takes its default.
void load_styles_ini();
// A livery's option file into g_options ("-1", a missing key or an empty value keeps the current value).
void load_myconfig(const char* path);
// The record into a livery's file, key by key, every other line kept; false when a key was not written.
bool save_myconfig(const char* path);
