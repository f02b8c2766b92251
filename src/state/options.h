// The option record: one field per option key (bytes unless stated; 0 = off).
#pragma once
#include <cstdint>

struct Options {
    uint8_t StartupState;           // 0 load the autosave, 1 cold and dark, 2 engines running
    uint8_t ColdDarkGroundPower;
    int32_t SoundVolumeCockpitBackground;   // percent
    int32_t SoundVolumePanelAural;
    int32_t SoundVolumeMisc;
    uint8_t MuteOnLostFocus;
    uint8_t InhibitPopupLeftOutboard;
    uint8_t InhibitPopupRightOutboard;
    uint8_t InhibitPopupLeftInboard;
    uint8_t InhibitPopupRightInboard;
    uint8_t InhibitPopupLeftCDU;
    uint8_t InhibitPopupRightCDU;
    uint8_t InhibitPopupLeftEFB;
    uint8_t InhibitPopupRightEFB;
    uint8_t CDUstyle;
    uint8_t SingleEFIS;
    uint8_t LandingLlightAlternateFlash;
    uint8_t AirStair;
    uint8_t FailOperatrionalAutoland;
    uint8_t ACARS;
    uint8_t IRU_Alignment_FullTime;
    int32_t IRS_Second;
    uint8_t WithVnavAlt;
    uint8_t CantDelAppAltConstraint;
    uint8_t AutoFlightLandingAltitude;
    uint8_t ParkingBrake;
    uint8_t IndependantNoseWheelSteeringWheel;
    uint8_t CursorControl;
    int32_t ScreenFPS;              // display render speed, 0 slow .. 100 fast
    uint8_t HeadingUp;              // 0 track up, 1 heading up, other values heading up in APP and VOR
    uint8_t HighAltitudeLandingSwitch;
    uint8_t WithIAN;
    uint8_t HideGroundVehicle;
    uint8_t CabinWindowMode;
    uint8_t IntelligentCruiseAccelMode;
    uint8_t UNIT;                   // weights: 0 kilograms, 1 pounds
    int32_t JoystickSensitivity;    // axis threshold of the autopilot input codes
    uint8_t InhibitJoystick;
    uint8_t InhibitThrottle;
    double CaptainSeatForwardPos;
    double FOSeatForwardPos;
    uint8_t IceDetectorSystem;      // the ICE DETECTOR light exists
    uint8_t DU_RealStart;           // the display electronics take 1350 updates to start
    uint8_t BankLimitBelow200ft;    // HDG SEL and CWS bank limit below 200 ft: 15 degrees when set, else 8
    uint8_t CWSDeactivatedOnApp;    // a pilot override in a dual-channel approach drops both channels
    uint8_t TakeoffHeadingSelect;   // the takeoff roll mode becomes HDG SEL at 400 ft
    uint8_t ResetPERF;              // the end-of-flight reset clears the PERF INIT data too
    uint8_t OATstyle;               // 1: the probe heat switches act as OFF/ON, without AUTO; no automatic takeoff OAT
    uint8_t EngineBump;             // the bump takeoff thrust may be selected
    uint8_t STDfix;                 // only two FIX INFO records
    uint8_t PlanFuel;               // PERF INIT shows the PLAN/FUEL line; on the ground the predictions start
                                    // from the zero-fuel weight and the plan fuel
    uint8_t DU_CommandN1;           // the engine display prints the reference N1 above each dial
    uint8_t DU_DoubleDerate;        // two derates and the maximum N1 line
    uint8_t DU_FlapLoadRelief;      // the LOAD RELIEF box
    uint8_t FuelQTYstyle;           // 1 digital fuel box, 0 round gauges
    uint8_t OilStyle;               // oil quantity: 0 quarts, 1 litres, other values percent
    uint8_t UNIT_OAT;               // temperatures stay in Celsius whatever the weight unit
    uint8_t FlightControlSurfaceIndication;     // the HYDRAULIC page shows the surfaces
    uint8_t BrakeTemperatureMonitoringSystem;   // ... the brake temperatures
    uint8_t TirePressureIndicationSystem;       // ... the tire pressures
    uint8_t AutoOffTaxiLlight;      // the taxi light lights only with the nose gear down and locked
    uint8_t AutoThrustReduction;    // the takeoff N1 limit ends by itself at the thrust-reduction height, and the
                                    // limit mode changes from climb to cruise by itself
    uint8_t QuietClimb;             // the quiet-climb cutback N1 may replace the climb limit
    uint8_t ND_AirportFilter;       // 1: the ND shows only airports with a runway longer than the distance
    int32_t ND_AirportFilterDistance;   // feet
    uint8_t NPS;                    // navigation performance scales
    uint8_t TCASRangeRing;          // the ND's 3 NM ring of traffic marks
    uint8_t ND_AllTCAS;             // the ND shows traffic at any relative altitude
    uint8_t ExpandedLocalizerLOC;
    uint8_t AttitudeComparatorFlashing;
    uint8_t RisingRunway;           // the PFD's runway symbol rises with the radio altitude below 200 ft
    uint8_t EnableHUD;              // the flight information panel shows the HGS field
    uint8_t IntelligentLVLCHG;      // LVL CHG flies a change within 1100 ft at 400 ft/min
    uint8_t CaptureGS;              // the glide slope captures before the localizer
    uint8_t WithLNAVArmed;          // LNAV may be armed on the ground
    uint8_t RangeArcs;              // the expanded ND shows three range arcs with TFC instead of the track marks
    uint8_t GoAroundRouteLine;      // the maps draw the missed approach after the runway in cyan 7-2
    uint8_t FD;                     // 1 split-axis flight director bars, 0 the integrated cue
    uint8_t PLI;                    // the pitch limit indicator also flaps up at low speed
    uint8_t AOA;                    // 1: the angle-of-attack dial
    uint8_t VSI_TCAS;               // the vertical speed scale shows the resolution advisory bands
    uint8_t SpeedBug_80;            // the 80 kt bug before the takeoff roll
    uint8_t LandingAltitudeReferenceBar;
    uint8_t InhibitGW;              // an unset PERF INIT gross weight shows dashes, not boxes
    uint8_t AutoRadioTuning;        // the FMC tunes the NAV receivers itself; NAV STATUS marks them "A"
    uint8_t ATDisengageLightSpeedDeviation;   // the A/T disconnect light flashes on an airspeed deviation
    uint8_t IntelligentCruiseAccelRate;       // 2, 4 or 8: the rate a stable cruise steps up to (8 flies 4)
    uint8_t PauseBeforeTD;
    uint8_t AutoFuelBalance;                  // in cruise the pump switches follow the tanks holding fuel
    uint8_t PauseBeforeFuelLow;
    int32_t PauseBeforeTD_Distance;           // NM before the top of descent
    int32_t PauseBeforeFuelLow_Kg;
    uint8_t ACARSWeather;           // the winds' uplink source: 0 the weather program's connector, 1 its
                                    // flight-plan export file, 2 the module's own wind file
    uint8_t AutoSetTrim;            // TAKEOFF REF sets the stabilizer to its computed takeoff trim
};

extern Options g_options;
