/*
 * Lays out the cockpit sounds as a compile-time table of rows, expands it into numbered slots and
 * keeps one buffer per slot. load_cockpit_sounds, run by the sound start thread, walks the slots,
 * builds each path and stores the created buffer, then connects the sound service for the engine
 * sounds and raises g_sound_loads. Players go from word to slot with sound_slot and from slot to
 * buffer with sound_buffer, and may do so while loading goes on, because the buffers are atomic.
 * release_cockpit_sounds gives up the timer, the engine sounds, the service and the buffers.
 */
#include "sound/sound_table.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/module_context_ops.h"
#include "base/state_lock.h"
#include "sound/engine_sounds.h"
#include "sound/sound_buffer.h"

// Indexed by slot, in the same numbering as kSlots. Null means not loaded: the load has not got
// that far, the file failed or the sounds were released. A non-null entry owns its buffer, so
// whoever empties a slot with exchange must release what comes back, as release_cockpit_sounds and
// release_door_buffers do.
std::atomic<plat::audio::Buffer> g_sound_buffers[kSoundSlotCount];
// Non-zero while the sound timer runs. sound_start_poll sets it and release_cockpit_sounds clears
// it, so the timer is neither set twice nor killed when it was never made.
uintptr_t g_sound_timer_id = 0;
// Kept after the first successful query, so a later load that still lacks the service can ask for
// it without looking up the provider anew.
plat::audio::Provider g_sound_provider = nullptr;
// Number of loads finished since the last shutdown. It is the loading thread's signal to
// sound_start_poll, which compares it with its own copy; sound_shutdown sets both back to 0.
std::atomic<int32_t> g_sound_loads{0};

