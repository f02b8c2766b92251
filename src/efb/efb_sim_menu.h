// SIM MENU's immediate click actions (efb_click_sim_menu, declared with the other click groups).
#pragma once
#include <cstdint>
#include <random>

// RANDOM FAILURE's generator, seeded with the time on each press.
extern std::minstd_rand g_efb_failure_random;
