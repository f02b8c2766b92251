#include "state/option_files.h"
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
    o.TCASRangeRing = 1;
    o.FD = 1;
    o.FailOperatrionalAutoland = 1;
    o.WithVnavAlt = 1;
    o.AutoFlightLandingAltitude = 1;
    o.WithIAN = 1;
    o.AutoSetTrim = 1;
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
    o.GoAroundRouteLine = 1;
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