namespace {

// The folder decides the shape of the path in sound_slot_path. The first four values, 0 to 3, are
// also indexes into kFolderNames, so their order must match that array, and a new folder that uses
// the array belongs before kFolderEngineStart.
enum SoundFolder : uint8_t {
    kFolderMisc,
    kFolderSwitches,
    kFolderTcas,
    kFolderEgpws,
    // This value and the next have no entry in kFolderNames; sound_slot_path handles them in cases
    // of their own.
    kFolderEngineStart,
    kFolderSimulator,
};

// One line of the source table, standing for `count` consecutive slots that share folder and
// group. With `word` set, all elements load the same file into separate buffers, so the ten
// elements of "Close_Door" can sound independently; with `words` set, each element names its own
// file.
struct SoundRow {
    SoundFolder folder;
    SoundGroup group;
    // Must not exceed the entries behind `words`, and must stay at 16 or below because loop_mask
    // has 16 bits; the largest in the table is 10.
    uint8_t count;
    // For the engine start rows 0x12 is binary 10010, so elements 1 and 4 loop: the second part of
    // each engine's three. For the flap motor 0x2 marks element 1, "FlapMotorMovement", between a
    // start and a stop that play once.
    uint16_t loop_mask;          // bit n: element n loops
    const char* word;            // the file of every element, or null when `words` names one per element
    // Exactly one of `word` and `words` is set in each row. make_slot_table prefers `word`, and
    // would read through a null `words` if neither were set.
    const char* const* words;
};

// Engine start elements are [engine][part].
constexpr const char* kStartOwnWords[6] = {"StartL_Part1", "StartL_Part2", "StartL_Part3",
                                           "StartR_Part1", "StartR_Part2", "StartR_Part3"};
// Both engines name the same three files here, yet each element gets its own slot and buffer, so
// the two starts can overlap. sound_slot tells them apart by occurrence: "StartX_Part2" with
// element 0 is index 1 of this row, with element 1 it is index 4.
constexpr const char* kStartCommonWords[6] = {"StartX_Part1", "StartX_Part2", "StartX_Part3",
                                              "StartX_Part1", "StartX_Part2", "StartX_Part3"};
constexpr const char* kFlapMotorWords[3] = {"FlapMotorStart", "FlapMotorMovement", "FlapMotorStop"};

// In load order; the order only decides which sounds become available first.
constexpr SoundRow kSoundRows[] = {
    {kFolderMisc, kGroupPanel, 1, 0x1, "Bell", nullptr},
    {kFolderMisc, kGroupCockpit075, 1, 0x1, "TakeOffConfig", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x1, "LandingGear", nullptr},
    {kFolderSwitches, kGroupMisc075, 1, 0x0, "ParkingBrakeSet", nullptr},
    {kFolderSwitches, kGroupMisc075, 1, 0x0, "ParkingBrakeRelease", nullptr},
    {kFolderMisc, kGroupMisc075, 1, 0x1, "Trim", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "SpeedBrakeLeverDeploy", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "SpeedBrakeLeverArm", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "SpeedBrakeLeverArmToDown", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x1, "SpeedBrakeLeverMovement", nullptr},
    {kFolderMisc, kGroupPanel, 1, 0x0, "PassengerSigns", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x1, "GroundCall_Ext", nullptr},
    {kFolderMisc, kGroupPanel, 1, 0x1, "OverSpeed", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "Traffic", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "MonitorVspeed", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "Climb", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "CrossingClimb", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "Descend", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "CrossingDescend", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "IncreaseClimb", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "IncreaseDescent", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "DescentNow", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "ClimbNow", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "ClearConflict", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "AdjustVspeed", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "Maintain", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "MaintainCross", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "TCAStestFail", nullptr},
    {kFolderTcas, kGroupPanel, 1, 0x0, "TCAStestOK", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "AirspeedLow", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "Windshear", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CautionTerrain", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CautionObstacle", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "ObstaclePullUP", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_10", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_100", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_1000", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_20", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_200", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_30", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_300", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_40", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_400", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_50", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_500", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_60", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_ApproachMinimums", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "CallOut_Minimums", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "MaxBrakesMaxReverse", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "OverrunGoAround", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "SpeedbrakeSpeedbrake", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "PWS_GAWindshearAhead", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "PWS_MonitorRadarDisplay", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "PWS_WindshearAhead", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_0", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_1", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_2", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_3", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_4", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_5", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_6", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_7", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_8", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_9", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_30", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_100", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_1000", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Approaching", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Available", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Blank", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_CautionOnTaxiway", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_CautionShortRunway", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Center", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Feet", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Left", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Meter", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_OnRunway", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Remaining", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Right", nullptr},
    {kFolderEgpws, kGroupPanel, 1, 0x0, "RAAS_Runways", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "GPWS_test", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "GPWS_test1", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "DontSink", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "GlideSlope", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "SinkRate", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "SinkRatePullUP", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "Terrain", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "TerrainPullUP", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "TooLowTerrain", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "TooLowGear", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "TooLowFlap", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "BankAngle", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "V1", nullptr},
    {kFolderEgpws, kGroupOwn, 1, 0x0, "CallOut_2500", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x1, "VHF_Noise", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "ACARS", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "Packs", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "Electrics", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "Drag", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "DragGear", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "Cockpit", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "NoseGearRattle", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "NoseGearAirflow", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "NoseGearAirflow_ext", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "NoseGearGroundroll", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "SpeedbrakeCockpitRattle", nullptr},
    {kFolderSimulator, kGroupPanel, 1, 0x0, "MRSDITL", nullptr},
    {kFolderSimulator, kGroupPanel, 1, 0x0, "MRSDAHL", nullptr},
    {kFolderSimulator, kGroupPanel, 1, 0x0, "MRSSP", nullptr},
    {kFolderMisc, kGroupPanel, 1, 0x1, "Stall", nullptr},
    {kFolderMisc, kGroupPanel, 1, 0x0, "Horn", nullptr},
    {kFolderMisc, kGroupPanel, 1, 0x0, "APDisconnect", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPAltNormSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPRTLCPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPRTLCRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPSATSwitchIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPSATSwitchOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPMicPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPReceiverVolumePush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPReceiverVolumeRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ACPVBRSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SelectorSmall", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ADFFreqDialInner", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ADFFreqDialMiddle", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ADFFreqDialOuter", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AileronTrimSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AileronTrimSwitchRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "APUSwitch_OffToOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "APUSwitch_OnToOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "APUSwitch_OnToStart", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "APUSwitch_StartToOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AttendantGroundCrewCallButtonIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AttendantGroundCrewCallButtonOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SeatBeltSignSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AutobrakeSelector", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AutopilotDisconnect_ButtonIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "AutopilotDisconnect_ButtonOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "BatterySwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "BatterySwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "BatterySwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "BatterySwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CabinUtilSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CabinUtilSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireArmButton", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireDetectionSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireExtinguishButtonPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireExtinguishButtonRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireExtinguishCover", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CargoFireTestSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CDUKeyPress", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CDUKeyRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CommFreqDialInner", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CommFreqDialOuter", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "CommHFSensDial", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "DomeLightOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "DomeLightOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_Dial", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_MapMode", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_MapRange", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_Mins_Reset", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_RadioMinsBaro", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EFIS_VORADF", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelACSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelDCSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelBusTransferSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelBusTransferSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelBusTransferSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelMaintButtonIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ElectricalPanelMaintButtonOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineAntiIceSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineFireBottleTestPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineFireBottleTestRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineFireTestPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineFireTestRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineIgnitorSelectSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineOverheatDetectionSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineStartSwitch_ContToOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineStartSwitch_CutOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineStartSwitch_OffToCont", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "EngineStartSwitch_OffToGnd", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FDSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireHandle_Pull", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireHandle_Push", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireHandle_Rotate", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireWarnBellCutoutPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireWarnBellCutoutRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireWarningPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FireWarningRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown0", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown1", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown2", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown5", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown10", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown15", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown25", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown30", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsDown40", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp0", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp1", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp2", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp5", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp10", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp15", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp25", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp30", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlapsUp40", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightControlSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightControlSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightControlSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightControlSwitchStanbyRudder", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightRecorderSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightRecorderSwitchCoverDown", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FlightRecorderSwitchCoverUp", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelCrossfeedSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelLeverLeftCutOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelLeverLeftOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelLeverRightCutOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelLeverRightOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "FuelPumpSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GearLever", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorDriveDisconnectSwitchPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorDriveDisconnectSwitchRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorDriveSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorDriveSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GeneratorSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GroundPowerSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "GroundPowerSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HydraulicEDP1Switch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HydraulicEDP2Switch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HydraulicEMDPLSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HydraulicEMDPRSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "IFEPassSeatOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "IFEPassSeatOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HGSBrightnessDial", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "HGS_Switch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "IRSSelector", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LEDeviceTestSwitchPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LEDeviceTestSwitchRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsAntiCollisionOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsAntiCollisionOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsLandingLightSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsLandingLightSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsLogoLightSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsLogoLightSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsPositionLightSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsPositionLightSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsRunwayTurnoffLightOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsRunwayTurnoffLightOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsTaxiOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsTaxiOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsWheelWellOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsWheelWellOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsWingOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LightsWingOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MachAirspeedTestSwitchIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MachAirspeedTestSwitchOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MasterCautionPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MasterCautionRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPAirspeedKnob", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPAltitudeKnob", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPAutopilotDisengageBarDown", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPAutopilotDisengageBarUp", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPAutothrottleSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPBankangleSelector", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPCourseKnobLeft", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPCourseKnobRight", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPHeadingKnob", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "MCPVSDial", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "NavigationIRSDisplaySelector", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackBleedSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackBleedSwitchAPU", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackEquipCoolingSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackIsolationValve", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackRecircFanSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackTripResetButtonPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PackTripResetButtonRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PassengerOxygenSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PassengerOxygenSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PassengerOxygenSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PressurisationFlightAltKnob_Rotate", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PressurisationLandingAltKnob_Rotate", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PressurisationOutflowValveSwitchPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PressurisationOutflowValveSwitchRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "PressurizationModeSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ProbeHeatSwitchDown", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ProbeHeatSwitchUp", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SixPackPush", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SixPackRelease", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SpoilerSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SpoilerSwitchCoverDown", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SpoilerSwitchCoverUp", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StabTrimCutoutSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StabTrimCutoutSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StabTrimCutoutSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StallWarningTestIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StallWarningTestOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StandbyPowerSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StandbyPowerSwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "StandbyPowerSwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TransponderAtcALTSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TransponderIdentSwitchIn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TransponderIdentSwitchOut", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TransponderModeKnobSelect", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TrimRockerSwitchDown", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "TrimRockerSwitchUp", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "WindowHeatSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "WingAntiIceSwitchOnOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "WiperSwitch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "YawDamperSwitchOff", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "YawDamperSwitchOn", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "Switch", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SwitchCoverClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SwitchCoverOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "Selector", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "SwitchSmall", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "Button", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ButtonSmall", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "LampTest", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ManualGearExtentAccessDoorClose", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ManualGearExtentAccessDoorOpen", nullptr},
    {kFolderSwitches, kGroupMisc, 1, 0x0, "ManualGearExtentHandle", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x1, "AirportAmbient", nullptr},
    {kFolderMisc, kGroupCockpit, 1, 0x0, "WindowMove", nullptr},
    {kFolderMisc, kGroupCockpit, 1, 0x0, "WindowUnlock", nullptr},
    {kFolderMisc, kGroupCockpit, 1, 0x1, "APU", nullptr},
    {kFolderMisc, kGroupCockpit, 1, 0x0, "APUShutdown", nullptr},
    {kFolderMisc, kGroupCockpit, 1, 0x0, "APUStartup", nullptr},
    {kFolderMisc, kGroupCockpit, 10, 0x0, "Close_Door", nullptr},
    {kFolderMisc, kGroupCockpit, 10, 0x0, "Open_Door", nullptr},
    {kFolderMisc, kGroupCockpit04, 1, 0x0, "Bus", nullptr},
    {kFolderMisc, kGroupCockpit04, 1, 0x0, "BatteryBusRelay", nullptr},
    {kFolderMisc, kGroupCockpit04, 1, 0x0, "APUBusRelay", nullptr},
    {kFolderMisc, kGroupCockpit04, 2, 0x0, "ReverserCowl", nullptr},
    {kFolderMisc, kGroupCockpit04, 2, 0x0, "ReverserCowlSlow", nullptr},
    {kFolderMisc, kGroupMisc, 2, 0x0, "ReverseThrustActivate", nullptr},
    {kFolderMisc, kGroupMisc, 2, 0x0, "ReverseThrustDeActivate", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "HGS_Stow", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "HGS_Down", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "VisorOpen", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "VisorClose", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "OxygenTestEnd", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x0, "OxygenTestStart", nullptr},
    {kFolderMisc, kGroupMisc, 1, 0x1, "OxygenFlow", nullptr},
    {kFolderMisc, kGroupMisc075, 1, 0x1, "Hydraulics_ext", nullptr},
    {kFolderMisc, kGroupOwn, 1, 0x0, "NoseGearTD1", nullptr},
    {kFolderEngineStart, kGroupOwn, 6, 0x12, nullptr, kStartOwnWords},
    {kFolderEngineStart, kGroupOwn, 6, 0x12, nullptr, kStartCommonWords},
    {kFolderMisc, kGroupOwn, 3, 0x2, nullptr, kFlapMotorWords},
    {kFolderMisc, kGroupCockpit, 2, 0x0, "WiperSlow", nullptr},
    {kFolderMisc, kGroupCockpit, 2, 0x0, "WiperFast", nullptr},
};
// Counts rows, not slots: the "Open_Door" row is one here and ten in kSoundSlotCount. Adding a row
// means raising kSoundRowCount by one and kSoundSlotCount by the row's `count`, or an assertion
// stops the build.
static_assert(sizeof kSoundRows / sizeof kSoundRows[0] == kSoundRowCount);

// What a row says about one element, with the mask already reduced to a flag and the word already
// chosen, so lookups need not know about rows. The word points at a string literal and needs no
// freeing.
struct SlotInfo {
    const char* word;
    SoundFolder folder;
    SoundGroup group;
    bool looping;
};

struct SlotTable {
    SlotInfo slots[kSoundSlotCount];
    // Next free index while the table is being built; afterwards the number of filled slots.
    int32_t count;
};

// Flattens the rows in order, so a slot number is the sum of the counts of all earlier rows plus
// the element. "Bell", "TakeOffConfig", "LandingGear" and "ParkingBrakeSet" become slots 0 to 3,
// and a row of ten takes the next ten numbers. Inserting a row therefore renumbers every slot
// after it: a number written into other code would go stale, a word looked up with sound_slot does
// not.
constexpr SlotTable make_slot_table() {
    SlotTable t{};
    for (const SoundRow& r : kSoundRows)
        for (int e = 0; e < r.count; ++e) {
            // With mask 0x12, element 1 gives 0x12 >> 1 = 0x9, whose low bit is 1, so it loops;
            // element 2 gives 0x4, low bit 0, so it plays once.
            bool looping = ((r.loop_mask >> e) & 1) != 0;
            // `t.count++` both picks the slot and moves on. Too many elements would write past
            // `slots`, which compile-time evaluation rejects as an error.
            t.slots[t.count++] = SlotInfo{r.word ? r.word : r.words[e], r.folder, r.group, looping};
        }
    return t;
}
// Being constexpr, the table is built by the compiler and never changes, so any thread may read it
// without a lock, before or after loading.
constexpr SlotTable kSlots = make_slot_table();
// Catches too few elements. A leftover slot would have a null word, and the strcmp in sound_slot
// would read through it.
static_assert(kSlots.count == kSoundSlotCount);

constexpr const char* kFolderNames[] = {"Misc", "Switches", "TCAS", "EGPWS"};
// Put before the word in files from the kFolderNames folders; engine start and simulator files go
// without it, and event words passed to sound_slot leave it out.
constexpr const char* kSoundPrefix = "Jexa737VIZ_";
// Limit on the folder text: with the 7 that sound_slot_path adds to the length of g_addon_dir, 792
// characters pass (799 < 800) and 793 do not.
constexpr size_t kSoundFolderSize = 800;
// Room for the whole path. In the longest pattern, Sound\Switches with its separators, prefix and
// extension, a 792-character folder plus 31 fixed characters still leaves 200 for the word and one
// for the terminator.
constexpr size_t kSoundPathSize = 1024;

// The one range test behind the slot functions. It lets -1, the answer of sound_slot for an
// unknown word, be passed on to them without indexing outside the arrays.
bool valid_slot(int32_t slot) { return slot >= 0 && slot < kSoundSlotCount; }

// Gets the provider, then the service, then the two engine configurations, stopping at the first
// step that yields nothing. What it has obtained stays in globals, so a later load takes up where
// this one stopped.
void connect_sound_service() {
    // The panel interface or its query function may be absent; the provider then stays null. The
    // cockpit buffers do not depend on it and are already loaded by this time.
    if (!g_sound_provider && g_panels && g_panels->query_service)
        g_sound_provider = static_cast<plat::audio::Provider>(
            g_panels->query_service(&plat::audio::kSoundProviderInterface, &plat::audio::kSoundProviderInterface));
    // A service already present means an earlier run went on to load the engine configurations, so
    // they are not loaded a second time.
    if (!g_sound_provider || g_sound_service) return;
    plat::audio::provider_query_service(g_sound_provider, &plat::audio::kSoundServiceId,
                                        &plat::audio::kSoundServiceInterface, &g_sound_service);
    if (!g_sound_service) return;
    load_engine_sound_config(0);
    load_engine_sound_config(1);
}

}  // namespace

// Looks the window up under the state lock, because the start thread calls this as well as the
// thread that polls. The mutex is recursive, so a caller that already holds it may call this too.
plat::Window sound_sim_window() {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    return sim_window_find();
}

// Linear search that returns the element-th slot with this word, counting from 0, or -1 for a null
// word, a negative element, an unknown word or an element beyond the family. The ten doors are
// elements 0 to 9; element 10 of "Open_Door" finds no eleventh match and gives -1.
int32_t sound_slot(const char* event_word, int32_t element) {
    if (!event_word || element < 0) return -1;
    // The && lets `element` count down on matching words alone. For "Close_Door" and element 2 the
    // first match takes it to 1, the second to 0, and the third finds 0 and returns its slot.
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot)
        if (std::strcmp(kSlots.slots[slot].word, event_word) == 0 && element-- == 0) return slot;
    return -1;
}

