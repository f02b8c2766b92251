// The simulator's key events that the module reads or sends, by what each does. The numbers are the
// simulator's; where several events do the same for the aircraft they are listed as one group.
#pragma once
#include <cstdint>

namespace key_event {

// ---- Nose-wheel steering
inline constexpr uint32_t kSteeringAxis = 68043;             // the pilot's tiller axis
inline constexpr uint32_t kSteeringSet = 66818;              // the module answers 0 while steering is unavailable
inline constexpr uint32_t kSteeringSteps[2] = {66816, 66817};

// ---- NAV radios: every event that retunes NAV 1 or NAV 2, the set events first
inline constexpr uint32_t kNav1Set = 65708;                  // active frequency, four BCD digits
inline constexpr uint32_t kNav2Set = 65709;
inline constexpr uint32_t kNav1StandbySet = 66447;           // standby frequency, four BCD digits
inline constexpr uint32_t kNav2StandbySet = 66451;
inline constexpr uint32_t kNavTuning[2][8] = {{kNav1Set, 65640, 65641, 65642, 65643, 66445, 66446, 66448},
                                              {kNav2Set, 65644, 65645, 65646, 65647, 66449, 66450, 66452}};

// ---- Primary flight controls: keyboard steps, the pilot's axes and the module's own set events
inline constexpr uint32_t kElevatorStepDown = 65608;
inline constexpr uint32_t kElevatorStepUp = 65616;
inline constexpr uint32_t kElevatorNudgeDown = 65683;
inline constexpr uint32_t kElevatorNudgeUp = 65684;
inline constexpr uint32_t kAileronsStepLeft = 65611;
inline constexpr uint32_t kAileronsStepRight = 65613;
inline constexpr uint32_t kAileronNudgeLeft = 65685;
inline constexpr uint32_t kAileronNudgeCentre = 65686;
inline constexpr uint32_t kAileronNudgeRight = 65687;
inline constexpr uint32_t kRudderLeft = 65688;
inline constexpr uint32_t kRudderCentre = 65689;
inline constexpr uint32_t kRudderRight = 65690;
inline constexpr uint32_t kElevatorAxis = 65762;             // the pilot's axes, -16383..16383
inline constexpr uint32_t kAileronAxis = 65763;
inline constexpr uint32_t kRudderAxis = 65764;
inline constexpr uint32_t kElevatorSet = 65694;              // the module's (and the autoflight's) commands
inline constexpr uint32_t kAileronSet = 65695;
inline constexpr uint32_t kRudderSet = 65696;

// ---- Trim
inline constexpr uint32_t kElevatorTrimDown = 65607;         // nose down
inline constexpr uint32_t kElevatorTrimUp = 65615;           // nose up
inline constexpr uint32_t kElevatorTrimSet = 65766;
inline constexpr uint32_t kElevatorTrimAxisSet = 65706;      // the trim axis value, sent to hold the trim in its band
inline constexpr uint32_t kAileronTrimLeft = 66276;
inline constexpr uint32_t kAileronTrimRight = 66277;
inline constexpr uint32_t kRudderTrimLeft = 66278;
inline constexpr uint32_t kRudderTrimRight = 66279;

// ---- Throttles
inline constexpr uint32_t kThrottlesAxis = 65765;            // both levers, -16383..16383
inline constexpr uint32_t kThrottlesFull = 65596;
inline constexpr uint32_t kThrottle1Full = 65963;
inline constexpr uint32_t kThrottle2Full = 65968;
inline constexpr uint32_t kThrottle1Axis = 66420;
inline constexpr uint32_t kThrottle2Axis = 66423;
inline constexpr uint32_t kThrottle1Set = 65820;             // the lever as an axis value; the module's answers
inline constexpr uint32_t kThrottle2Set = 65821;
inline constexpr uint32_t kThrottle1ReverseAxis = 68047;
inline constexpr uint32_t kThrottle2ReverseAxis = 68048;
// Steps that can carry a lever at idle into reverse.
inline constexpr uint32_t kThrottlesReverseSteps[3] = {65602, 65617, 66634};
inline constexpr uint32_t kThrottle1ReverseStep = 65966;
inline constexpr uint32_t kThrottle2ReverseStep = 65971;
// The other events that move the simulator's levers: the module only takes the lever position they leave.
inline constexpr uint32_t kThrottlesOtherMoves[14] = {65598, 65600, 65604, 65609, 65697, 66225, 66226,
                                                      66227, 66228, 66229, 66230, 66231, 66232, 66233};
inline constexpr uint32_t kThrottle1OtherMoves[3] = {65964, 65965, 66635};
inline constexpr uint32_t kThrottle2OtherMoves[3] = {65969, 65970, 66636};

// ---- Autopilot master and mode events, answered through the MCP's buttons and knobs
inline constexpr uint32_t kApMasterToggle = 65580;
inline constexpr uint32_t kApMasterOff = 65791;              // the module's answer keeps the simulator's autopilot off
inline constexpr uint32_t kApMasterOn = 65792;
inline constexpr uint32_t kApHeadingHoldToggle = 65798;
inline constexpr uint32_t kApAltitudeHoldToggle = 65799;
inline constexpr uint32_t kApNavHoldOn = 65805;
inline constexpr uint32_t kApNavHoldOff = 65813;
inline constexpr uint32_t kApApproachHoldOn = 65806;
inline constexpr uint32_t kApApproachHoldOff = 65814;
inline constexpr uint32_t kApHeadingHoldOn = 65807;
inline constexpr uint32_t kApHeadingHoldOff = 65815;
inline constexpr uint32_t kApAltitudeHoldOn = 65808;
inline constexpr uint32_t kApAltitudeHoldOff = 65816;
inline constexpr uint32_t kApLevelChangeOn = 65811;
inline constexpr uint32_t kApLevelChangeOff = 65819;
inline constexpr uint32_t kApSpeedHoldToggle = 65859;
inline constexpr uint32_t kApMachHoldToggle = 65891;
inline constexpr uint32_t kAutothrottleArmToggle = 65860;    // value 10: the module's own, ignored
inline constexpr uint32_t kTakeoffGoAround = 65861;
inline constexpr uint32_t kApNavSwitch = 65723;
inline constexpr uint32_t kApApproachSwitch = 65724;
inline constexpr uint32_t kApHeadingSwitch = 65725;
inline constexpr uint32_t kApAltitudeSwitch = 65726;
inline constexpr uint32_t kApLnavSwitch = 65729;
inline constexpr uint32_t kApAltitudeInc = 65892;
inline constexpr uint32_t kApAltitudeDec = 65893;
inline constexpr uint32_t kApVsInc = 65894;
inline constexpr uint32_t kApVsDec = 65895;
inline constexpr uint32_t kApSpeedInc = 65896;
inline constexpr uint32_t kApSpeedDec = 65897;
inline constexpr uint32_t kApMachInc = 65916;
inline constexpr uint32_t kApMachDec = 65917;
inline constexpr uint32_t kApHeadingInc = 65879;             // right
inline constexpr uint32_t kApHeadingDec = 65880;             // left
inline constexpr uint32_t kApVsSwitch = 66099;
inline constexpr uint32_t kApAltitudeSwitchOn = 66103;
inline constexpr uint32_t kApAltitudeSwitchOff = 66104;
inline constexpr uint32_t kApAltitudeSwitchSet = 66105;      // 1 on, else off
inline constexpr uint32_t kApHeadingSwitchOn = 66106;
inline constexpr uint32_t kApHeadingSwitchOff = 66107;
inline constexpr uint32_t kApHeadingSwitchSet = 66108;
// The speed and Mach hold switches: on, off and set (1 on, else off).
inline constexpr uint32_t kApSpeedSwitchOn[4] = {66093, 66096, 66109, 66112};
inline constexpr uint32_t kApSpeedSwitchOff[4] = {66094, 66097, 66110, 66113};
inline constexpr uint32_t kApSpeedSwitchSet[4] = {66095, 66098, 66111, 66114};
inline constexpr uint32_t kFlightDirectorToggle = 66288;
// The MCP windows as the module sends them.
inline constexpr uint32_t kApVsSet = 66036;                  // ft/min
inline constexpr uint32_t kApSpeedSet = 66037;               // knots
inline constexpr uint32_t kApMachSet = 66038;                // Mach x 100
inline constexpr uint32_t kApHeadingSet = 66042;
inline constexpr uint32_t kApAltitudeSet = 66124;

// ---- Gear and brakes
inline constexpr uint32_t kGearToggle = 65570;
inline constexpr uint32_t kGearSet = 65700;                  // 1 down
inline constexpr uint32_t kGearUp = 66079;
inline constexpr uint32_t kGearDown = 66080;
inline constexpr uint32_t kBrakes = 65588;
inline constexpr uint32_t kBrakesLeft = 65720;
inline constexpr uint32_t kBrakesRight = 65721;
inline constexpr uint32_t kLeftBrakeAxis = 66387;
inline constexpr uint32_t kRightBrakeAxis = 66388;
inline constexpr uint32_t kParkingBrake = 65752;             // toggles

// ---- Yaw damper
inline constexpr uint32_t kYawDamperToggle = 65793;
inline constexpr uint32_t kYawDamperOn = 66069;
inline constexpr uint32_t kYawDamperOff = 66070;
inline constexpr uint32_t kYawDamperSet = 66071;

// ---- Flaps
inline constexpr uint32_t kFlapsUp = 65595;
inline constexpr uint32_t kFlapsDown = 65603;                // full
inline constexpr uint32_t kFlapsIncrease = 65758;
inline constexpr uint32_t kFlapsDecrease = 65759;
inline constexpr uint32_t kFlapsSet = 66534;                 // an axis value
inline constexpr uint32_t kFlapsDetentSet = 65698;           // the handle to a detent, detent x 2048

// ---- Speed brake
inline constexpr uint32_t kSpeedbrakeToggle = 65589;
inline constexpr uint32_t kSpeedbrakeOn = 66064;
inline constexpr uint32_t kSpeedbrakeOff = 66065;
inline constexpr uint32_t kSpeedbrakeSet = 65786;
inline constexpr uint32_t kSpeedbrakeAxis = 66382;
inline constexpr uint32_t kSpeedbrakeArmToggle = 65853;
inline constexpr uint32_t kSpeedbrakeArm = 66066;
inline constexpr uint32_t kSpeedbrakeDisarm = 66067;

// ---- Exterior lights
inline constexpr uint32_t kLandingLightsOn = 66059;
inline constexpr uint32_t kLandingLightsOff = 66060;
inline constexpr uint32_t kLandingLightsSet = 66061;
inline constexpr uint32_t kLandingLightsToggle = 65751;
inline constexpr uint32_t kTaxiLightsToggle = 66240;
inline constexpr uint32_t kLogoLightsToggle = 66376;
inline constexpr uint32_t kBeaconToggle = 66239;
inline constexpr uint32_t kWingLightsToggle = 66378;
inline constexpr uint32_t kNavLightsToggle = 66379;
inline constexpr uint32_t kStrobesOn = 66052;
inline constexpr uint32_t kStrobesOff = 66053;
inline constexpr uint32_t kStrobesSet = 66054;
inline constexpr uint32_t kStrobesToggle = 65560;
inline constexpr uint32_t kRecognitionLights = 66377;   // turns the simulator's token 622 on

// ---- Radios and altimeters
inline constexpr uint32_t kCom1StandbySet = 66371;           // four BCD digits
inline constexpr uint32_t kCom2StandbySet = 66443;
inline constexpr uint32_t kCom1ActiveHzSet = 67361;
inline constexpr uint32_t kCom2ActiveHzSet = 67362;
inline constexpr uint32_t kCom1StandbyHzSet = 67363;
inline constexpr uint32_t kCom2StandbyHzSet = 67364;
inline constexpr uint32_t kCom1Swap = 66372;
inline constexpr uint32_t kCom2Swap = 66444;
inline constexpr uint32_t kAdf1Set = 66479;                  // the packed BCD frequency
inline constexpr uint32_t kAdf2Set = 66556;
inline constexpr uint32_t kAdf1OuterDown = 65666, kAdf1OuterUp = 65648;
inline constexpr uint32_t kAdf1MiddleDown = 65667, kAdf1MiddleUp = 65649;
inline constexpr uint32_t kAdf1UnitsDown = 65668, kAdf1UnitsUp = 65650;
inline constexpr uint32_t kAdf2OuterDown = 66548, kAdf2OuterUp = 66544;
inline constexpr uint32_t kAdf2MiddleDown = 66549, kAdf2MiddleUp = 66545;
inline constexpr uint32_t kAdf2UnitsDown = 66550, kAdf2UnitsUp = 66546;
inline constexpr uint32_t kTransponderSet = 65715;
inline constexpr uint32_t kCourse1Set = 65716;              // the OBS of NAV 1, degrees
inline constexpr uint32_t kCourse2Set = 65717;           // four BCD digits
inline constexpr uint32_t kKohlsmanInc = 65883;              // the value is the altimeter's number
inline constexpr uint32_t kKohlsmanDec = 65884;
inline constexpr uint32_t kKohlsmanStd = 66846;

// ---- Engines, APU and electrical switches the simulator keeps in step with the aircraft's
inline constexpr uint32_t kEngine1Fuel = 65919;              // 16384 fuel on, 0 off
inline constexpr uint32_t kEngine2Fuel = 65920;
inline constexpr uint32_t kEngine1Starter = 65932;           // 1 engages, 0 releases
inline constexpr uint32_t kEngine2Starter = 65938;
inline constexpr uint32_t kEngine1FuelSelector = 65962;      // 6 centre, 2 left main, 3 right main
inline constexpr uint32_t kEngine2FuelSelector = 66523;
inline constexpr uint32_t kEngine1FuelValveToggle = 66494;   // value 0
inline constexpr uint32_t kEngine2FuelValveToggle = 66495;
inline constexpr uint32_t kApuStarter = 66704;
inline constexpr uint32_t kApuOff = 66705;
inline constexpr uint32_t kEngine1GeneratorSet = 66363;
inline constexpr uint32_t kEngine2GeneratorSet = 66364;
inline constexpr uint32_t kElecMasterSet = 66241;           // the simulator's electrical master switch
inline constexpr uint32_t kElecMaster2Set = 66701;          // the simulator's second electrical master switch
inline constexpr uint32_t kApuGeneratorSet = 66707;
inline constexpr uint32_t kEngineFireExtinguisher = 66708;  // 11, 12 left bottle into engine 1, 2; 21, 22 right
inline constexpr uint32_t kApuFireExtinguisher = 66826;     // 1

// ---- Anti-ice: each carries the wanted state, 1 on, 0 off
inline constexpr uint32_t kEngine1AntiIceSet = 66488;
inline constexpr uint32_t kEngine2AntiIceSet = 66489;
inline constexpr uint32_t kStructuralDeiceSet = 66337;
inline constexpr uint32_t kPitotHeatSet = 66074;
// Sent with 0 from the GPWS staging while the simulator's token 991 reads non-zero: it switches off the
// simulator's own ground-proximity warning, which the module's GPWS replaces.
inline constexpr uint32_t kSimGpwsOff = 66721;

// ---- Ground handling
inline constexpr uint32_t kPushbackStart = 66483;
inline constexpr uint32_t kPushbackStop = 66533;
// The tug turns the tail left or right (sent after kPushbackStart twice).
inline constexpr uint32_t kPushbackTurnLeft = 65538;
inline constexpr uint32_t kPushbackTurnRight = 65539;

// ---- Audio selections the audio panels keep in step
inline constexpr uint32_t kCom1ReceiveSelect = 66463;
inline constexpr uint32_t kCom2ReceiveSelect = 66464;
inline constexpr uint32_t kComReceiveBoth = 66466;         // value 1 on, 0 off
inline constexpr uint32_t kNav1IdentToggle = 65832;
inline constexpr uint32_t kNav2IdentToggle = 65833;
inline constexpr uint32_t kAdf1IdentOn = 65841;
inline constexpr uint32_t kAdf1IdentOff = 65836;
inline constexpr uint32_t kAdf2IdentOn = 66558;
inline constexpr uint32_t kAdf2IdentOff = 66557;
inline constexpr uint32_t kMarkerSoundSet = 66478;         // value 1 on, 0 off

// ---- Simulation rate and pause
inline constexpr uint32_t kSimRateIncrease = 65789;        // one simulator step up, value 0
inline constexpr uint32_t kSimRateDecrease = 65790;        // one simulator step down, value 0
inline constexpr uint32_t kPauseSet = 65794;               // value 1 pauses

}  // namespace key_event
