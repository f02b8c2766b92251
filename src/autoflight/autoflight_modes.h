// The autoflight's mode and engagement codes, as the MCP buttons, the autoflight step and the displays use
// them. Records only, so that every layer may include it.
#pragma once
#include <cstdint>

// g_afds_pitch_mode and g_afds_pitch_armed (a request is one of none .. pitch hold).
enum class PitchMode : int32_t {
    kNone = 0,
    kAltHold = 1,     // altitude hold or acquire
    kVs = 2,
    kLvlChg = 3,
    kVnav = 4,
    kApp = 5,         // glide slope
    kHold = 6,
    kTakeoff = 7,
    kGoAround = 8,
};

// g_afds_roll_mode and g_afds_roll_armed (roll hold is a request only; takeoff and go-around are modes only).
enum RollMode : int32_t {
    kRollNone = 0,
    kRollHdgSel = 1,
    kRollLnav = 2,
    kRollVorLoc = 3,
    kRollAppLoc = 4,       // the approach's localizer
    kRollHold = 5,
    kRollTakeoff = 6,
    kRollGoAround = 7,
};

// g_at_mode and g_at_mode_request (armed only is a request only).
enum class AtMode : int32_t {
    kNone = 0,
    kArmed = 1,
    kSpeed = 2,
    kLvlChg = 3,         // LVL CHG thrust
    kVnav = 4,           // VNAV thrust
    kN1 = 5,
    kToga = 6,           // takeoff and go-around thrust
};

// g_lvl_chg_direction.
enum LvlChgDirection : int32_t { kLvlChgNone = 0, kLvlChgClimb = 1, kLvlChgDescent = 2 };

// g_ap_channel.
enum FccMaster : int32_t { kFccMasterNone = 0, kFccMasterA = 1, kFccMasterB = 2 };

// Why a channel disconnected (g_ap_disc_reason).
enum DisconnectReason : int32_t {
    kDiscNone = 0,
    kDiscGaVnav = 1400,              // VNAV pressed in go-around dropped the second channel
    kDiscGaLvlChg = 1401,            // LVL CHG pressed in go-around
    kDiscGaApp = 1403,               // APP pressed in go-around
    kDiscGaAltHld = 1404,            // ALT HLD pressed in go-around
    kDiscGaVs = 1405,                // V/S pressed in go-around
    kDiscCmdReleased = 1406,         // the CMD button released the channel
    kDiscSingleChannelApproach = 1407,   // CMD engaged single-channel in an approach, dropping the other
    kDiscOtherCmd = 1408,            // the other CMD engaged
    kDiscCwsA = 1409,                // CWS A engaged
    kDiscCwsB = 1410,                // CWS B engaged
    kDiscDisengageBar = 1411,
    kDiscGoAroundOnGround = 1412,    // go-around from a dual-channel approach on the ground
    kDiscGoAround = 1413,
    kDiscTogaSingleCmd = 1414,       // TO/GA with a single CMD channel
    kDiscWheelButton = 1415,         // the control-wheel disconnect button
};

// The autoflight's last-action codes (g_af_last_action) written by the trim inputs.
enum TrimDisengage : int32_t {
    kTrimEventElevatorUp = 1200,     // a trim event with the elevator above 0
    kTrimEventElevatorDown = 1201,
    kTrimSwitchNoseDown = 1416,
    kTrimSwitchNoseUp = 1417,
};

// The engaged pitch annunciation (g_fma_pitch_mode).
enum class PitchFma : int32_t {
    kNone = 0,
    kToga = 1,
    kVs = 2,
    kAltAcq = 3,
    kAltHold = 4,
    kVnavSpd = 5,
    kVnavPth = 6,
    kMcpSpd = 7,
    kGs = 8,
    kFlare = 9,
    kVnavAlt = 10,
    kGp = 11,
};

// The armed pitch annunciation (g_pitch_mode).
enum ArmedPitch : int32_t {
    kArmedPitchNone = 0,
    kArmedGs = 1,
    kArmedVs = 2,
    kArmedGsVs = 3,
    kArmedFlare = 4,
    kArmedGp = 5,
    kArmedVnav = 6,
};