// Never null, so the result can go straight into string functions even for a slot out of range.
const char* sound_slot_word(int32_t slot) { return valid_slot(slot) ? kSlots.slots[slot].word : ""; }

// A slot out of range is given kGroupOwn, a real group, so a caller that must tell the two apart
// has to check the slot itself.
SoundGroup sound_slot_group(int32_t slot) { return valid_slot(slot) ? kSlots.slots[slot].group : kGroupOwn; }

bool sound_slot_looping(int32_t slot) { return valid_slot(slot) && kSlots.slots[slot].looping; }

// One atomic read that takes no reference of its own, so the result must not be used after the
// slot's buffer has been released.
plat::audio::Buffer sound_buffer(int32_t slot) { return valid_slot(slot) ? g_sound_buffers[slot].load() : nullptr; }

// Writes the path of the slot's WAV file to `out` and returns true only when the whole path
// fitted. For a slot out of range or size 0 `out` is not written; after other failures it may hold
// a shortened path, so the caller must test the result before using the text.
bool sound_slot_path(int32_t slot, char* out, size_t size) {
    if (!valid_slot(slot) || size == 0) return false;
    const SlotInfo& s = kSlots.slots[slot];
    int n = 0;
    switch (s.folder) {
    case kFolderSimulator:
        // Relative to the process's current directory and not to the add-on: "MRSSP" gives
        // .\Sound\MRSSP.wav. This case returns by itself because the folder-length test at the end
        // concerns the add-on folder alone.
        n = std::snprintf(out, size, ".\\Sound\\%s.wav", s.word);
        // snprintf returns the length it wanted to write, without the terminator, so a result
        // equal to `size` already means one character was lost; a negative result means the
        // formatting failed.
        return n > 0 && static_cast<size_t>(n) < size;
    case kFolderEngineStart:
        n = std::snprintf(out, size, "%s\\Sound\\Engine\\Start\\%s.wav", addon_dir(), s.word);
        break;
    default:
        // "ParkingBrakeSet", a kFolderSwitches sound, gives the add-on folder, then
        // Sound\Switches, then a file name made of the prefix and ParkingBrakeSet.wav.
        n = std::snprintf(out, size, "%s\\Sound\\%s\\%s%s.wav", addon_dir(), kFolderNames[s.folder], kSoundPrefix,
                          s.word);
        break;
    }
    // A folder that does not fit its 800-byte text is not cut short into the path of some other file.
    return std::strlen(g_addon_dir) + 7 < kSoundFolderSize && n > 0 && static_cast<size_t>(n) < size;
}

