// The two EFB units (index 0 EFB 1, captain; 1 EFB 2, first officer): everything a unit shows and remembers.
// The screen is immediate-mode: the renderers draw page_id's page each frame and leave the button under the
// pointer in hot_button and every button's state in button_state; a click acts on hot_button, and the main
// state machine runs the button's delayed action when its press_count has run down.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/geodesy.h"
#include "base/linked_chain.h"
#include "efb/apps/docs/doc_records.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "navdb/nav_tables.h"
#include "platform/gauge.h"
#include "platform/gfx.h"
#include "sim/sim_state.h"
#include "surveillance/airport_map.h"
#include "systems/refuel.h"

// The logical screen every page is drawn in, whatever the element's pixel size.
constexpr double kEfbScreenWidth = 447.0;
constexpr double kEfbScreenHeight = 591.0;
constexpr int kEfbUnitCount = 2;
constexpr int kEfbButtonCount = 926;
constexpr int kEfbKeyCount = 30;
constexpr int kEfbColourCount = 11;
constexpr int kEfbCameraCount = 3;
constexpr int kEfbApps = 8;                 // app_last_page: entries 1..7 used
constexpr int kEfbDropdowns = 9;
constexpr int kEfbChartSlots = 6;
constexpr int kEfbNearestResults = 10;
constexpr int kEfbSearchResults = 256;
constexpr int kEfbStations = 16;
constexpr int kEfbTanks = 3;
constexpr int kEfbWbColumns = 6;            // column 5 is the arm from aircraft.cfg
// The W&B rows' columns: a station's weight (kg), name, passengers, seats, maximum weight (0 a passenger
// station) and arm; a tank's quantity (kg) in the weight column and its capacity in the maximum's.
enum EfbWbColumn : int32_t { kWbWeight = 0, kWbName, kWbPassengers, kWbSeats, kWbMaxWeight, kWbArm };
constexpr int kEfbEntryFields = 65;
constexpr int kEfbEntryTextSize = 16;       // the longest field holds 15 characters
constexpr int kEfbSearchTextSize = 64;
constexpr int kEfbRefuelRows = 5;
constexpr int kEfbRunwayRows = 64;
constexpr int kEfbPerfRunways = 30;         // the runways an FMC import takes
// Taken-from-FMC marks, by input.
enum EfbPerfMark : int32_t {
    kMarkRunways = 0, kMarkRunway, kMarkCondition, kMarkWind, kMarkOat, kMarkQnh, kMarkRating, kMarkFlaps,
    kMarkWeight, kMarkCg, kEfbTakeoffMarks, kEfbLandingMarks = kEfbTakeoffMarks,
};
constexpr int kEfbListRows = 5;             // rows of a SAVE AND LOAD list page
constexpr int kEfbTocRows = 32;
constexpr int kEfbDocToggles = 4;
constexpr int kEfbPageValues = 5;
enum EfbPageValue : int32_t { kEfbDoorsPage = 3, kEfbDoorsPageCount = 4 };   // the DOORS list's page and count
constexpr size_t kEfbManagerCopySize = kManagerRecordSize;
constexpr int32_t kEfbIdle = -1;            // an idle countdown or no pending button

// Bezel key order, shared by key_pressed and key_anim_count.
enum EfbKey : int32_t {
    kEfbKeyL1 = 0, kEfbKeyR1 = 8, kEfbKeyBrt = 16, kEfbKeyMenu, kEfbKeyBackspace, kEfbKeyPgUp, kEfbKeyPgDn,
    kEfbKeyXfr, kEfbKeyEnter, kEfbKeyPwr, kEfbKeyZoomIn, kEfbKeyZoomOut, kEfbKeyArrowUp, kEfbKeyArrowDn,
    kEfbKeyArrowLeft, kEfbKeyArrowRight,
};

// Page ids of page_id that this framework itself names.
enum EfbPage : int32_t {
    kEfbPageOff = 0, kEfbPageMainMenu = 1, kEfbPageMap = 2, kEfbPageMapSearch = 3, kEfbPagePerfSearch = 6,
    kEfbPageChartSearch = 10, kEfbPageChartList = 11, kEfbPageChartSearch2 = 12, kEfbPageChartView = 13,
    kEfbPageVideo = 43, kEfbPageLast = 54,
};

