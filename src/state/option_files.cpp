#include "state/option_files.h"
#include "base/load_values.h"
#include "state/options.h"

#include "sound/sound_volume.h"

namespace {

Options option_defaults() {
    Options o{};
    o.SoundVolumeCockpitBackground = 80;
    o.SoundVolumePanelAural = 80;
    o.SoundVolumeMisc = 80;
    o.MuteOnLostFocus = 1;
    o.ScreenFPS = 50;
    o.BankLimitBelow200ft = 1;
    o.CWSDeactivatedOnApp = 1;
    o.CaptureGS = 1;
    o.WithLNAVArmed = 1;
    o.InhibitPopupRightInboard = 1;
    o.DU_CommandN1 = 1;
    o.DU_DoubleDerate = 1;
    o.DU_FlapLoadRelief = 1;
    o.FuelQTYstyle = 1;
    o.OilStyle = 2;
    o.UNIT_OAT = 1;
    o.FlightControlSurfaceIndication = 1;
    o.BrakeTemperatureMonitoringSystem = 1;
    o.TirePressureIndicationSystem = 1;
    o.AutoThrustReduction = 1;
    o.EngineBump = 1;
    o.QuietClimb = 1;
    o.ND_AirportFilter = 1;
    o.ND_AirportFilterDistance = 5000;
    o.FD = 1;
    o.FailOperatrionalAutoland = 1;
    o.WithVnavAlt = 1;
    o.AutoFlightLandingAltitude = 1;
    o.WithIAN = 1;
    o.AutoSetTrim = 1;
    o.CaptainSeat = 1;
    o.FOSeat = 1;
    o.WIFI = 1;
    o.SunBlinds = 1;
    o.TOGAtoLNAVGoAroundRollMode = 1;
    o.TCASRangeRing = 1;
    o.GoAroundRouteLine = 1;
    o.GPWS_2500 = 1;
    o.GPWS_1000 = 1;
    o.GPWS_400 = 1;
    o.GPWS_300 = 1;
    o.GPWS_200 = 1;
    o.GPWS_100 = 1;
    o.GPWS_50 = 1;
    o.GPWS_40 = 1;
    o.GPWS_30 = 1;
    o.GPWS_20 = 1;
    o.GPWS_10 = 1;
    o.GPWS_500 = 1;
    o.GPWS_500_Smart = 1;
    o.GPWS_ApproachMins = 1;
    o.GPWS_Mins = 1;
    o.GPWS_V1 = 1;
    o.GPWS_AirspeedLow = 1;
    o.GPWS_Sensitivity = 140;
    o.RAAS = 1;
    o.RAAS_Unit = 2;
    o.RAAS_TaxiTakeoffCaution = 1;
    o.RAAS_ApproachingRwyCallout = 1;
    o.RAAS_OnRunwayCallout = 1;
    o.RAAS_InsufficientRwyLengthonGNDCallout = 1;
    o.RAAS_InsufficientRwyLengthTakeoff = 800.0;
    o.RAAS_ExtendedHoldingOnRwyCallout = 1;
    o.RAAS_ExtendedHoldingOnRwyTime = 90;
    o.RAAS_InsufficientRunwayLengthTakeoffCaution = 1;
    o.RAAS_ApproachingRwyInFltCallout = 1;
    o.RAAS_InsufficientRwyLengthApproach = 1200.0;
    o.RAAS_DistanceRemainingLandingInFltCallout = 1;
    o.RAAS_ApproachingShortRwyInFltALERT = 1;
    o.RAAS_ApproachingShortRwyLength = 1500.0;
    o.RAAS_DistanceRemainingRTOCallout = 1;
    o.RAAS_DistanceRemainingGoAroundCallout = 1;
    o.RAAS_DistanceRemainingLength = 500.0;
    o.RAAS_RunwayEndCallout = 1;
    o.LavatorySmoke = 1;
    o.CabinLightAutoMode = 1;
    o.CabinLightManualSet = 100;
    o.JoystickSensitivity = 1400;
    o.CaptainSeatForwardPos = 7;
    o.FOSeatForwardPos = 7;
    o.CantDelAppAltConstraint = 1;
    o.InhibitJoystick = 1;
    o.RisingRunway = 1;
    o.LandingAltitudeReferenceBar = 1;
    o.PLI = 1;
    o.NPS = 1;
    o.SpeedBug_80 = 1;
    o.VSI_TCAS = 1;
    o.AttitudeComparatorFlashing = 1;
    o.AOA = 1;
    o.RangeArcs = 1;
    o.ResetPERF = 1;
    o.PlanFuel = 1;
    o.ACARS = 1;
    o.IRU_Alignment_FullTime = 1;
    o.IRS_Second = 30;
    o.AutoOffTaxiLlight = 1;
    o.LandingLlightAlternateFlash = 1;
    o.EnableHUD = 1;
    o.IntelligentCruiseAccelRate = 4;
    o.PauseBeforeTD_Distance = 10;
    o.PauseBeforeFuelLow_Kg = 1000;
    o.SingleEFIS = 1;
    return o;
}

}  // namespace

void set_option_defaults() {
    g_options = option_defaults();
    apply_sound_volumes();
}

// No option file is read or written: the options keep their defaults.
void load_styles_ini() {}
void load_myconfig(const char*) {}
void save_myconfig(const char*) {}

Options g_options = option_defaults();

void options_take(const Options& incoming) {
    Options taken = incoming;
    taken.MuteOnLostFocus = g_options.MuteOnLostFocus;
    g_options = taken;
}

LOAD_VALUES(g_options)
