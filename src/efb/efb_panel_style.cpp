// PANEL STYLE's option buttons: each edits the unit's copy of the block's options area, at its key's place
// in the options record; SAVE hands the unit's changes to the manager block.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/numeric.h"
#include "efb/efb_files.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_pointer.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "state/options.h"

namespace {

// kToggle flips a field between 0 and 1, kSet stores the row's fixed value, and kSlider stores a
// percentage worked out from where the press landed.
enum OptionKind : uint8_t { kToggle, kSet, kSlider };

// One row ties a button number to a field of the options record and says how a press changes it.
// Rows that share a field form a one-of-several choice: 511, 512 and 513 all write StartupState,
// with 0, 2 and 1, so the value need not follow the button order.
struct OptionButton {
    int32_t button;
    size_t field;   // record offset
    // Width of the field in bytes; read and write go by it so that a press leaves the neighbouring
    // fields alone.
    size_t size;
    OptionKind kind;
    // Toggles and sliders carry 0 here and ignore it.
    int32_t value;  // of a set
};

// Gives offset and size together, so a row follows its field when the record's layout changes. The
// offsets are applied straight to the options area of the block copy, which therefore has to be
// laid out exactly as Options.
#define OPT(name) offsetof(Options, name), sizeof(Options::name)
constexpr OptionButton kOptionButtons[] = {
    {511, OPT(StartupState), kSet, 0},
    {512, OPT(StartupState), kSet, 2},
    {513, OPT(StartupState), kSet, 1},
    {514, OPT(ColdDarkGroundPower), kToggle, 0},
    {515, OPT(UNIT), kSet, 0},
    {516, OPT(UNIT), kSet, 1},
    {517, OPT(UNIT_OAT), kToggle, 0},
    {518, OPT(ScreenFPS), kSlider, 0},
    {520, OPT(IndependantNoseWheelSteeringWheel), kToggle, 0},
    {521, OPT(SoundVolumeCockpitBackground), kSlider, 0},
    {522, OPT(SoundVolumePanelAural), kSlider, 0},
    {523, OPT(SoundVolumeMisc), kSlider, 0},
    {525, OPT(CaptainSeat), kToggle, 0},
    {527, OPT(FOSeat), kToggle, 0},
    {529, OPT(AirStair), kToggle, 0},
    {530, OPT(WIFI), kToggle, 0},
    {531, OPT(IceDetectorSystem), kToggle, 0},
    {532, OPT(EnableHUD), kToggle, 0},
    {534, OPT(SunBlinds), kToggle, 0},
    {535, OPT(HideGroundVehicle), kToggle, 0},
    {536, OPT(OATstyle), kSet, 1},
    {537, OPT(OATstyle), kSet, 0},
    {538, OPT(OATstyle), kSet, 2},
    {539, OPT(TakeoffHeadingSelect), kSet, 0},
    {540, OPT(TakeoffHeadingSelect), kSet, 1},
    {541, OPT(BankLimitBelow200ft), kSet, 0},
    {542, OPT(BankLimitBelow200ft), kSet, 1},
    {543, OPT(CantDelAppAltConstraint), kToggle, 0},
    {544, OPT(CaptureGS), kToggle, 0},
    {545, OPT(InhibitJoystick), kToggle, 0},
    {546, OPT(InhibitThrottle), kToggle, 0},
    {547, OPT(IntelligentLVLCHG), kToggle, 0},
    {548, OPT(WithLNAVArmed), kToggle, 0},
    {549, OPT(AutoThrustReduction), kToggle, 0},
    {550, OPT(CWSDeactivatedOnApp), kToggle, 0},
    {551, OPT(WithIAN), kToggle, 0},
    {552, OPT(WithVnavAlt), kToggle, 0},
    {553, OPT(ATDisengageLightSpeedDeviation), kToggle, 0},
    {554, OPT(FailOperatrionalAutoland), kToggle, 0},
    {555, OPT(TOGAtoLNAVGoAroundRollMode), kToggle, 0},
    {556, OPT(RisingRunway), kToggle, 0},
    {557, OPT(LandingAltitudeReferenceBar), kToggle, 0},
    {558, OPT(PLI), kToggle, 0},
    {559, OPT(NPS), kToggle, 0},
    {560, OPT(SpeedBug_80), kToggle, 0},
    {561, OPT(VSI_TCAS), kToggle, 0},
    {562, OPT(ExpandedLocalizerLOC), kToggle, 0},
    {563, OPT(AttitudeComparatorFlashing), kToggle, 0},
    {564, OPT(AOA), kToggle, 0},
    {565, OPT(FD), kSet, 1},
    {566, OPT(FD), kSet, 0},
    {567, OPT(HeadingUp), kSet, 0},
    {568, OPT(HeadingUp), kSet, 1},
    {569, OPT(HeadingUp), kSet, 2},
    {570, OPT(RangeArcs), kToggle, 0},
    {571, OPT(TCASRangeRing), kToggle, 0},
    {572, OPT(ND_AllTCAS), kToggle, 0},
    {573, OPT(GoAroundRouteLine), kToggle, 0},
    {574, OPT(ND_AirportFilter), kToggle, 0},
    {576, OPT(FuelQTYstyle), kSet, 0},
    {577, OPT(FuelQTYstyle), kSet, 1},
    {578, OPT(OilStyle), kSet, 0},
    {579, OPT(OilStyle), kSet, 1},
    {580, OPT(OilStyle), kSet, 2},
    {581, OPT(EGT_ColorChangeInhibitTime), kSet, 0},
    {582, OPT(EGT_ColorChangeInhibitTime), kSet, 1},
    {583, OPT(DU_CommandN1), kToggle, 0},
    {584, OPT(DU_DoubleDerate), kToggle, 0},
    {585, OPT(DU_RealStart), kToggle, 0},
    {586, OPT(FlightControlSurfaceIndication), kToggle, 0},
    {588, OPT(BrakeTemperatureMonitoringSystem), kToggle, 0},
    {589, OPT(TirePressureIndicationSystem), kToggle, 0},
    {590, OPT(DU_FlapLoadRelief), kToggle, 0},
    {591, OPT(InhibitPopupLeftOutboard), kToggle, 0},
    {592, OPT(InhibitPopupRightOutboard), kToggle, 0},
    {593, OPT(InhibitPopupLeftInboard), kToggle, 0},
    {594, OPT(InhibitPopupRightInboard), kToggle, 0},
    {595, OPT(InhibitPopupLeftCDU), kToggle, 0},
    {596, OPT(InhibitPopupRightCDU), kToggle, 0},
    {597, OPT(InhibitPopupLeftEFB), kToggle, 0},
    {598, OPT(InhibitPopupRightEFB), kToggle, 0},
    {599, OPT(GPWS_2500), kToggle, 0},
    {600, OPT(GPWS_1000), kToggle, 0},
    {601, OPT(GPWS_400), kToggle, 0},
    {602, OPT(GPWS_300), kToggle, 0},
    {603, OPT(GPWS_200), kToggle, 0},
    {604, OPT(GPWS_100), kToggle, 0},
    {605, OPT(GPWS_50), kToggle, 0},
    {606, OPT(GPWS_40), kToggle, 0},
    {607, OPT(GPWS_30), kToggle, 0},
    {608, OPT(GPWS_20), kToggle, 0},
    {609, OPT(GPWS_10), kToggle, 0},
    {610, OPT(GPWS_ApproachMins), kToggle, 0},
    {611, OPT(GPWS_Mins), kToggle, 0},
    {612, OPT(GPWS_500), kToggle, 0},
    {613, OPT(GPWS_500_Smart), kSet, 0},
    {614, OPT(GPWS_500_Smart), kSet, 1},
    {615, OPT(GPWS_V1), kToggle, 0},
    {616, OPT(GPWS_AirspeedLow), kToggle, 0},
    {618, OPT(RAAS), kToggle, 0},
    {619, OPT(RAAS_Unit), kSet, 0},
    {620, OPT(RAAS_Unit), kSet, 1},
    {621, OPT(RAAS_Unit), kSet, 2},
    {622, OPT(RAAS_TaxiTakeoffCaution), kToggle, 0},
    {623, OPT(RAAS_ApproachingRwyCallout), kToggle, 0},
    {624, OPT(RAAS_OnRunwayCallout), kToggle, 0},
    {625, OPT(RAAS_InsufficientRunwayLengthTakeoffCaution), kToggle, 0},
    {626, OPT(RAAS_InsufficientRwyLengthonGNDCallout), kToggle, 0},
    {628, OPT(RAAS_ExtendedHoldingOnRwyCallout), kToggle, 0},
    {630, OPT(RAAS_DistanceRemainingLandingInFltCallout), kToggle, 0},
    {631, OPT(RAAS_DistanceRemainingRTOCallout), kToggle, 0},
    {632, OPT(RAAS_RunwayEndCallout), kToggle, 0},
    {633, OPT(RAAS_ApproachingRwyInFltCallout), kToggle, 0},
    {635, OPT(RAAS_ApproachingShortRwyInFltALERT), kToggle, 0},
    {637, OPT(RAAS_DistanceRemainingGoAroundCallout), kToggle, 0},
    {639, OPT(InhibitGW), kToggle, 0},
    {640, OPT(ResetPERF), kToggle, 0},
    {641, OPT(EngineBump), kToggle, 0},
    {642, OPT(PlanFuel), kToggle, 0},
    {643, OPT(AutoFlightLandingAltitude), kToggle, 0},
    {644, OPT(QuietClimb), kToggle, 0},
    {645, OPT(STDfix), kToggle, 0},
    {646, OPT(CDUstyle), kToggle, 0},
    {647, OPT(AutoRadioTuning), kToggle, 0},
    {648, OPT(ACARS), kToggle, 0},
    {649, OPT(ACARSWeather), kSet, 0},
    {650, OPT(ACARSWeather), kSet, 2},
    {651, OPT(IntelligentCruiseAccelMode), kToggle, 0},
    {653, OPT(IntelligentCruiseAccelRate), kSet, 1},
    {654, OPT(IntelligentCruiseAccelRate), kSet, 2},
    {655, OPT(IntelligentCruiseAccelRate), kSet, 4},
    {656, OPT(AutoFuelBalance), kToggle, 0},
    {657, OPT(PauseBeforeFuelLow), kToggle, 0},
    {659, OPT(PauseBeforeTD), kToggle, 0},
    {661, OPT(IRU_Alignment_FullTime), kSet, 0},
    {662, OPT(IRU_Alignment_FullTime), kSet, 1},
    {663, OPT(IRU_Alignment_FullTime), kSet, 2},
    {665, OPT(IRU_Alignment_FullTime), kSet, 3},
    {666, OPT(HighAltitudeLandingSwitch), kToggle, 0},
    {667, OPT(AutoOffTaxiLlight), kToggle, 0},
    {668, OPT(LandingLlightAlternateFlash), kToggle, 0},
    {669, OPT(LavatorySmoke), kToggle, 0},
    {670, OPT(SingleEFIS), kToggle, 0},
    {671, OPT(AutoSetTrim), kToggle, 0},
    {672, OPT(ParkingBrake), kSet, 0},
    {673, OPT(ParkingBrake), kSet, 1},
    {674, OPT(CabinLightAutoMode), kSet, 0},
    {676, OPT(CabinLightAutoMode), kSet, 1},
    {677, OPT(CabinWindowMode), kSet, 0},
    {678, OPT(CabinWindowMode), kSet, 1},
    {679, OPT(CabinWindowMode), kSet, 2},
};
#undef OPT

// SAVE has no row in the table, so the click function tests for it before searching.
constexpr int32_t kSave = 686;
constexpr int32_t kDoneFrames = 36;
constexpr int32_t kOptionsAsked = kOptionsNew;

// One byte comes back as 0..255. Other widths are copied into a zeroed int32_t, so on a
// little-endian machine the upper half of a 2-byte field reads as 0. The memcpy also spares the
// byte pointer any alignment demand. Of a field wider than four bytes, the first four are read.
int32_t read(const uint8_t* at, size_t size) {
    if (size == 1) return *at;
    int32_t v = 0;
    std::memcpy(&v, at, std::min(size, sizeof v));
    return v;
}

// Mirrors read: one byte is cut from the value, other widths take its leading bytes in memory, and
// bytes past the fourth stay as they were.
void write(uint8_t* at, size_t size, int32_t v) {
    if (size == 1) *at = static_cast<uint8_t>(v);
    else std::memcpy(at, &v, std::min(size, sizeof v));
}

// Changes the unit's own copy and not the block, so an edit goes no further until SAVE. The copy
// pointer must not be null here; the click function checks it before calling.
void press(EfbUnit& u, const OptionButton& b) {
    uint8_t* at = u.manager_copy_ptr + kMgrOptions + b.field;
    const int32_t now = read(at, b.size);
    int32_t v = now;
    switch (b.kind) {
    // Any non-zero value counts as on: a stored 3 becomes 0, and the next press makes it 1.
    case kToggle: v = now ? 0 : 1; break;
    case kSet: v = b.value; break;
    case kSlider: v = efb_slider_percent(u.press_x, u.slider_left); break;
    }
    // Pressing the choice that is already active writes nothing and does not flag the unit as
    // changed. With StartupState at 1, button 513 returns here; with 0 it goes on and stores 1.
    // Toggles and sliders are written and flagged on each press.
    if (b.kind == kSet && v == now) return;
    write(at, b.size, v);
    u.options_changed = 1;
}

// Only the options this unit changed go out, onto the block as it is now: what the other EFB or the manager
// program changed since the page opened stays.
void save(EfbUnit& u) {
    // With no manager view or no copy nothing is published, and the send countdown does not start
    // either.
    if (!g_manager_view || !u.manager_copy_ptr) return;
    u.options_send_count = kDoneFrames;
    // Both writes below go through one publish call, so the options and the request that announces
    // them belong to the same update of the block.
    efb_publish([&](uint8_t* block) {
        // options_opened is the baseline: what in the copy still equals it counts as untouched by
        // this unit. If this unit switched RAAS and the other EFB has meanwhile switched ACARS,
        // both changes are in the block afterwards.
        efb_publish_changes(block + kMgrOptions, u.manager_copy_ptr + kMgrOptions, u.options_opened, kMgrOptionsSize);
        // A local copy, because memcpy needs an address to read from.
        const int32_t asked = kOptionsAsked;
        // Written after the options, so that the request does not precede the data it refers to.
        std::memcpy(block + kMgrOptionsChanged, &asked, sizeof asked);
    });
}

}  // namespace

// Finds the button's row by a plain search and applies it. Numbers without a row, such as 519, are
// ignored. The outcome is left alone, so the pending entry is still committed at the end of the
// click.
void efb_click_panel_style(EfbUnit* unit, int32_t button, EfbClickOutcome*) {
    if (!unit) return;
    // Tested ahead of the copy pointer, which save checks for itself.
    if (button == kSave) return save(*unit);
    if (!unit->manager_copy_ptr) return;
    // Each button number occurs once in the table, so the first match ends the search.
    for (const OptionButton& b : kOptionButtons)
        if (b.button == button) return press(*unit, b);
}