// Colour slots of colours.
enum EfbColourSlot : int32_t {
    kEfbBackground = 0, kEfbWhite, kEfbLightGrey, kEfbAmber, kEfbCyan, kEfbDarkGrey, kEfbMagenta, kEfbGreen,
    kEfbDarkGreen, kEfbGrey, kEfbPaleGrey,
};

struct EfbColour {
    int32_t r, g, b;
};

// A memory DC with its bitmap selected in; previous is what the selection replaced.
struct EfbSurface {
    plat::gfx::Dc dc;
    plat::gfx::Object bitmap;
    plat::gfx::Object previous;
};

// A terminal chart, doubly linked per chart airport slot; its images are destroyed before it is freed.
struct ChartRecord {
    int32_t number;                 // the %d of "Charts.%d"
    char airport[8];
    int32_t category;               // 0 airport, 1 departure, 2 arrival, 3 approach, 4 airspace
    uint8_t in_clip;
    uint8_t clip_mark;
    plat::gfx::Image day_image;
    plat::gfx::Image night_image;
    double pan_x, pan_y;
    double fit_zoom, zoom;          // below 0 until fitted
    ChartRecord* next;
    ChartRecord* previous;
    // From the airport's chart index. The pictures are decoded at their first draw, on the render thread.
    char index_number[16];          // the list's sort key, in byte order
    char title[256];
    char day_path[1024];
    char night_path[1024];
    uint8_t day_file, night_file;   // the picture's file was there at the last announcement
};

// A document of the library, singly linked; it owns its bookmark list.
struct EfbDocument {
    char name[128];
    int32_t pages;
    int32_t library_row;            // row numbers the renderers give the list nodes of the shown page
    int32_t scope_row;
    uint8_t search_mark[2];
    EfbDocument* next;
    char prefix[128];               // placed before the name in every path of the document
    uint8_t kind;                   // 0: a PDF whose bookmarks are read
    BookmarkNode* bookmarks;        // null until read
    ~EfbDocument() { free_chain(bookmarks); }
};

struct EfbSearchResult {
    char ident[6];
    char name[30];
    double lat, lon;
};

struct EfbRunwayRow {
    char ident[6];
    double length_m;
    double heading;
    double elevation_ft;
    char airport_ident[6];          // every runway of the list carries its airport
    char airport_name[30];
};

// The chart slot's airport: the first runway record of the airport in the navigation database.
struct EfbChartAirport {
    char ident[6];
    char entry[6];                  // the slot's entry text
    LatLon position;
    int32_t state;                  // the slot's chart-service state
    char name[30];
};

// One airport of the nearest-airport list: the runway it qualified through, measured to its threshold.
struct EfbNearestAirport {
    RunwayRecord runway;
    double distance;                // NM
    double bearing;                 // degrees magnetic, [0, 360)
};

struct EfbTakeoffInputs {
    int32_t runway;                 // selected row, -1 none
    double wind_dir, wind_speed, oat, qnh;
    int32_t qnh_unit;
    double assumed_temp;            // -100 MAX
    double weight;
    double length;
    int32_t condition, rating, flaps, packs, anti_ice;
};

struct EfbLandingInputs {
    int32_t runway;
    double wind_dir, wind_speed, oat, qnh;
    int32_t qnh_unit;
    double weight;
    double wind_correction;
    int32_t condition, flaps, autobrake, non_normal;
};

struct EfbPerfResults {
    double values[8];
    double length;
    uint8_t valid;
};

// One chart airport slot's request to the chart service, handed to its request thread.
struct ChartAirportSlot {
    int32_t unit;
    int32_t slot;
    char icao[8];                   // empty: no airport
    int32_t result;                 // the client's answer
    int32_t state;                  // 0 idle, 1 under way, 2 done
};

