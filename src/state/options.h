// The option record: one field per option key (bytes unless stated; 0 = off). Its 240 bytes are also the
// options image of the manager block, so the offsets are a wire format: fields in offset order, natural
// alignment, the gaps padding.
#pragma once
#include <cstddef>
#include <cstdint>

struct Options {
    int32_t variant;                // the aircraft variant the record was loaded for; no key
    uint8_t StartupState;           // 0 load the autosave, 1 cold and dark, 2 engines running
    uint8_t ColdDarkGroundPower;
    uint8_t UNIT;                   // weights: 0 kilograms, 1 pounds
    int32_t JoystickSensitivity;    // axis threshold of the autopilot input codes
    uint8_t IndependantNoseWheelSteeringWheel;
    uint8_t UNIT_OAT;               // temperatures stay in Celsius whatever the weight unit
    int32_t SoundVolumeCockpitBackground; // percent
    int32_t SoundVolumePanelAural;
    int32_t SoundVolumeMisc;
    uint8_t MuteOnLostFocus;
    uint8_t CaptainSeat;
    uint8_t FOSeat;
    uint8_t CaptainSeatForwardPos;
    uint8_t FOSeatForwardPos;
    uint8_t AirStair;
    uint8_t WIFI;
    uint8_t SunBlinds;
    uint8_t HideGroundVehicle;
    uint8_t GroundVehicleAnimation;
    uint8_t OATstyle;               // 1: the probe heat switches act as OFF/ON, without AUTO; no automatic takeoff OAT
    int32_t ScreenFPS;              // display render speed, 0 slow .. 100 fast
    uint8_t CantDelAppAltConstraint;
    uint8_t CaptureGS;              // the glide slope captures before the localizer
    uint8_t InhibitJoystick;
    uint8_t InhibitThrottle;
    uint8_t IntelligentLVLCHG;      // LVL CHG flies a change within 1100 ft at 400 ft/min
    uint8_t WithLNAVArmed;          // LNAV may be armed on the ground
    uint8_t AutoThrustReduction;    // the takeoff N1 limit ends by itself at the thrust-reduction height, and the
                                    // limit mode changes from climb to cruise by itself
    uint8_t CWSDeactivatedOnApp;    // a pilot override in a dual-channel approach drops both channels
    uint8_t WithIAN;
    uint8_t WithVnavAlt;
    uint8_t ATDisengageLightSpeedDeviation; // the A/T disconnect light flashes on an airspeed deviation
    uint8_t FailOperatrionalAutoland;
    uint8_t TOGAtoLNAVGoAroundRollMode;
    uint8_t TakeoffHeadingSelect;   // the takeoff roll mode becomes HDG SEL at 400 ft
    uint8_t BankLimitBelow200ft;    // HDG SEL and CWS bank limit below 200 ft: 15 degrees when set, else 8
    uint8_t RisingRunway;           // the PFD's runway symbol rises with the radio altitude below 200 ft
    uint8_t LandingAltitudeReferenceBar;
    uint8_t PLI;                    // the pitch limit indicator also flaps up at low speed
    uint8_t NPS;                    // navigation performance scales
    uint8_t SpeedBug_80;            // the 80 kt bug before the takeoff roll
    uint8_t VSI_TCAS;               // the vertical speed scale shows the resolution advisory bands
    uint8_t ExpandedLocalizerLOC;
    uint8_t AttitudeComparatorFlashing;
    uint8_t FD;                     // 1 split-axis flight director bars, 0 the integrated cue
    uint8_t AOA;                    // 1: the angle-of-attack dial
    uint8_t RangeArcs;              // the expanded ND shows three range arcs with TFC instead of the track marks
    uint8_t TCASRangeRing;
    uint8_t ND_AllTCAS;
    uint8_t GoAroundRouteLine;
    uint8_t ND_AirportFilter;       // 1: the ND shows only airports with a runway longer than the distance
    int32_t ND_AirportFilterDistance; // feet
    uint8_t HeadingUp;              // 0 track up, 1 heading up, other values heading up in APP and VOR
    uint8_t DU_CommandN1;           // the engine display prints the reference N1 above each dial
    uint8_t DU_DoubleDerate;        // two derates and the maximum N1 line
    uint8_t DU_RealStart;           // the display electronics take 1350 updates to start
    uint8_t FlightControlSurfaceIndication; // the HYDRAULIC page shows the surfaces
    uint8_t BrakeTemperatureMonitoringSystem; // ... the brake temperatures
    uint8_t TirePressureIndicationSystem; // ... the tire pressures
    uint8_t DU_FlapLoadRelief;      // the LOAD RELIEF box
    uint8_t FuelQTYstyle;           // 1 digital fuel box, 0 round gauges
    uint8_t OilStyle;               // oil quantity: 0 quarts, 1 litres, other values percent
    uint8_t EGT_ColorChangeInhibitTime;
    uint8_t CursorControl;
    uint8_t InhibitPopupLeftOutboard;
    uint8_t InhibitPopupLeftInboard;
    uint8_t InhibitPopupRightOutboard;
    uint8_t InhibitPopupRightInboard;
    uint8_t InhibitPopupLeftCDU;
    uint8_t InhibitPopupRightCDU;
    uint8_t InhibitPopupLeftEFB;
    uint8_t InhibitPopupRightEFB;
    uint8_t GPWS_2500;
    uint8_t GPWS_1000;
    uint8_t GPWS_400;
    uint8_t GPWS_300;
    uint8_t GPWS_200;
    uint8_t GPWS_100;
    uint8_t GPWS_50;
    uint8_t GPWS_40;
    uint8_t GPWS_30;
    uint8_t GPWS_20;
    uint8_t GPWS_10;
    uint8_t GPWS_500;
    uint8_t GPWS_500_Smart;
    uint8_t GPWS_ApproachMins;
    uint8_t GPWS_Mins;
    uint8_t GPWS_V1;
    uint8_t GPWS_AirspeedLow;
    uint8_t GPWS_Sensitivity;
    uint8_t RAAS;
    uint8_t RAAS_Unit;
    uint8_t RAAS_TaxiTakeoffCaution;
    uint8_t RAAS_ApproachingRwyCallout;
    uint8_t RAAS_OnRunwayCallout;
    uint8_t RAAS_InsufficientRwyLengthonGNDCallout;
    double RAAS_InsufficientRwyLengthTakeoff;
    uint8_t RAAS_ExtendedHoldingOnRwyCallout;
    int32_t RAAS_ExtendedHoldingOnRwyTime;
    uint8_t RAAS_InsufficientRunwayLengthTakeoffCaution;
    uint8_t RAAS_ApproachingRwyInFltCallout;
    double RAAS_InsufficientRwyLengthApproach;
    uint8_t RAAS_DistanceRemainingLandingInFltCallout;
    uint8_t RAAS_ApproachingShortRwyInFltALERT;
    double RAAS_ApproachingShortRwyLength;
    uint8_t RAAS_DistanceRemainingRTOCallout;
    uint8_t RAAS_DistanceRemainingGoAroundCallout;
    double RAAS_DistanceRemainingLength;
    uint8_t RAAS_RunwayEndCallout;
    uint8_t InhibitGW;              // an unset PERF INIT gross weight shows dashes, not boxes
    uint8_t ResetPERF;              // the end-of-flight reset clears the PERF INIT data too
    uint8_t EngineBump;             // the bump takeoff thrust may be selected
    uint8_t PlanFuel;               // PERF INIT shows the PLAN/FUEL line; on the ground the predictions start
                                    // from the zero-fuel weight and the plan fuel
    uint8_t AutoFlightLandingAltitude;
    uint8_t QuietClimb;             // the quiet-climb cutback N1 may replace the climb limit
    uint8_t STDfix;                 // only two FIX INFO records
    uint8_t CDUstyle;
    uint8_t AutoRadioTuning;        // the FMC tunes the NAV receivers itself; NAV STATUS marks them "A"
    uint8_t ACARS;
    uint8_t ACARSWeather;           // the winds' uplink source: 0 the weather program's connector, 1 its
                                    // flight-plan export file, 2 the module's own wind file
    uint8_t IRU_Alignment_FullTime;
    int32_t IRS_Second;
    uint8_t ParkingBrake;
    uint8_t HighAltitudeLandingSwitch;
    uint8_t AutoOffTaxiLlight;      // the taxi light lights only with the nose gear down and locked
    uint8_t LandingLlightAlternateFlash;
    uint8_t LavatorySmoke;
    uint8_t IceDetectorSystem;      // the ICE DETECTOR light exists
    uint8_t EnableHUD;              // the flight information panel shows the HGS field
    uint8_t IntelligentCruiseAccelMode;
    uint8_t IntelligentCruiseAccelRate; // 2, 4 or 8: the rate a stable cruise steps up to (8 flies 4)
    uint8_t PauseBeforeTD;
    uint8_t PauseBeforeTD_Distance; // NM before the top of descent
    uint8_t AutoFuelBalance;        // in cruise the pump switches follow the tanks holding fuel
    uint8_t PauseBeforeFuelLow;
    int32_t PauseBeforeFuelLow_Kg;
    uint8_t CabinLightAutoMode;
    uint8_t CabinLightManualSet;
    uint8_t CabinWindowMode;
    uint8_t SingleEFIS;
    uint8_t AutoSetTrim;            // TAKEOFF REF sets the stabilizer to its computed takeoff trim
};
static_assert(sizeof(Options) == 240);
static_assert(offsetof(Options, variant) == 0);
static_assert(offsetof(Options, StartupState) == 4);
static_assert(offsetof(Options, ColdDarkGroundPower) == 5);
static_assert(offsetof(Options, UNIT) == 6);
static_assert(offsetof(Options, JoystickSensitivity) == 8);
static_assert(offsetof(Options, IndependantNoseWheelSteeringWheel) == 12);
static_assert(offsetof(Options, UNIT_OAT) == 13);
static_assert(offsetof(Options, SoundVolumeCockpitBackground) == 16);
static_assert(offsetof(Options, SoundVolumePanelAural) == 20);
static_assert(offsetof(Options, SoundVolumeMisc) == 24);
static_assert(offsetof(Options, MuteOnLostFocus) == 28);
static_assert(offsetof(Options, CaptainSeat) == 29);
static_assert(offsetof(Options, FOSeat) == 30);
static_assert(offsetof(Options, CaptainSeatForwardPos) == 31);
static_assert(offsetof(Options, FOSeatForwardPos) == 32);
static_assert(offsetof(Options, AirStair) == 33);
static_assert(offsetof(Options, WIFI) == 34);
static_assert(offsetof(Options, SunBlinds) == 35);
static_assert(offsetof(Options, HideGroundVehicle) == 36);
static_assert(offsetof(Options, GroundVehicleAnimation) == 37);
static_assert(offsetof(Options, OATstyle) == 38);
static_assert(offsetof(Options, ScreenFPS) == 40);
static_assert(offsetof(Options, CantDelAppAltConstraint) == 44);
static_assert(offsetof(Options, CaptureGS) == 45);
static_assert(offsetof(Options, InhibitJoystick) == 46);
static_assert(offsetof(Options, InhibitThrottle) == 47);
static_assert(offsetof(Options, IntelligentLVLCHG) == 48);
static_assert(offsetof(Options, WithLNAVArmed) == 49);
static_assert(offsetof(Options, AutoThrustReduction) == 50);
static_assert(offsetof(Options, CWSDeactivatedOnApp) == 51);
static_assert(offsetof(Options, WithIAN) == 52);
static_assert(offsetof(Options, WithVnavAlt) == 53);
static_assert(offsetof(Options, ATDisengageLightSpeedDeviation) == 54);
static_assert(offsetof(Options, FailOperatrionalAutoland) == 55);
static_assert(offsetof(Options, TOGAtoLNAVGoAroundRollMode) == 56);
static_assert(offsetof(Options, TakeoffHeadingSelect) == 57);
static_assert(offsetof(Options, BankLimitBelow200ft) == 58);
static_assert(offsetof(Options, RisingRunway) == 59);
static_assert(offsetof(Options, LandingAltitudeReferenceBar) == 60);
static_assert(offsetof(Options, PLI) == 61);
static_assert(offsetof(Options, NPS) == 62);
static_assert(offsetof(Options, SpeedBug_80) == 63);
static_assert(offsetof(Options, VSI_TCAS) == 64);
static_assert(offsetof(Options, ExpandedLocalizerLOC) == 65);
static_assert(offsetof(Options, AttitudeComparatorFlashing) == 66);
static_assert(offsetof(Options, FD) == 67);
static_assert(offsetof(Options, AOA) == 68);
static_assert(offsetof(Options, RangeArcs) == 69);
static_assert(offsetof(Options, TCASRangeRing) == 70);
static_assert(offsetof(Options, ND_AllTCAS) == 71);
static_assert(offsetof(Options, GoAroundRouteLine) == 72);
static_assert(offsetof(Options, ND_AirportFilter) == 73);
static_assert(offsetof(Options, ND_AirportFilterDistance) == 76);
static_assert(offsetof(Options, HeadingUp) == 80);
static_assert(offsetof(Options, DU_CommandN1) == 81);
static_assert(offsetof(Options, DU_DoubleDerate) == 82);
static_assert(offsetof(Options, DU_RealStart) == 83);
static_assert(offsetof(Options, FlightControlSurfaceIndication) == 84);
static_assert(offsetof(Options, BrakeTemperatureMonitoringSystem) == 85);
static_assert(offsetof(Options, TirePressureIndicationSystem) == 86);
static_assert(offsetof(Options, DU_FlapLoadRelief) == 87);
static_assert(offsetof(Options, FuelQTYstyle) == 88);
static_assert(offsetof(Options, OilStyle) == 89);
static_assert(offsetof(Options, EGT_ColorChangeInhibitTime) == 90);
static_assert(offsetof(Options, CursorControl) == 91);
static_assert(offsetof(Options, InhibitPopupLeftOutboard) == 92);
static_assert(offsetof(Options, InhibitPopupLeftInboard) == 93);
static_assert(offsetof(Options, InhibitPopupRightOutboard) == 94);
static_assert(offsetof(Options, InhibitPopupRightInboard) == 95);
static_assert(offsetof(Options, InhibitPopupLeftCDU) == 96);
static_assert(offsetof(Options, InhibitPopupRightCDU) == 97);
static_assert(offsetof(Options, InhibitPopupLeftEFB) == 98);
static_assert(offsetof(Options, InhibitPopupRightEFB) == 99);
static_assert(offsetof(Options, GPWS_2500) == 100);
static_assert(offsetof(Options, GPWS_1000) == 101);
static_assert(offsetof(Options, GPWS_400) == 102);
static_assert(offsetof(Options, GPWS_300) == 103);
static_assert(offsetof(Options, GPWS_200) == 104);
static_assert(offsetof(Options, GPWS_100) == 105);
static_assert(offsetof(Options, GPWS_50) == 106);
static_assert(offsetof(Options, GPWS_40) == 107);
static_assert(offsetof(Options, GPWS_30) == 108);
static_assert(offsetof(Options, GPWS_20) == 109);
static_assert(offsetof(Options, GPWS_10) == 110);
static_assert(offsetof(Options, GPWS_500) == 111);
static_assert(offsetof(Options, GPWS_500_Smart) == 112);
static_assert(offsetof(Options, GPWS_ApproachMins) == 113);
static_assert(offsetof(Options, GPWS_Mins) == 114);
static_assert(offsetof(Options, GPWS_V1) == 115);
static_assert(offsetof(Options, GPWS_AirspeedLow) == 116);
static_assert(offsetof(Options, GPWS_Sensitivity) == 117);
static_assert(offsetof(Options, RAAS) == 118);
static_assert(offsetof(Options, RAAS_Unit) == 119);
static_assert(offsetof(Options, RAAS_TaxiTakeoffCaution) == 120);
static_assert(offsetof(Options, RAAS_ApproachingRwyCallout) == 121);
static_assert(offsetof(Options, RAAS_OnRunwayCallout) == 122);
static_assert(offsetof(Options, RAAS_InsufficientRwyLengthonGNDCallout) == 123);
static_assert(offsetof(Options, RAAS_InsufficientRwyLengthTakeoff) == 128);
static_assert(offsetof(Options, RAAS_ExtendedHoldingOnRwyCallout) == 136);
static_assert(offsetof(Options, RAAS_ExtendedHoldingOnRwyTime) == 140);
static_assert(offsetof(Options, RAAS_InsufficientRunwayLengthTakeoffCaution) == 144);
static_assert(offsetof(Options, RAAS_ApproachingRwyInFltCallout) == 145);
static_assert(offsetof(Options, RAAS_InsufficientRwyLengthApproach) == 152);
static_assert(offsetof(Options, RAAS_DistanceRemainingLandingInFltCallout) == 160);
static_assert(offsetof(Options, RAAS_ApproachingShortRwyInFltALERT) == 161);
static_assert(offsetof(Options, RAAS_ApproachingShortRwyLength) == 168);
static_assert(offsetof(Options, RAAS_DistanceRemainingRTOCallout) == 176);
static_assert(offsetof(Options, RAAS_DistanceRemainingGoAroundCallout) == 177);
static_assert(offsetof(Options, RAAS_DistanceRemainingLength) == 184);
static_assert(offsetof(Options, RAAS_RunwayEndCallout) == 192);
static_assert(offsetof(Options, InhibitGW) == 193);
static_assert(offsetof(Options, ResetPERF) == 194);
static_assert(offsetof(Options, EngineBump) == 195);
static_assert(offsetof(Options, PlanFuel) == 196);
static_assert(offsetof(Options, AutoFlightLandingAltitude) == 197);
static_assert(offsetof(Options, QuietClimb) == 198);
static_assert(offsetof(Options, STDfix) == 199);
static_assert(offsetof(Options, CDUstyle) == 200);
static_assert(offsetof(Options, AutoRadioTuning) == 201);
static_assert(offsetof(Options, ACARS) == 202);
static_assert(offsetof(Options, ACARSWeather) == 203);
static_assert(offsetof(Options, IRU_Alignment_FullTime) == 204);
static_assert(offsetof(Options, IRS_Second) == 208);
static_assert(offsetof(Options, ParkingBrake) == 212);
static_assert(offsetof(Options, HighAltitudeLandingSwitch) == 213);
static_assert(offsetof(Options, AutoOffTaxiLlight) == 214);
static_assert(offsetof(Options, LandingLlightAlternateFlash) == 215);
static_assert(offsetof(Options, LavatorySmoke) == 216);
static_assert(offsetof(Options, IceDetectorSystem) == 217);
static_assert(offsetof(Options, EnableHUD) == 218);
static_assert(offsetof(Options, IntelligentCruiseAccelMode) == 219);
static_assert(offsetof(Options, IntelligentCruiseAccelRate) == 220);
static_assert(offsetof(Options, PauseBeforeTD) == 221);
static_assert(offsetof(Options, PauseBeforeTD_Distance) == 222);
static_assert(offsetof(Options, AutoFuelBalance) == 223);
static_assert(offsetof(Options, PauseBeforeFuelLow) == 224);
static_assert(offsetof(Options, PauseBeforeFuelLow_Kg) == 228);
static_assert(offsetof(Options, CabinLightAutoMode) == 232);
static_assert(offsetof(Options, CabinLightManualSet) == 233);
static_assert(offsetof(Options, CabinWindowMode) == 234);
static_assert(offsetof(Options, SingleEFIS) == 235);
static_assert(offsetof(Options, AutoSetTrim) == 236);

extern Options g_options;