// Fills every empty slot and then brings up the engine sounds. A file that fails leaves its slot
// null and does not stop the loop, so it costs that sound alone and a later load tries it again.
// One load must run at a time: the test and the store are separate steps, and two loaders could
// both find a slot empty and lose a buffer.
void load_cockpit_sounds() {
    char path[kSoundPathSize];
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        // Slots that already hold a buffer are kept, which avoids overwriting a pointer that still
        // has to be released. A path that does not fit skips the slot as well.
        if (g_sound_buffers[slot].load() || !sound_slot_path(slot, path, sizeof path)) continue;
        // Stored as soon as it is made, so each sound can be played while the rest are still
        // loading.
        g_sound_buffers[slot].store(create_sound_buffer(path));
    }
    connect_sound_service();
    start_engine_sounds_silently();
    // Raised last: when sound_start_poll sees the new number, the loop has stored its buffers and
    // the engine sounds have been dealt with, so the volumes can be applied. It is raised even
    // when some files failed, since the others still need the timer and volumes.
    g_sound_loads.fetch_add(1);
}

// Call it once the start thread has ended, or the loader could store a buffer into a slot that was
// already emptied. It must also come before the device is released, as in sound_shutdown, which
// resets g_sound_loads itself.
void release_cockpit_sounds() {
    // The timer goes first so that it does not start sound_update while the sounds are being taken
    // away. g_sound_timer_id is the flag here; the kill names the window and kSoundTimerId, as the
    // call that set the timer did.
    if (g_sound_timer_id) {
        plat::kill_timer(sound_sim_window(), kSoundTimerId);
        g_sound_timer_id = 0;
    }
    free_engine_sound_list(0);
    free_engine_sound_list(1);
    // The global is cleared before the release, so it never points at a service that has been
    // given up. Clearing it also makes connect_sound_service query again on a later load.
    plat::audio::Service service = g_sound_service;
    g_sound_service = nullptr;
    plat::audio::service_release(service);
    // Same order for the provider, released after the service that was obtained from it.
    plat::audio::Provider provider = g_sound_provider;
    g_sound_provider = nullptr;
    plat::audio::provider_release(provider);
    // exchange takes the pointer and leaves null in one step, so each buffer is released once, and
    // sound_buffer answers null from then on.
    for (auto& buffer : g_sound_buffers) plat::audio::release(buffer.exchange(nullptr));
}

LOAD_VALUES(g_sound_buffers, g_sound_loads, g_sound_provider, g_sound_timer_id)