// What takeoff CALC works from and leaves; speeds kt, weights kg, temperatures deg C (-100 none).
struct EfbTakeoffCalc {
    EfbTakeoffInputs inputs;        // the snapshot taken at CALC
    double cg;
    double depth;
    uint8_t assumed_mode;
    int32_t flap;
    double stab_trim;
    double v1, vr, v2;
    char runway[4];
    double weight;
    double n1;
    double assumed_used;
    double vref30;
    double max_assumed, min_assumed;
    double field_limit;
};

struct EfbLandingCalc {
    EfbLandingInputs inputs;
    double depth;
    int32_t flap;
    double weight_limit;
    double vref;
    double reference_weight;
    double distance;
    double vref30;
};

// The EFB.ini values edited on the preferences page (the edit copy has the same shape).
struct EfbSettings {
    double nearest_runway_length;   // metres
    uint8_t need_ils;
    uint8_t need_jet_fuel;
    uint8_t sync_units;
    uint8_t weight_unit;
    uint8_t temp_unit;
    uint8_t wind_speed_unit;
    uint8_t distance_unit;
    uint8_t height_unit;
    uint8_t obstacle_distance_ref;
    uint8_t obstacle_height_ref;
};

// The EFB's copy of the aircraft, written by the per-frame sync.
struct EfbAircraft {
    int32_t variant;
    int32_t engine_rating;
    uint8_t panel_style;
    uint8_t unit_option;
    uint8_t power[kEfbUnitCount];   // each unit's power source is available
    uint8_t on_ground[kEfbUnitCount];
    double irs_heading;             // below 0 not aligned
    LatLon position;
    char origin[5], destination[5];
    char origin_name[30], destination_name[30];
    char origin_runway[6], destination_runway[6];
    LatLon origin_position, destination_position;
    char tail_id[32];               // the simulator's ATC identification
    // Weather as the EFB pages take it; kEfbNoValue where the simulator gave no finite number.
    double wind_direction;          // degrees relative to the aircraft heading, 0..360
    double wind_speed;              // knots
    double oat;                     // deg C
    double altimeter[kEfbUnitCount];   // inches of mercury, captain then first officer
    // The active route's destination forecast; kEfbNoValue each without one.
    double dest_wind_direction, dest_wind_speed, dest_oat, dest_qnh;
    // The FMC's takeoff entries.
    int32_t runway_condition;       // 0 dry, 1 wet, 2 skid-resistant
    double gross_weight;            // kg; 0 or less not entered
    double cg;                      // % MAC; negative not entered
    int32_t takeoff_derate;         // the FMC's takeoff thrust: 0 TO, 1 TO-1, 2 TO-2, 3 TO B
    int32_t takeoff_flaps;          // degrees; -1 not entered
    int32_t vref_additive;          // kt the FMC adds to the landing VREF
    uint8_t heading_magnetic;       // 1: the IRS gives magnetic headings
};

// "Not set" for the EFB's weather values.
constexpr double kEfbNoValue = -100.0;

struct EfbUnit {
    // Screen and power.
    double brightness;
    double brightness_companion;
    double applied_brightness;
    double dim_level;
    uint8_t dimmed;
    uint8_t power_on;
    uint8_t screen_off;
    int32_t unit_index;
    int32_t screen_width, screen_height;
    plat::gfx::Dc screen_dc;
    EfbSurface back_surface;
    EfbSurface chart_surface;
    uint8_t chart_redraw;
    EfbSurface document_surface;
    uint8_t document_redraw;
    void* view_pointer;
    EfbSurface video_surface;
    EfbSurface camera_surfaces[kEfbCameraCount];
    uint8_t video_source;
    double pointer_x, pointer_y;
    int32_t hot_button_draw;
    int32_t hot_button;
    int32_t power_ramp_count;
    // The hand-over words between the simulator's thread, the render thread and the screen gauge.
    std::atomic<uint8_t> surfaces_ready;
    std::atomic<int32_t> frame_ready;
    std::atomic<int32_t> last_tick;
    std::atomic<uint8_t> surface_busy;
    std::atomic<int32_t> vc_visible_count;
    int32_t reserved_word;
    int32_t drag_state;
    EfbColour colours[kEfbColourCount];

