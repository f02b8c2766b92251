// The panel and scenario parsers belong to jexa-sim, which is not a library: their tests compile them in.
#include "host/input_words.cpp"
#include "host/panel_file.cpp"
#include "host/scenario.cpp"
#include "host/text_util.cpp"
#include "host/companion.cpp"
#include "host/sim_state.cpp"
#include "host/file_reports.cpp"
