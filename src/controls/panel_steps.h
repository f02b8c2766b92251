// What the steps below the controls run of the cockpit's panels, each at its place in the frame: the panels'
// own timers (spring returns, guards, press and test lamps), and the few panel actions a system takes as the
// crew would (the generators' connection at start-up, the displays' automatic transfer, the EFIS's automatic
// TERR and WXR). These are the only controls functions a lower layer calls; everything else it reads of a
// panel is in the panel's records-only header.
#pragma once
#include <cstdint>

#include "controls/mcp/mcp_buttons_records.h"

struct PushButton;
// The panels' timers.

// display controls
void chrono_button_step(int32_t side);
void flight_recorder_guard_step();
// The NAV radio step's share: the display select and engine display panels' release timers; later in the
// step each clock's CHR button and, last, the flight recorder guard.
void display_controls_step();

// electrical panel
// The electrical step's share: the generator and ground power spring returns, the battery, bus transfer,
// standby power and drive disconnect guards, the maintenance button and the fourteen light tests.
void electrical_panel_timers_step();

// efis panel
// The navigation radio step's share: MINS knob counter, range-change timers (restarting the inboard
// unit's layers at their end) and the EFIS buttons' release timers.
void efis_panel_timers();

// mcp panel
// The autoflight step's share, at the head of its MCP timers: the knobs' acceleration counters run down.
void mcp_knob_accel_step();
// The autoflight step's share, after its own MCP countdowns: the buttons' and switches' press lamps released,
// each with its release click.
void mcp_button_release_step();
// The flight directors' share: each lit button shows the level the modes in force give it (0 off, else its
// brightness), a held button keeping its press mark.
void mcp_button_lights_show(const uint8_t (&levels)[kMcpLitButtonCount]);

// mcp engage
// The annunciator step's share: the test's light countdown, test switches back to centre, reset lights
// released.
void alert_annunciator_timers();
// The speed brake step's share: the stabilizer out-of-trim light test's release.
void stab_trim_light_test_timer();

// acp panel
// The communications step's share: push-to-talk return, SAT, ATTEND and GRD CALL timers.
void acp_panel_step();

// adf panel
// The ADF panel step's share: the TEST buttons and test timers.
void adf_panel_step();

// nav panel
// The NAV panel step's share: the keys' release timers with their release click.
void nav_panel_step();

// rtp panel
// The communications step's share for these panels: button timers, the OFF hold counters and the knob
// acceleration.
void rtp_panel_step();

// transponder panel
// The transponder step's share: the keys' release timers with their release clicks.
void transponder_panel_step();
// The transponder step's counts of the TEST timers, each held at -1 while its unit has no power: the
// transponders' before the keys, TCAS's after them, telling whether its test ended in this update.
void xpdr_test_timers_step();
bool tcas_test_timer_step();

// air systems panel
// The owning steps' shares: air conditioning (TEST, TRIP RESET, outflow valve switch, lights 0..13),
// pressurisation (ALT HORN CUTOUT, knob acceleration, the high altitude landing state) and equipment cooling
// (lights 14..16).
void air_conditioning_panel_step();
void equipment_cooling_panel_step();
void pressurisation_panel_step();

// anti ice panel
// The ice-and-rain step's share: the TEST spring, TAT TEST and the light timers.
void ice_rain_panel_step();

// engine apu panel
void apu_panel_timers_step();            // APU lights, START spring
void engine_start_panel_timers_step();   // GRD hold timers
void engine_state_panel_timers_step();   // FUEL FLOW
// The owning steps' counts of this panel's timers.
void engine_thrust_panel_timers_step();  // EEC guards, engine and reverser lights, manual holds

// fire panel
void fire_panel_timers_step();       // test switch returns, bell cut-out, handle overrides, panel lights
void fire_protection_timers_step();  // cargo test, cargo discharge guard, cargo lights

// flight control panel
void flaps_panel_timers_step();            // LE DEVICES TEST, AUTO SLAT FAIL light
// The owning steps' counts of this panel's timers.
void flight_controls_panel_timers_step();  // guards, ALTERNATE FLAPS return, the step's lights
void speedbrake_panel_timers_step();       // the three speed brake lights

// fuel panel
void fuel_system_panel_timers_step();  // crossfeed transit, the thirteen lights
void fuel_tanks_panel_timers_step();   // refuel valve switches, test switch return, valve position lights