    // Airport map.
    LatLon map_airport_centre;      // the requested airport's position
    std::atomic<uint8_t> map_loading;
    uint8_t power_lost_latch;
    int32_t page_id;
    int32_t app_last_page[kEfbApps];
    int32_t pressed_button;
    int32_t power_sequence;
    uint8_t map_north_up;
    uint8_t map_rings_shown;
    uint8_t map_menu_hidden;
    double map_range;
    LatLon map_centre;
    double map_heading;
    double press_x, press_y;
    double pan_step_x, pan_step_y;
    char map_db_name[65];
    AirportMap map_data;            // the unit's own copy, swapped in whole by its loader under the state lock
    char map_airport_ident[6];      // the requested airport, shown while its map loads
    char map_airport_name[30];

    // Airport search and messages.
    char search_text[kEfbSearchTextSize];
    EfbSearchResult search_results[kEfbSearchResults];
    int32_t search_count;
    int32_t search_hover;
    int32_t search_page;            // shown page of the results, 4 a page, from 0
    int32_t message_id;
    char message_text[128];

    // Text entry, keyboard, dialogs.
    int32_t entry_field;
    uint8_t keyboard_flag;
    int32_t keyboard_top;
    int32_t overlay_id;
    uint8_t dropdown_open[kEfbDropdowns];
    float slider_left;
    char entry_text[kEfbEntryFields + 1][kEfbEntryTextSize];   // by field number, 0 unused

    // Performance and weight and balance.
    int32_t perf_view;
    int32_t perf_side;              // 0 takeoff, 1 landing
    uint8_t takeoff_distance_unit;
    uint8_t landing_distance_unit;
    EfbRunwayRow takeoff_runways[kEfbRunwayRows];
    int32_t takeoff_runway_count;
    EfbRunwayRow landing_runways[kEfbRunwayRows];
    int32_t landing_runway_count;
    EfbTakeoffInputs takeoff;
    EfbLandingInputs landing;
    EfbPerfResults takeoff_results;
    EfbPerfResults landing_results;
    double station_rows[kEfbStations][kEfbWbColumns];
    double tank_rows[kEfbTanks][kEfbWbColumns];
    double taxi_fuel;
    double trip_fuel;
    int32_t wb_section;
    int32_t wb_confirm_count[2];
    EfbTakeoffCalc takeoff_calc;
    EfbLandingCalc landing_calc;
    double takeoff_cg;              // % MAC, -1 none
    double vref_add;                // kt
    char takeoff_oat_letter, landing_oat_letter;   // the unit the OAT was typed in, 'C' or 'F'
    double takeoff_depth, landing_depth;     // mm, or inches with the side's distance unit 1
    uint8_t takeoff_marks[kEfbTakeoffMarks];
    uint8_t landing_marks[kEfbLandingMarks];
    uint8_t landing_non_normal_mode;
    int32_t landing_pending_config;
    int32_t landing_dispatch;                // 1 dispatch, 2 en route
    int32_t landing_reverser;
    char station_names[kEfbStations][32];    // empty: the station is not defined
    int32_t station_count;
    double basic_weight;
    uint8_t station_marks[kEfbStations];
    uint8_t tank_marks[kEfbTanks];
    uint8_t all_fuel_mark;
    int32_t landing_packs, landing_anti_ice;   // 0 none chosen, else as the takeoff inputs' packs and anti_ice

    // Terminal charts.
    int32_t chart_state;            // chart-service state; 3 connected
    ChartRecord* chart_lists[kEfbChartSlots];
    EfbChartAirport chart_airports[kEfbChartSlots];
    int32_t chart_slot;
    int32_t chart_type;             // 5 all
    int32_t chart_type_page, chart_type_pages;
    int32_t chart_list_page, chart_list_pages;
    uint8_t chart_clip_edit;
    uint8_t chart_list_filtered;
    int32_t chart_page_mode;
    uint8_t chart_extra_flag;
    ChartRecord* chart_current;
    ChartRecord* chart_view;
    plat::gfx::Image chart_image;   // the image of chart_view shown
    int32_t chart_view_number, chart_view_slot;
    int32_t chart_kept_number, chart_kept_slot;
    int32_t chart_thread_unit;      // the connecting thread's parameter
    uint8_t chart_connected_once;
    ChartAirportSlot chart_slot_requests[kEfbChartSlots];
    uint8_t chart_menu_shown;
    uint8_t chart_night;
    int32_t chart_rotation;         // 0, 90, 180, 270 clockwise
    double chart_drawn_brightness;  // the brightness the chart layer was drawn at
    int32_t chart_view_count, chart_view_index;
    EfbNearestAirport nearest_results[kEfbNearestResults];
    int32_t nearest_count, nearest_page, nearest_page_count;
    int32_t chart_search_slot;      // the slot (0..5) a ROUTE SETUP search fills

