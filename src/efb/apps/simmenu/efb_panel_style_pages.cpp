// PANEL STYLE: the menu of the ten option groups and the groups' pages, each one table of its sections, items
// and sliders, every option found at its own place in the options record of the unit's copy of the block.
#include "efb/apps/simmenu/efb_panel_style_pages.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

#include "efb/apps/simmenu/efb_option_widgets.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "state/options.h"

namespace gfx = plat::gfx;

namespace {

// The group pages run without gaps from 28 to 37, and page_id - 28 is the index into kGroups.
enum : int32_t { kPageMenu = 27, kPageFirstGroup = 28, kPageLastGroup = 37 };
// The menu's buttons 501 to 510 are one for each of the ten groups; the other two serve the group
// pages.
enum : int32_t { kGroupFirst = 501, kGroupLast = 510, kSet = 686, kBack = 687 };
// The list's three rows take 653 to 655, which must stay free of other items.
enum : int32_t { kRateBox = 652, kRateFirstRow = 653 };
constexpr int32_t kRateList = 8;   // the rate list's drop-down flag
// Where the on-screen keyboard begins. Rows that reach below this height can be flagged
// keyboard_hides, so that they are skipped while it is shown.
constexpr int32_t kKeyboardTop = 380;
constexpr float kTitleX = 223.5f, kTitleY = 10, kSubtitleY = 30, kCounterX = 437;
constexpr float kLineLeft = 5, kLineRight = 442, kHeadingBelow = 15;

// Decides in draw_entries which drawing routine an entry goes to and so which of its members are
// used.
enum Kind : uint8_t { kSection, kHeading, kItem, kSlider, kRate };

// An option of the record: its place and size there.
struct Field {
    // at counts from the start of the options record, not of the block; option_value adds
    // kMgrOptions. A size of 1 is read as a byte, any other as a 32-bit integer.
    size_t at, size;
};
// Takes place and size from the same member name, so the two cannot disagree when the record
// changes.
#define OPT(name) Field{offsetof(Options, name), sizeof(Options::name)}

// An item is offered while its rule's option holds (or, with not_equal, does not hold) the value.
struct Rule {
    // A rule decides between enabled and disabled, not between shown and hidden: a row whose rule
    // does not hold is still drawn, as an outline.
    enum Sense : uint8_t { kAlways, kEquals, kNotEquals } sense;
    Field option;
    int32_t value;
};
constexpr Rule kAlways{Rule::kAlways, {}, 0};
// 1 is the value that the "Cold and Dark" choice stands for; if that choice's value changes, this
// must change with it.
constexpr Rule kColdDark{Rule::kEquals, OPT(StartupState), 1};
constexpr Rule kGpws500{Rule::kEquals, OPT(GPWS_500), 1};
// Tested against 0 and not for 1, so another non-zero value of the option also counts as on.
constexpr Rule kRaasOn{Rule::kNotEquals, OPT(RAAS), 0};
constexpr Rule kAcarsOn{Rule::kEquals, OPT(ACARS), 1};

// One flat record for all kinds of entry, with unused members left at zero or null. The helpers
// below and the rate entry in kMisc fill it by position, so a new or moved member must be carried
// through each of them.
struct Entry {
    Kind kind;
    int32_t id;
    float x, y;
    const char* label;
    Field option;
    // The item is marked when the option equals this.
    int32_t value;        // an item's value
    uint8_t checkbox;
    Rule rule;
    bool keyboard_hides;  // left out while the keyboard is shown
    // The caption at the left end, where the value equals min. It names the effect and not the
    // number, so the joystick slider has "Max" at 200 and "Min" at 1500.
    const char* min_caption;
    const char* max_caption;
    double min, max;      // a slider's range
};

// A dividing line at y with its heading 15 below. It has no button, so its id and x are 0 and not
// used.
constexpr Entry section(float y, const char* heading, bool hides = false) {
    return {kSection, 0, 0, y, heading, {}, 0, 0, kAlways, hides, nullptr, nullptr, 0, 0};
}
// The same heading without the line, for a part within a section.
constexpr Entry heading(float y, const char* text) {
    return {kHeading, 0, 0, y, text, {}, 0, 0, kAlways, false, nullptr, nullptr, 0, 0};
}
// One of several exclusive values, drawn with a diamond. The choices of a group name the same
// option and differ in value, which is what lets one mark move between them.
constexpr Entry choice(int32_t id, float x, float y, const char* label, Field f, int32_t value, Rule r = kAlways,
                       bool hides = false) {
    return {kItem, id, x, y, label, f, value, 0, r, hides, nullptr, nullptr, 0, 0};
}
// A single option on its own, drawn with a tick box. The default value 1 means ticked when the
// option is 1; passing 0, as item 645 does, ticks the box when the option is 0.
constexpr Entry check(int32_t id, float x, float y, const char* label, Field f, int32_t value = 1, Rule r = kAlways,
                      bool hides = false) {
    return {kItem, id, x, y, label, f, value, 1, r, hides, nullptr, nullptr, 0, 0};
}
// Sliders have no rule and are offered on each draw. The x of 12 places just the label; the widget
// sets the track's place itself.
constexpr Entry slider(int32_t id, float y, const char* label, const char* min_caption, const char* max_caption,
                       Field f, double min, double max) {
    return {kSlider, id, 12, y, label, f, 0, 0, kAlways, false, min_caption, max_caption, min, max};
}
// With rows 199.5 wide the two columns end at 211.5 and 435; with rows 133 wide the three end at
// 145, 290 and 435, leaving 12 between them.
constexpr float L = 12, R = 235.5f, M = 157, F = 302;   // the two and the three columns
constexpr bool kHidden = true;

// The pages share one spacing: the first row lies 30 below its section line, rows follow each
// other by 38, and the next section line comes 43 below the last row, as in 45, 75, 113, 156. The
// startup choices are in screen order, so their values run 0, 2, 1.
constexpr Entry kGeneral1[] = {
    section(45, "Startup Status"),
    choice(511, L, 75, "Status of Last Exit", OPT(StartupState), 0),
    choice(512, R, 75, "Normal Status", OPT(StartupState), 2),
    choice(513, L, 113, "Cold and Dark", OPT(StartupState), 1),
    check(514, R, 113, "GND PWR Connected", OPT(ColdDarkGroundPower), 1, kColdDark),
    section(156, "System Unit"),
    choice(515, L, 186, "Metric System", OPT(UNIT), 0),
    choice(516, R, 186, "U.S. System", OPT(UNIT), 1),
    check(517, L, 224, "SEL and OAT always display in Celsius", OPT(UNIT_OAT)),
    section(267, "Sound Volume"),
    slider(521, 297, "Cockpit", "Min", "Max", OPT(SoundVolumeCockpitBackground), 0, 100),
    slider(522, 335, "Aural Warning", "Min", "Max", OPT(SoundVolumePanelAural), 0, 100),
    slider(523, 373, "Miscellaneous", "Min", "Max", OPT(SoundVolumeMisc), 0, 100),
    section(416, "Display Units - Target FPS"),
    slider(518, 446, "", "Slow", "Fast", OPT(ScreenFPS), 0, 100),
};
// Items 525 and 527 carry value boxes and fill the row from edge to edge, so nothing can stand
// beside them. Typing in those boxes opens the keyboard, for which the part from the "TAT Probe"
// line down is left out.
constexpr Entry kGeneral2[] = {
    section(45, "Joystick Sensitivity"),
    slider(519, 75, "", "Max", "Min", OPT(JoystickSensitivity), 200, 1500),
    check(520, L, 113, "Independant Nose Wheel Steering Wheel", OPT(IndependantNoseWheelSteeringWheel)),
    section(156, "Model"),
    check(525, L, 186, "Display captain seat in VC mode", OPT(CaptainSeat)),
    check(527, L, 224, "Display F/O seat in VC mode", OPT(FOSeat)),
    check(529, L, 262, "Built-in Airstair", OPT(AirStair)),
    check(530, R, 262, "WIFI Antenna", OPT(WIFI)),
    section(305, "TAT Probe", kHidden),
    choice(536, L, 335, "Unaspirated", OPT(OATstyle), 1, kAlways, kHidden),
    choice(537, R, 335, "Aspirated", OPT(OATstyle), 0, kAlways, kHidden),
    choice(538, L, 373, "Aspirated with Test Switch", OPT(OATstyle), 2, kAlways, kHidden),
    // A row of their own below the probe's, so that neither overlaps another item.
    check(534, L, 411, "Sun Blinds", OPT(SunBlinds), 1, kAlways, kHidden),
    check(535, R, 411, "Hide All Ground Vehicle", OPT(HideGroundVehicle), 1, kAlways, kHidden),
};
// Each check box here has an option of its own; the choices above them share one option in pairs.
// Long labels are wrapped and made smaller by the widget to fit the 199.5-wide row.
constexpr Entry kAutopilot[] = {
    section(45, "Takeoff Roll Mode"),
    choice(539, L, 75, "Wing Level", OPT(TakeoffHeadingSelect), 0),
    choice(540, R, 75, "Heading Select", OPT(TakeoffHeadingSelect), 1),
    section(118, "Bank Limit Below 200ft"),
    choice(541, L, 148, "8 Degree", OPT(BankLimitBelow200ft), 0),
    choice(542, R, 148, "15 Degree", OPT(BankLimitBelow200ft), 1),
    section(191, "Options"),
    check(543, L, 221, "ALT INTV can't delete approach altitude constraints", OPT(CantDelAppAltConstraint)),
    check(544, R, 221, "Allow GS Capture Before LOC Capture", OPT(CaptureGS)),
    check(545, L, 259, "Inhibit Joystick When Autopilot Engaged", OPT(InhibitJoystick)),
    check(546, R, 259, "Inhibit Throttle When Autothrottle Engaged", OPT(InhibitThrottle)),
    check(547, L, 297, "LVL CHG Use 400fpm For Short Climb/Descent", OPT(IntelligentLVLCHG)),
    check(548, R, 297, "Enable LNAV Armed mode", OPT(WithLNAVArmed)),
    check(549, L, 335, "Automatic Thrust Reduction After Takeoff", OPT(AutoThrustReduction)),
    check(550, R, 335, "CWS Deactivated On Approach", OPT(CWSDeactivatedOnApp)),
    check(551, L, 373, "Enable IAN(Integrated Approach Navigation)", OPT(WithIAN)),
    check(552, R, 373, "Enable VNAV ALT", OPT(WithVnavAlt)),
    check(553, L, 411, "A/T Disengage Light Flashing for Airspeed Deviation Warning",
          OPT(ATDisengageLightSpeedDeviation)),
    check(554, R, 411, "Enable Fail-Operational Autoland", OPT(FailOperatrionalAutoland)),
    check(555, L, 449, "TO/GA to LNAV Go-Around Roll Mode", OPT(TOGAtoLNAVGoAroundRollMode)),
};
// The two flight director choices are listed with value 1 before value 0: the order on screen has
// no bearing on what is stored.
constexpr Entry kPfd[] = {
    section(45, "Options"),
    check(556, L, 75, "Display Rising Runway", OPT(RisingRunway)),
    check(557, R, 75, "Display Landing Altitude Reference Bar", OPT(LandingAltitudeReferenceBar)),
    check(558, L, 113, "Display Pitch Limit Indication at low speed", OPT(PLI)),
    check(559, R, 113, "Display Navigation Performance Scales Indications", OPT(NPS)),
    check(560, L, 151, "Display 80kt Speed Bug", OPT(SpeedBug_80)),
    check(561, R, 151, "Display TCAS advisory at VSI", OPT(VSI_TCAS)),
    check(562, L, 189, "Display Expanded Localizer only when AP/FD at LOC Mode", OPT(ExpandedLocalizerLOC)),
    check(563, R, 189, "Attitude Comparator flashing when disagree", OPT(AttitudeComparatorFlashing)),
    check(564, L, 227, "Angle of Attack Indicator", OPT(AOA)),
    section(270, "Flight Director"),
    choice(565, L, 300, "Split Axis Command Bars", OPT(FD), 1),
    choice(566, R, 300, "Integrated Cue Command Bars", OPT(FD), 0),
};
// Item 574 is wider than the others, 299.5 units, because it holds the runway length box, so the
// right column beside it must stay empty.
constexpr Entry kNd[] = {
    section(45, "Heading Up"),
    choice(567, L, 75, "TRK On Top", OPT(HeadingUp), 0),
    choice(568, R, 75, "HDG On Top", OPT(HeadingUp), 1),
    choice(569, L, 113, "HDG On Top when at APP/VOR mode, TRK On Top when at MAP/PLAN mode", OPT(HeadingUp), 2),
    section(156, "Options"),
    check(570, L, 186, "Show Range Arcs", OPT(RangeArcs)),
    check(571, R, 186, "Show 3NM TCAS Range Ring", OPT(TCASRangeRing)),
    check(572, L, 224, "Show All Traffic", OPT(ND_AllTCAS)),
    check(573, R, 224, "Show Go-Around Legs in Cyan Dash Line", OPT(GoAroundRouteLine)),
    check(574, L, 262, "Show airport with runway length more than:", OPT(ND_AirportFilter)),
};
// The first of two sub-pages. The oil choices use three values of one option, and the third starts
// a new row at 186.
constexpr Entry kMfd1[] = {
    section(45, "Fuel Quantity Indication"),
    choice(576, L, 75, "Round Dial Indication", OPT(FuelQTYstyle), 0),
    choice(577, R, 75, "Digital Indication with Total Fuel", OPT(FuelQTYstyle), 1),
    section(118, "Oil Quantity Indication"),
    choice(578, L, 148, "In Quarts", OPT(OilStyle), 0),
    choice(579, R, 148, "In Liters", OPT(OilStyle), 1),
    choice(580, L, 186, "In Percent", OPT(OilStyle), 2),
    section(229, "Time to Inhibit EGT warning after takeoff"),
    choice(581, L, 259, "5 minutes", OPT(EGT_ColorChangeInhibitTime), 0),
    choice(582, R, 259, "10 minutes", OPT(EGT_ColorChangeInhibitTime), 1),
    section(302, "Options"),
    check(583, L, 332, "Always display Reference N1 Readouts", OPT(DU_CommandN1)),
    check(584, R, 332, "Enable Double Derate", OPT(DU_DoubleDerate)),
    check(585, L, 370, "Realistic DU Start Process", OPT(DU_RealStart)),
    check(586, R, 370, "Display Flight Control Surface Indication", OPT(FlightControlSurfaceIndication)),
    check(588, L, 408, "Enable Brake Temperature Monitoring System", OPT(BrakeTemperatureMonitoringSystem)),
    check(589, R, 408, "Enable Tire Pressure Indication System", OPT(TirePressureIndicationSystem)),
    check(590, L, 446, "Display Flap Load Relief light", OPT(DU_FlapLoadRelief)),
};
// Eight separate check boxes, one option each, so they can be ticked in any combination.
constexpr Entry kMfd2[] = {
    section(45, "Inhibit Popup Screen"),
    check(591, L, 75, "Left Outboard", OPT(InhibitPopupLeftOutboard)),
    check(592, R, 75, "Right Outboard", OPT(InhibitPopupRightOutboard)),
    check(593, L, 113, "Left Inboard", OPT(InhibitPopupLeftInboard)),
    check(594, R, 113, "Right Inboard", OPT(InhibitPopupRightInboard)),
    check(595, L, 151, "Left CDU", OPT(InhibitPopupLeftCDU)),
    check(596, R, 151, "Right CDU", OPT(InhibitPopupRightCDU)),
    check(597, L, 189, "Left EFB", OPT(InhibitPopupLeftEFB)),
    check(598, R, 189, "Right EFB", OPT(InhibitPopupRightEFB)),
};
// The ids 599 to 611 get the narrow row width, which makes the three columns fit; an item outside
// that range would overlap its neighbour. Item 612 has the normal width, and its two dependent
// choices at 246 and 284 stand 19 above and below it, enabled while "500 ft" is ticked.
constexpr Entry kGpws[] = {
    section(45, "Altitude Callouts"),
    check(599, L, 75, "2500 ft", OPT(GPWS_2500)),
    check(600, M, 75, "1000 ft", OPT(GPWS_1000)),
    check(601, F, 75, "400 ft", OPT(GPWS_400)),
    check(602, L, 113, "300 ft", OPT(GPWS_300)),
    check(603, M, 113, "200 ft", OPT(GPWS_200)),
    check(604, F, 113, "100 ft", OPT(GPWS_100)),
    check(605, L, 151, "50 ft", OPT(GPWS_50)),
    check(606, M, 151, "40 ft", OPT(GPWS_40)),
    check(607, F, 151, "30 ft", OPT(GPWS_30)),
    check(608, L, 189, "20 ft", OPT(GPWS_20)),
    check(609, M, 189, "10 ft", OPT(GPWS_10)),
    check(610, F, 189, "Approach Minimums", OPT(GPWS_ApproachMins)),
    check(611, L, 227, "Minimums", OPT(GPWS_Mins)),
    check(612, L, 265, "500 ft", OPT(GPWS_500)),
    choice(613, R, 246, "Normal Callout", OPT(GPWS_500_Smart), 0, kGpws500),
    choice(614, R, 284, "Smart Callout (For Non-Precision Approach)", OPT(GPWS_500_Smart), 1, kGpws500),
    section(327, "Speed Callouts"),
    check(615, L, 357, "V1(Takeoff Decision Speed)", OPT(GPWS_V1)),
    check(616, R, 357, "Airspeed Low", OPT(GPWS_AirspeedLow)),
    section(400, "GPWS Sensitivity"),
    slider(617, 430, "", "Max", "Min", OPT(GPWS_Sensitivity), 50, 150),
};
// Everything but the first item depends on it through kRaasOn. Items 626 and 628 carry value boxes
// and fill their rows. The row at 373 would reach under the keyboard, whose top is at 380, and is
// left out while it is shown.
constexpr Entry kRaas1[] = {
    section(45, "System"),
    check(618, L, 75, "Enable RAAS", OPT(RAAS)),
    section(118, "Unit"),
    choice(619, L, 148, "Metric System", OPT(RAAS_Unit), 0, kRaasOn),
    choice(620, R, 148, "U.S. System", OPT(RAAS_Unit), 1, kRaasOn),
    choice(621, L, 186, "Same as Panel System", OPT(RAAS_Unit), 2, kRaasOn),
    section(229, "During Taxi and Takeoff"),
    check(622, L, 259, "Taxi Takeoff Caution", OPT(RAAS_TaxiTakeoffCaution), 1, kRaasOn),
    check(623, R, 259, "Approaching Rwy Callout", OPT(RAAS_ApproachingRwyCallout), 1, kRaasOn),
    check(626, L, 297, "Insufficient Rwy Length on GND Callout", OPT(RAAS_InsufficientRwyLengthonGNDCallout), 1,
          kRaasOn),
    check(628, L, 335, "Extended Holding on Rwy Callout", OPT(RAAS_ExtendedHoldingOnRwyCallout), 1, kRaasOn),
    check(624, L, 373, "On Runway Callout", OPT(RAAS_OnRunwayCallout), 1, kRaasOn, kHidden),
    check(625, R, 373, "Insufficient Rwy Length T/O ALERT", OPT(RAAS_InsufficientRunwayLengthTakeoffCaution), 1,
          kRaasOn, kHidden),
    section(416, "During Approach, Landing, Go-Around and RTO"),
    check(630, L, 446, "Distance Remaining Landing, In Flt Callout", OPT(RAAS_DistanceRemainingLandingInFltCallout), 1,
          kRaasOn),
    check(631, R, 446, "Distance Remaining RTO Callout", OPT(RAAS_DistanceRemainingRTOCallout), 1, kRaasOn),
    check(632, L, 484, "Runway End Callout", OPT(RAAS_RunwayEndCallout), 1, kRaasOn),
};
// Three full-width rows, each with the value box of its own length. They end well above the
// keyboard, so none is hidden for it.
constexpr Entry kRaas2[] = {
    check(633, L, 75, "Approaching Rwy In Flt Callout", OPT(RAAS_ApproachingRwyInFltCallout), 1, kRaasOn),
    check(635, L, 113, "Approaching Short Rwy In Flt ALERT", OPT(RAAS_ApproachingShortRwyInFltALERT), 1, kRaasOn),
    check(637, L, 151, "Distance Remaining Go-around Callout", OPT(RAAS_DistanceRemainingGoAroundCallout), 1, kRaasOn),
};
// Item 645 is ticked when its option is 0, the reverse of the others. The two weather choices
// store 0 and 2, and are enabled while item 648 is ticked.
constexpr Entry kCdu[] = {
    section(45, "Options"),
    check(639, L, 75, "GW entry inhibited", OPT(InhibitGW)),
    check(640, R, 75, "Clear PERF INIT Page After Complete Flight", OPT(ResetPERF)),
    check(641, L, 113, "Takeoff Bump Thrust", OPT(EngineBump)),
    check(642, R, 113, "Enable Plan Fuel", OPT(PlanFuel)),
    check(643, L, 151, "Auto Send Altitude Data To Cabin Pressurization Panel", OPT(AutoFlightLandingAltitude)),
    check(644, R, 151, "Enable Quiet Climb", OPT(QuietClimb)),
    check(645, L, 189, "Enhanced FIX Pages", OPT(STDfix), 0),
    check(646, R, 189, "Enable CDU data input delay effect", OPT(CDUstyle)),
    check(647, L, 227, "Radio Auto tuning", OPT(AutoRadioTuning)),
    section(270, "ACARS"),
    check(648, L, 300, "Wind Data Source", OPT(ACARS)),
    choice(649, L, 338, "ASN(API)", OPT(ACARSWeather), 0, kAcarsOn),
    choice(650, R, 338, "FSGRW", OPT(ACARSWeather), 2, kAcarsOn),
};
// Item 663 has a box for the custom time in its row. Items 672 and 673 have notes drawn to their
// right, so they stand one below the other and leave the right column free.
constexpr Entry kOther[] = {
    section(45, "IRS Alignment Time"),
    choice(661, L, 75, "Realistic Alignment", OPT(IRU_Alignment_FullTime), 0),
    choice(662, R, 75, "Fast Alignment (1/5 Of Normal Time)", OPT(IRU_Alignment_FullTime), 1),
    choice(663, L, 113, "Custom Time:", OPT(IRU_Alignment_FullTime), 2),
    choice(665, R, 113, "Instant", OPT(IRU_Alignment_FullTime), 3),
    section(156, "Parking Brake Set/Release Logic"),
    choice(672, L, 186, "Simple Mode", OPT(ParkingBrake), 0),
    choice(673, L, 224, "Realistic Mode", OPT(ParkingBrake), 1),
    section(267, "Options"),
    check(666, L, 297, "High Altitude Landing", OPT(HighAltitudeLandingSwitch)),
    check(667, R, 297, "Taxi Light auto OFF when gear up", OPT(AutoOffTaxiLlight)),
    check(668, L, 335, "Landing Lights with Alternate Flash", OPT(LandingLlightAlternateFlash)),
    check(669, R, 335, "Enable Lavatory Smoke Light", OPT(LavatorySmoke)),
    check(531, L, 373, "Ice Detection Probe", OPT(IceDetectorSystem), 1, kAlways, kHidden),
    check(532, R, 373, "Enable HUD", OPT(EnableHUD), 1, kAlways, kHidden),
};
// The rate entry is written out because no helper makes one; its position stays 0, as draw_rate
// has fixed coordinates. The wide item 657 ends at 311.5, short of the open rate list at 320.5.
// Items 677 to 679 have the narrow width that three columns need.
constexpr Entry kMisc[] = {
    section(45, "Intelligent Cruise (Assists in Long Haul Flight)"),
    check(651, L, 75, "Acceleration Mode", OPT(IntelligentCruiseAccelMode)),
    {kRate, kRateBox, 0, 0, nullptr, OPT(IntelligentCruiseAccelRate), 0, 0, kAlways, false, nullptr, nullptr, 0, 0},
    check(656, L, 113, "Auto Set Fuel Pumps", OPT(AutoFuelBalance)),
    check(657, L, 151, "Pause SIM when Fuel Quantity Less than:", OPT(PauseBeforeFuelLow)),
    check(659, L, 189, "Pause SIM", OPT(PauseBeforeTD)),
    section(232, "Cabin Lights"),
    choice(674, L, 262, "Manual Mode", OPT(CabinLightAutoMode), 0),
    choice(676, R, 262, "Auto Mode", OPT(CabinLightAutoMode), 1),
    heading(320, "Cabin Sun Visors"),
    choice(677, L, 335, "Auto", OPT(CabinWindowMode), 0),
    choice(678, M, 335, "Open", OPT(CabinWindowMode), 1),
    choice(679, F, 335, "Close", OPT(CabinWindowMode), 2),
    section(378, "Options", kHidden),
    check(670, L, 408, "Sync Captain and F/O MINS/BARO", OPT(SingleEFIS), 1, kAlways, kHidden),
    check(671, R, 408, "Auto Set Trim", OPT(AutoSetTrim), 1, kAlways, kHidden),
};
#undef OPT

struct Group {
    const char* subtitle;
    // Views of the constant tables above, which last as long as the program, so nothing is copied.
    std::span<const Entry> first, second;   // second empty: one sub-page
};
// The order must follow the page ids: entry 0 is page 28 and entry 9 is page 37. Swapping two
// entries would compile and show the wrong page.
constexpr Group kGroups[] = {
    {"GENERAL", kGeneral1, kGeneral2},
    {"AUTOPILOT", kAutopilot, {}},
    {"PRIMARY FLIGHT DISPLAY (PFD)", kPfd, {}},
    {"NAVIGATION DISPLAY (ND)", kNd, {}},
    {"MULTI-FUNCTION DISPLAY (MFD)", kMfd1, kMfd2},
    {"GROUND PROXIMITY WARNING SYSTEM (GPWS)", kGpws, {}},
    {"RUNWAY AWARENESS AND ADVISORY SYSTEM", kRaas1, kRaas2},
    {"CONTROL DISPLAY UNIT (CDU)", kCdu, {}},
    {"OTHER SYSTEM", kOther, {}},
    {"MISCELLANEOUS", kMisc, {}},
};
// Catches a group added without a page id, or the reverse: 37 - 28 + 1 = 10. It checks the number,
// not the order.
static_assert(std::size(kGroups) == kPageLastGroup - kPageFirstGroup + 1);

// The option's value in the unit's copy, -1 without one: a value that no item stands for marks nothing.
int32_t option_value(const EfbUnit& u, Field f) {
    if (!u.manager_copy_ptr) return -1;
    const uint8_t* at = u.manager_copy_ptr + kMgrOptions + f.at;
    // A byte gives 0 to 255, so it can never look like the -1 for a missing copy.
    if (f.size == 1) return *at;
    int32_t v;
    // Copied bytewise because the place in the block need not be aligned. It reads four bytes, so
    // a Field of another size must name an option of that width.
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Reads the controlling option from the same copy that the rows are drawn from, so ticking "RAAS",
// for example, enables its dependent rows once the copy holds the new value.
bool offered(const EfbUnit& u, const Rule& r) {
    if (r.sense == Rule::kAlways) return true;
    const bool equal = option_value(u, r.option) == r.value;
    return r.sense == Rule::kEquals ? equal : !equal;
}

// Draws the words around the rate box, the box itself and, when it is open, the list of rates. It
// follows the acceleration mode option, not the entry's rule, and belongs beside item 651 at
// height 75.
void draw_rate(const EfbSimMenuTools& k, EfbUnit& u, const Entry& e) {
    const EfbDrawTools& t = k.t;
    constexpr float kBoxX = 277.5f, kBoxY = 75, kBoxW = 40, kBoxH = 30, kListX = 320.5f, kRowW = 40, kRowH = 26;
    constexpr float kRowStep = 30;
    const bool enabled = option_value(u, {offsetof(Options, IntelligentCruiseAccelMode), 1}) != 0;
    const gfx::Brush text = enabled ? t.white : t.cyan;
    efb_text(t, "Up to", k.small, 230.5f, 90, kEfbLeft, text);
    efb_text(t, "Time Compression", k.small, 320.5f, 90, kEfbLeft, text);
    if (enabled) gfx::fill_rectangle(t.g, t.grey, kBoxX, kBoxY, kBoxW, kBoxH);
    else gfx::draw_rectangle(t.g, t.cyan_pen, kBoxX, kBoxY, kBoxW, kBoxH);
    const int32_t rate = option_value(u, e.option);
    // The stored number is the rate itself, not a row of the list. Anything other than 2 or 4 is
    // shown as 1x.
    efb_text(t, rate == 2 ? "2x" : rate == 4 ? "4x" : "1x", k.small, 281.5f, 90, kEfbLeft, text);
    const gfx::PointF arrow[] = {{315.5f, 90}, {305.5f, 81}, {305.5f, 99}};
    if (enabled) gfx::fill_polygon(t.g, t.background, arrow, 3);
    else gfx::draw_polygon(t.g, t.cyan_pen, arrow, 3);
    // Written in both cases, so a state left from a draw with the mode on does not keep the box
    // usable.
    u.button_state[kRateBox] = enabled ? kStateUsable : kStateDisabled;
    auto over = [&](float x, float y, float w, float h) {
        return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
    };
    if (enabled && over(kBoxX, kBoxY, kBoxW, kBoxH)) {
        gfx::draw_rectangle(t.g, t.white_pen, kBoxX, kBoxY, kBoxW, kBoxH);
        u.hot_button_draw = kRateBox;
    }
    // The list goes over the words "Time Compression", which start at the same 320.5, so it must
    // be drawn after them.
    if (!u.dropdown_open[kRateList]) return;
    static constexpr const char* kRates[] = {"1x", "2x", "4x"};
    for (int32_t j = 0; j < 3; ++j) {
        // The rows are 26 high in steps of 30, so they begin at 75, 105 and 135 and the list ends
        // at 161.
        const float y = kBoxY + kRowStep * float(j);
        gfx::fill_rectangle(t.g, t.grey, kListX, y, kRowW, kRowH);
        gfx::draw_rectangle(t.g, t.background_pen, kListX, y, kRowW, kRowH);
        efb_text(t, kRates[j], k.small, 330.5f, 88 + kRowStep * float(j), kEfbLeft, t.white);
        // Row j is button 653 + j, in the order of kRates; a rate added there needs a further id
        // after 655.
        u.button_state[kRateFirstRow + j] = kStateUsable;
        if (over(kListX, y, kRowW, kRowH)) {
            gfx::draw_rectangle(t.g, t.white_pen, kListX, y, kRowW, kRowH);
            u.hot_button_draw = kRateFirstRow + j;
        }
    }
}

// Draws a table from top to bottom, so where two entries overlap the later one lies on top and
// keeps the pointer. Options are read afresh from the unit's copy for each entry, and nothing is
// kept between calls.
void draw_entries(const EfbSimMenuTools& k, EfbUnit& u, std::span<const Entry> entries) {
    const EfbDrawTools& t = k.t;
    for (const Entry& e : entries) {
        // The entry is skipped before its widget runs, so its button state is not written and it
        // cannot take the pointer from the keyboard.
        if (e.keyboard_hides && u.keyboard_flag) continue;
        switch (e.kind) {
        // A section is its line plus what a heading draws, hence the fall through.
        case kSection: gfx::draw_line(t.g, t.cyan_pen, kLineLeft, e.y, kLineRight, e.y); [[fallthrough]];
        case kHeading: efb_text(t, e.label, k.small, kTitleX, e.y + kHeadingBelow, kEfbCentre, t.white); break;
        case kItem:
            // The rule's result becomes the enabled flag; the mark is worked out apart from it, so
            // a disabled row still shows its stored setting.
            efb_draw_option_value_editor(t.g, u.unit_index, e.id, e.label, e.x, e.y, option_value(u, e.option),
                                         e.value, e.checkbox, offered(u, e.rule) ? 1 : 0);
            break;
        case kSlider:
            efb_draw_option_slider(t.g, u.unit_index, e.id, e.label, e.min_caption, e.max_caption, e.x, e.y,
                                   double(option_value(u, e.option)), e.min, e.max);
            break;
        case kRate: draw_rate(k, u, e); break;
        }
    }
}

// Draws one group's page: subtitle, page counter, the entries of the current sub-page and, if it
// is shown, the keyboard.
void draw_group(const EfbSimMenuTools& k, EfbUnit& u) {
    // Needs a page_id from 28 to 37. efb_draw_panel_style makes sure of that by refusing other
    // pages and handling the menu itself; page 32, for example, gives index 4, the MFD group.
    const Group& group = kGroups[u.page_id - kPageFirstGroup];
    const bool two = !group.second.empty();
    efb_text(k.t, group.subtitle, k.t.font18, kTitleX, kSubtitleY, kEfbCentre, k.t.white);
    char counter[32];
    std::snprintf(counter, sizeof counter, "PG %d/%d", int(u.options_sub_page), two ? 2 : 1);
    efb_text(k.t, counter, k.small, kCounterX, kSubtitleY, kEfbRight, k.t.white);
    if (!u.keyboard_flag) {
        // The set button becomes usable once an option has been changed, while the back button is
        // usable in either case. Neither state is written while the keyboard is shown.
        u.button_state[kSet] = u.options_changed ? kStateUsable : kStateDisabled;
        u.button_state[kBack] = kStateUsable;
    }
    // A group without a second table shows its first one whatever the sub-page number says, so a
    // number left over from another group cannot give an empty page.
    draw_entries(k, u, two && u.options_sub_page == 2 ? group.second : group.first);
    if (!u.keyboard_flag) return;
    // The keyboard comes after the entries so that it covers those reaching below 380 that are not
    // flagged to be left out.
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(k.t.g, u.unit_index, kKeyboardTop);
}

}  // namespace

// Draws the menu or one of the group pages for a unit, and nothing at all for an unknown unit or a
// page outside 27 to 37.
void efb_draw_panel_style(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    // This range test also protects the index into kGroups, so the two page limits and that table
    // must be changed together.
    if (u.page_id < kPageMenu || u.page_id > kPageLastGroup) return;
    const EfbSimMenuTools k(g, u);
    efb_text(k.t, "PANEL STYLE", k.small, kTitleX, kTitleY, kEfbCentre, k.t.white);
    if (u.page_id == kPageMenu) {
        // The menu needs just its ten buttons' states; no labels or pointer tests are done for
        // them here.
        for (int32_t id = kGroupFirst; id <= kGroupLast; ++id) u.button_state[id] = kStateUsable;
        return;
    }
    draw_group(k, u);
}