// hydraulics gear panel
void gear_warning_cutout_timer_step();   // the alerts step's count of the cutout button
void autobrake_panel_timers_step();      // AUTO BRAKE DISARM and ANTISKID INOP lights
void parking_brake_panel_timers_step();  // the set window and the light test
void gear_panel_timers_step();           // LOCK OVERRIDE, nose steering guard, gear lights
// The owning steps' counts of this panel's timers.
void hydraulics_panel_timers_step();     // the six hydraulic lights

// irs panel
// The alert annunciator step's share: the FMC alert reset buttons.
void fmc_alert_reset_step();
// The IRS step's share: keypad and annunciator release timers, the DSPL SEL spring.
void irs_panel_step();

// lights panel
void lights_panel_timers_step();           // NOT ARMED, emergency light guard
// The owning steps' counts of this panel's timers.
void passenger_signs_panel_timers_step();  // LOCK FAIL, AUTO UNLK, ELT light and guard, call buttons
void panel_aural_timers_step();            // PASS OXY ON, passenger oxygen guard, crew masks
// The doors step's count of one door light's press-to-test, before it lights the lamp.
void door_light_timer_step(int32_t light);

// trim levers
void flight_controls_trim_timers_step();  // the control-wheel trim switch returns
void rudder_trim_panel_timers_step();     // rudder and aileron trim returns

// warning panel
// The alerts step's share: lights, recall, test switches, aural warning module test.
void alerts_panel_step();
// The GPWS step's shares, at their places in its update: the BELOW G/S press marks and the inhibit switches'
// covers; the SYS TEST release (true in the update its click countdown has run out, the button then released);
// the GPWS INOP and RUNWAY INOP press-to-test countdowns.
void gpws_panel_timers_step();
bool gpws_test_release_step();
void gpws_inop_lights_timers_step();

// What a system does to a panel.

// control models
// The owner's count: the release click plays at the update in which the timer reaches 0 (none when null).
void momentary_step(PushButton& b, const char* release_click);

// display controls
void ctl_eng_tfr_press(uint8_t play, uint8_t record_press, int32_t value);

// electrical handlers
void ctl_apu_gen_1_set(uint8_t play, int32_t value);
void ctl_apu_gen_2_set(uint8_t play, int32_t value);
void ctl_eng_gen_1_inc(uint8_t play);
void ctl_eng_gen_2_inc(uint8_t play);

// efis panel
// The TERR and WXR maps flipped as their buttons flip them, without a press: switched on, each takes the other
// off and restarts its layer on the unit that shows the side's map.
void efis_terr_toggle(int32_t side);
// Copies one side's EFIS settings to the other with the single-EFIS option.
void single_efis_sync(int32_t side);
void efis_wxr_toggle(int32_t side);
// A windshear alert brings up the weather picture where it is not shown: terrain off and the sweep restarted;
// a caution also marks the sweep's start and runs the radar self-test while the radar is switched off.
void efis_wxr_auto_select(int32_t side, uint8_t caution);
// A new traffic or resolution advisory brings the traffic up on the maps that can show it, unless a side has it.
void efis_tfc_auto_select();
void ctl_efis_wxr_press(uint8_t play, int32_t side, int32_t animate, int32_t release);

// air systems panel
// The FLT ALT window follows the cruise altitude set on the ground (with the automatic landing altitude):
// raised, the pressurisation climbs again.
void flt_alt_cruise_set(int32_t feet);
// The pressurisation's return to the field sets the LAND ALT window to the takeoff field's elevation.
void land_alt_return_set(int32_t feet);

// efis panel
// A dead EFIS panel forgets which minimums it was showing.
void efis_mins_shown_clear(int32_t side);

// rtp panel
// Without ACARS no radio keeps DATA in its standby window.
void rtp_data_standby_clear();

// transponder panel
// The start-up position: 3 in the air, 0 on the ground.
void transponder_startup_mode();

// nav panel
// Throws away a half-typed frequency, as a dead panel or receiver does.
void nav_entry_clear(int32_t side);

// irs panel
// Ends any typing and empties the entry.
void irs_keypad_clear();
// The ENT and CLR keys show the levels the IRS gives them (0 off, else the brightness), a held key keeping its
// press mark.
void isdu_key_lights_show(uint8_t ent, uint8_t clr);
// A dead keypad forgets that ENT refused the entry.
void isdu_entry_refusal_clear();