    // Settings from EFB.ini, and the preferences page's edit copy.
    uint8_t nearest_filter;
    EfbSettings settings;
    EfbSettings settings_edit;

    uint8_t button_state[kEfbButtonCount];   // 0 not shown, 1 shown, 2 disabled, 3 highlighted
    int32_t press_count[kEfbButtonCount];    // frames until the delayed action, -1 idle

    // Simulator menu.
    int32_t failure_category;
    int32_t failure_selected;
    uint8_t failure_edit;
    int32_t failure_option;
    int32_t failure_minutes;
    int32_t failure_send_count;
    int32_t set_done_count, random_done_count, clear_done_count;
    int32_t options_send_count, ground_done_count, refuel_done_count;
    int32_t plan_saved_count, panel_saved_count, plan_load_count, panel_load_count;
    uint8_t options_changed;
    int32_t options_sub_page;
    uint8_t ground_changed;
    int32_t ground_sub_page;
    uint8_t refuel_changed;
    int32_t refuel_sub_page;
    RefuelTank refuel_block[kRefuelTanks];
    char refuel_text[3][16];
    double refuel_value[3];
    int32_t pushback_count;
    uint8_t door_flags[8];
    uint8_t vehicle_flags[16];
    uint8_t refuel_flags[3];
    int32_t page_values[kEfbPageValues];
    uint8_t initialize_flag;
    int32_t refuel_target[kEfbRefuelRows];   // kg
    uint8_t refuel_valve[kEfbRefuelRows];    // 0 no choice, 1 valve on, 2 valve off
    // The ground-service and options areas as their pages opened: SET and SAVE send only what differs.
    uint8_t ground_opened[kMgrGroundSize];
    uint8_t options_opened[kMgrOptionsSize];

    // SAVE AND LOAD lists.
    int32_t route_list_page, route_list_pages;
    int32_t panel_list_page, panel_list_pages;
    char route_rows[kEfbListRows][64];
    char panel_rows[kEfbListRows][64];
    char route_selected[64];
    char panel_selected[64];
    int32_t route_row_count, panel_row_count;

    // The unit's own snapshot of the manager block, which the simulator-menu pages edit.
    uint8_t manager_copy[kEfbManagerCopySize];
    uint8_t* manager_copy_ptr;

    // Documents.
    EfbDocument* doc_list;
    int32_t doc_count;
    int32_t doc_pages;
    int32_t doc_library_page;
    int32_t doc_state;              // 2 while a page picture is loaded
    plat::gfx::Image doc_picture;
    TocRow toc_rows[kDocTocRows];
    int32_t toc_page, toc_pages;
    int32_t doc_rotation;
    int32_t doc_page;
    double doc_view_x, doc_view_y;
    double doc_pan_x, doc_pan_y;
    double doc_fit_page_zoom, doc_fit_width_zoom, doc_zoom;
    uint8_t doc_menu_open;
    uint8_t doc_toggles[kEfbDocToggles];
    int32_t doc_search_mode;
    uint8_t doc_whole_words;
    int32_t doc_scope_page, doc_scope_pages;
    char doc_search_text[64];
    SearchHit* doc_hits;
    int32_t doc_hit_page, doc_hit_pages;
    DocHistoryEntry* doc_visit_list;
    DocHistoryEntry* doc_visit_current;
    // What the page views show (the open document's, a search hit's, the history's, the contents history's),
    // the workers' requests and states, and the contents history with its cursor.
    DocViewSlot doc_open_place, doc_search_place, doc_history_place, doc_bookmark_place;
    DocIndexRequest doc_index_request;
    DocPageRequest doc_page_request;
    int32_t doc_index_state;        // DocIndexState
    int32_t doc_page_width, doc_page_height;
    DocHistoryEntry* doc_toc_history;
    DocHistoryEntry* doc_toc_history_cursor;
    int32_t doc_toc_return_page;
    int32_t doc_return_page;
    double doc_search_progress;
    uint8_t doc_search_running;