// The armed roll annunciation (g_lateral_mode); 2 and 6 both show LNAV.
enum ArmedRoll : int32_t {
    kArmedRollNone = 0,
    kArmedVorLoc = 1,
    kArmedLnav = 2,
    kArmedFac = 3,
    kArmedBackCourse = 4,
    kArmedRollout = 5,
    kArmedLnavOnly = 6,
    kArmedLnavVorLoc = 7,
    kArmedLnavFac = 8,
    kArmedLnavBackCourse = 9,
    kArmedLnavRollout = 10,
};

// The engaged autothrottle annunciation (g_fma_at_mode).
enum class FmaAt : int32_t {
    kNone = 0,
    kN1 = 1,
    kGa = 2,
    kRetard = 3,
    kFmcSpd = 4,
    kMcpSpd = 5,
    kThrHld = 6,
    kArm = 7,
    kTest = 8,
};

// The engaged roll annunciation (g_fma_roll_mode).
enum class FmaRoll : int32_t {
    kNone = 0,
    kHdgSel = 1,
    kVorLoc = 2,
    kLnav = 3,
    kFac = 4,
    kBackCourse = 5,
    kRollout = 6,
};

// The target altitude's capture (g_alt_capture_state): acquiring it, then holding it.
enum class AltCapture : int32_t { kNone = 0, kAcquiring = 1, kHolding = 2 };

// VNAV's thrust (g_vnav_thr_state): climb thrust, the retard to idle, idle (ARM), the speed on thrust (FMC SPD).
enum class VnavThrust : int32_t { kNone = 0, kClimb = 1, kRetard = 2, kIdle = 3, kSpeedOnThrust = 4 };

// The landing retard (g_retard_state).
enum class LandingRetard : int32_t { kNone = 0, kRetarding = 1, kLeversAtIdle = 2 };

// The takeoff's pitch guidance (g_takeoff_phase): the TO/GA press starts it; on the ground below 60 kt, then
// at 60 kt or more; the rotation to 15 degrees; then the speed.
enum class TakeoffPhase : int32_t { kStart = 0, kGroundSlow = 1, kGroundFast = 2, kRotation = 3, kSpeed = 4 };

// The takeoff thrust (g_toga_thrust_state): N1, THR HLD from 84 kt, ARM from 800 ft; the go-around's GA.
enum class TogaThrust : int32_t { kNone = 0, kN1 = 1, kThrHld = 2, kArm = 3, kGa = 4 };

// The thrust VNAV asks of the autothrottle (g_vnav_thr_mode).
enum class VnavThrustDemand : int32_t { kNone = 0, kClimb = 1, kIdleDescent = 3 };

// What CWS roll holds (g_cws_roll_state): the bank, the roll back to wings level, then the heading.
enum class CwsRoll : uint8_t { kBankHold = 0, kWingsLevel = 1, kHeadingHold = 2 };

// The go-around's pitch guidance (g_ga_phase): the pitch up, then the go-around speed.
enum class GoAroundPhase : int32_t { kNone = 0, kPitchUp = 1, kSpeed = 2 };

// The glide-path law's result (g_approach_state): no source, below the path flying level, tracking it, the
// flare, on the ground. Later stages compare greater.
enum class GlidePath : int32_t { kNone = 0, kLevel = 1, kTracking = 2, kFlare = 3, kOnGround = 4 };

// The altitude alert of a side (g_alt_alert_state), by where the aircraft is from the MCP altitude.
enum class AltAlert : int32_t {
    kInactive = 0,
    kWithin300 = 1,              // within 300 ft
    kAboveAfterCapture = 2,      // more than 300 ft above after the capture: flashing
    kFarAbove = 3,               // more than 900 ft above
    kNearingFromAbove = 4,       // between 900 and 300 ft above, approaching: white emphasis
    kBelowAfterCapture = 5,      // more than 300 ft below after the capture: flashing
    kFarBelow = 6,               // more than 900 ft below
    kNearingFromBelow = 7,       // between 900 and 300 ft below, approaching: white emphasis
};

// The head-up guidance mode the TO/GA press sets (g_hud_mode).
enum class HudMode : int32_t { kPrimary = 0 };

// The developer roll tests (g_roll_test_page_mode, g_afds_tuning_mode): a page may hold any code typed in.
enum class RollTest : int32_t { kNone = 0, kHoldHeading = 2, kDmeArc = 7 };

// The developer pitch tests (g_pitch_test_page_mode, g_pitch_tuning_mode).
enum class PitchTest : int32_t { kNone = 0, kHoldPitch = 1, kCatchPitchSpeed = 2 };