    // Bezel keys.
    uint8_t key_pressed[kEfbKeyCount];
    int32_t key_anim_count[kEfbKeyCount];
};

extern EfbUnit g_efb_units[kEfbUnitCount];
extern EfbAircraft g_efb_aircraft;
extern char g_efb_aircraft_cfg_path[1024];   // empty: the next frame reads the stations' arms again
extern uint8_t g_efb_panel_lighting;         // the EFBs' copy of the panel lighting
extern ViewMode g_efb_cockpit_mode;          // the EFBs' copy of the view mode

// Full reset; keeps unit_index and power_on.
void efb_unit_reset(EfbUnit* unit);
// Clears the application data (and the aircraft copy's airports and the aircraft.cfg path).
void efb_unit_free(EfbUnit* unit);
void efb_unit_create_surfaces(EfbUnit* unit);
// Releases the unit's picture surfaces; they are made again at the element's new size.
void efb_unit_delete_surfaces(EfbUnit* unit);
void efb_unit_set_colours(EfbUnit* unit);
void efb_power_toggle(EfbUnit* unit);
void efb_options_snapshot(EfbUnit* unit);
void efb_ground_snapshot(EfbUnit* unit);
// A colour slot as the drawing layer's opaque ARGB.
uint32_t efb_colour_argb(const EfbUnit& unit, int32_t slot);

// The pointer event (unit, ignored, mouse flags) on the unit: wheel, drag or left click (efb_pointer.cpp).
void efb_handle_click(int32_t unit, int32_t flags, int32_t flags2);
// Each unit's per-frame step on the simulator's thread: housekeeping and the delayed button actions.
void efb_main_update(int32_t unit);

// Bezel keys: (unit, mouse flags); soft keys (unit, flags, flags).
void efb_key_pwr(int32_t unit, int32_t flags);
void efb_key_menu(int32_t unit, int32_t flags);
void efb_key_backspace(int32_t unit, int32_t flags);
void efb_key_pgup(int32_t unit, int32_t flags);
void efb_key_pgdn(int32_t unit, int32_t flags);
void efb_key_xfr(int32_t unit, int32_t flags);
void efb_key_enter(int32_t unit, int32_t flags);
void efb_key_brt(int32_t unit, int32_t flags);
void efb_key_zoom_in(int32_t unit, int32_t flags);
void efb_key_zoom_out(int32_t unit, int32_t flags);
void efb_key_arrow_up(int32_t unit, int32_t flags);
void efb_key_arrow_dn(int32_t unit, int32_t flags);
void efb_key_arrow_left(int32_t unit, int32_t flags);
void efb_key_arrow_right(int32_t unit, int32_t flags);
void efb_key_l1(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l2(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l3(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l4(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l5(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l6(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l7(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_l8(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r1(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r2(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r3(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r4(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r5(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r6(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r7(int32_t unit, int32_t flags, int32_t flags2);
void efb_key_r8(int32_t unit, int32_t flags, int32_t flags2);

// What the screen gauges change of a unit: the unit kept visible while the virtual-cockpit instance is seen,
// the element it is shown in, the finished picture copied into the element (or, at a new element size, the
// surfaces released), and the pointer in the EFB frame with the click it makes.
void efb_hold_render(int32_t unit);
void efb_element_attach(int32_t unit, plat::gfx::Dc element_dc);
void efb_present(int32_t unit, plat::GaugeElement* element);
// x, y in the element's pixels; a drag keeps the press point, a move clicks nothing.
void efb_screen_pointer(int32_t unit, int32_t x, int32_t y, bool left_drag, bool move, int32_t flags);
