/*
 * Keeps the options record g_options in step with two INI files that share one section name. The
 * table kOptionKeys ties a key's name to a field's offset and storage form, and defaults, loading
 * and saving all walk it. Loading Styles.ini puts a default where a key is missing, while the file
 * given to load_myconfig is laid over the values already there, so Styles.ini has to be loaded
 * first or it would undo the other. Both loads end by calling the publish hook, which does nothing
 * until options_connect has supplied it. Saving edits the existing file's text instead of writing
 * a fresh document, so lines it does not own survive.
 */
#include "state/option_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/load_values.h"
#include "platform/paths.h"
#include "platform/ini_text.h"
#include "sim/module_context.h"
#include "sound/sound_volume.h"
#include "state/ini_doc.h"
#include "state/options.h"

namespace {

// Padding zeroed too: the record travels through the manager block byte for byte.
Options option_defaults() {
    Options o;
    // Any field not assigned below therefore starts at 0, for example InhibitGW, STDfix and
    // HeadingUp. A new option needs a line here only when its default is something else.
    std::memset(&o, 0, sizeof o);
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


// How a field is stored in Options; it decides both how many bytes are copied and how the file's
// text is converted.
enum class OptionForm : uint8_t { kByte, kInt32, kDouble };

// Maps a field's C++ type to its form at compile time. A field of any other type, such as float or
// bool, stops the build here instead of being copied with the wrong size.
template <typename T>
constexpr OptionForm form_of() {
    static_assert(std::is_same_v<T, uint8_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, double>);
    return std::is_same_v<T, uint8_t> ? OptionForm::kByte
           : std::is_same_v<T, int32_t> ? OptionForm::kInt32
                                        : OptionForm::kDouble;
}

// One row of the table: the key as spelled in the files and where its field lies. The offset is 16
// bits wide, and the braces in OPTION_KEY reject a constant that does not fit, so a field beyond
// 65535 bytes would fail to compile.
struct OptionKey {
    const char* name;
    uint16_t offset;
    OptionForm form;
};

// The field's identifier itself becomes the key text, so renaming a member of Options also renames
// its key, and values in existing files would no longer be found. Odd spellings must stay for the
// same reason.
#define OPTION_KEY(field) OptionKey{#field, offsetof(Options, field), form_of<decltype(Options::field)>()}

// Every key in the files' order; the form follows the field's type, so the two cannot disagree.
constexpr OptionKey kOptionKeys[] = {
    OPTION_KEY(StartupState), OPTION_KEY(ColdDarkGroundPower), OPTION_KEY(UNIT), OPTION_KEY(UNIT_OAT),
    OPTION_KEY(SoundVolumeCockpitBackground), OPTION_KEY(SoundVolumePanelAural), OPTION_KEY(SoundVolumeMisc),
    OPTION_KEY(MuteOnLostFocus), OPTION_KEY(JoystickSensitivity), OPTION_KEY(IndependantNoseWheelSteeringWheel),
    OPTION_KEY(CaptainSeat), OPTION_KEY(FOSeat), OPTION_KEY(CaptainSeatForwardPos), OPTION_KEY(FOSeatForwardPos),
    OPTION_KEY(AirStair), OPTION_KEY(WIFI), OPTION_KEY(SunBlinds), OPTION_KEY(HideGroundVehicle),
    OPTION_KEY(GroundVehicleAnimation), OPTION_KEY(OATstyle), OPTION_KEY(ScreenFPS),
    OPTION_KEY(CantDelAppAltConstraint), OPTION_KEY(CaptureGS), OPTION_KEY(InhibitJoystick),
    OPTION_KEY(InhibitThrottle), OPTION_KEY(IntelligentLVLCHG), OPTION_KEY(WithLNAVArmed),
    OPTION_KEY(AutoThrustReduction), OPTION_KEY(CWSDeactivatedOnApp), OPTION_KEY(WithIAN), OPTION_KEY(WithVnavAlt),
    OPTION_KEY(ATDisengageLightSpeedDeviation), OPTION_KEY(FailOperatrionalAutoland),
    OPTION_KEY(TOGAtoLNAVGoAroundRollMode), OPTION_KEY(TakeoffHeadingSelect), OPTION_KEY(BankLimitBelow200ft),
    OPTION_KEY(RisingRunway), OPTION_KEY(LandingAltitudeReferenceBar), OPTION_KEY(PLI), OPTION_KEY(NPS),
    OPTION_KEY(SpeedBug_80), OPTION_KEY(VSI_TCAS), OPTION_KEY(ExpandedLocalizerLOC),
    OPTION_KEY(AttitudeComparatorFlashing), OPTION_KEY(FD), OPTION_KEY(AOA), OPTION_KEY(RangeArcs),
    OPTION_KEY(TCASRangeRing), OPTION_KEY(ND_AllTCAS), OPTION_KEY(GoAroundRouteLine), OPTION_KEY(ND_AirportFilter),
    OPTION_KEY(ND_AirportFilterDistance), OPTION_KEY(HeadingUp), OPTION_KEY(DU_CommandN1),
    OPTION_KEY(DU_DoubleDerate), OPTION_KEY(DU_RealStart), OPTION_KEY(FlightControlSurfaceIndication),
    OPTION_KEY(BrakeTemperatureMonitoringSystem), OPTION_KEY(TirePressureIndicationSystem),
    OPTION_KEY(DU_FlapLoadRelief), OPTION_KEY(FuelQTYstyle), OPTION_KEY(OilStyle),
    OPTION_KEY(EGT_ColorChangeInhibitTime), OPTION_KEY(CursorControl), OPTION_KEY(InhibitPopupLeftOutboard),
    OPTION_KEY(InhibitPopupLeftInboard), OPTION_KEY(InhibitPopupRightOutboard), OPTION_KEY(InhibitPopupRightInboard),
    OPTION_KEY(InhibitPopupLeftCDU), OPTION_KEY(InhibitPopupRightCDU), OPTION_KEY(InhibitPopupLeftEFB),
    OPTION_KEY(InhibitPopupRightEFB), OPTION_KEY(GPWS_2500), OPTION_KEY(GPWS_1000), OPTION_KEY(GPWS_400),
    OPTION_KEY(GPWS_300), OPTION_KEY(GPWS_200), OPTION_KEY(GPWS_100), OPTION_KEY(GPWS_50), OPTION_KEY(GPWS_40),
    OPTION_KEY(GPWS_30), OPTION_KEY(GPWS_20), OPTION_KEY(GPWS_10), OPTION_KEY(GPWS_500), OPTION_KEY(GPWS_500_Smart),
    OPTION_KEY(GPWS_ApproachMins), OPTION_KEY(GPWS_Mins), OPTION_KEY(GPWS_V1), OPTION_KEY(GPWS_AirspeedLow),
    OPTION_KEY(GPWS_Sensitivity), OPTION_KEY(RAAS), OPTION_KEY(RAAS_Unit), OPTION_KEY(RAAS_TaxiTakeoffCaution),
    OPTION_KEY(RAAS_ApproachingRwyCallout), OPTION_KEY(RAAS_OnRunwayCallout),
    OPTION_KEY(RAAS_InsufficientRwyLengthonGNDCallout), OPTION_KEY(RAAS_InsufficientRwyLengthTakeoff),
    OPTION_KEY(RAAS_ExtendedHoldingOnRwyCallout), OPTION_KEY(RAAS_ExtendedHoldingOnRwyTime),
    OPTION_KEY(RAAS_InsufficientRunwayLengthTakeoffCaution), OPTION_KEY(RAAS_ApproachingRwyInFltCallout),
    OPTION_KEY(RAAS_InsufficientRwyLengthApproach), OPTION_KEY(RAAS_DistanceRemainingLandingInFltCallout),
    OPTION_KEY(RAAS_ApproachingShortRwyInFltALERT), OPTION_KEY(RAAS_ApproachingShortRwyLength),
    OPTION_KEY(RAAS_DistanceRemainingRTOCallout), OPTION_KEY(RAAS_DistanceRemainingGoAroundCallout),
    OPTION_KEY(RAAS_DistanceRemainingLength), OPTION_KEY(RAAS_RunwayEndCallout), OPTION_KEY(InhibitGW),
    OPTION_KEY(ResetPERF), OPTION_KEY(EngineBump), OPTION_KEY(PlanFuel), OPTION_KEY(AutoFlightLandingAltitude),
    OPTION_KEY(QuietClimb), OPTION_KEY(STDfix), OPTION_KEY(CDUstyle), OPTION_KEY(AutoRadioTuning), OPTION_KEY(ACARS),
    OPTION_KEY(ACARSWeather), OPTION_KEY(IRU_Alignment_FullTime), OPTION_KEY(IRS_Second), OPTION_KEY(ParkingBrake),
    OPTION_KEY(HighAltitudeLandingSwitch), OPTION_KEY(AutoOffTaxiLlight), OPTION_KEY(LandingLlightAlternateFlash),
    OPTION_KEY(LavatorySmoke), OPTION_KEY(IceDetectorSystem), OPTION_KEY(EnableHUD),
    OPTION_KEY(IntelligentCruiseAccelMode), OPTION_KEY(IntelligentCruiseAccelRate), OPTION_KEY(PauseBeforeTD),
    OPTION_KEY(PauseBeforeTD_Distance), OPTION_KEY(AutoFuelBalance), OPTION_KEY(PauseBeforeFuelLow),
    OPTION_KEY(PauseBeforeFuelLow_Kg), OPTION_KEY(CabinLightAutoMode), OPTION_KEY(CabinLightManualSet),
    OPTION_KEY(CabinWindowMode), OPTION_KEY(SingleEFIS), OPTION_KEY(AutoSetTrim),
};
#undef OPTION_KEY
// Adding or dropping a key forces this count to be changed too, so a row cannot vanish from the
// table unnoticed.
static_assert(std::size(kOptionKeys) == 141);

// A separate copy that stays constant, since g_options changes as files are loaded. Single fields
// are restored from it.
const Options kDefaults = option_defaults();
OptionLinks g_option_links{};

// Tells which field a row stands for by its offset, which lets the loops below single out special
// keys without comparing names.
bool is(const OptionKey& k, size_t offset) { return k.offset == offset; }
uint8_t* field_of(Options& o, const OptionKey& k) { return reinterpret_cast<uint8_t*>(&o) + k.offset; }
const uint8_t* field_of(const Options& o, const OptionKey& k) { return reinterpret_cast<const uint8_t*>(&o) + k.offset; }

size_t field_size(const OptionKey& k) {
    return k.form == OptionForm::kByte ? 1 : k.form == OptionForm::kInt32 ? 4 : 8;
}

// One field as a whole store: the render threads read single fields without locks.
void copy_field(Options& to, const Options& from, const OptionKey& k) {
    std::memcpy(field_of(to, k), field_of(from, k), field_size(k));
}

// Writes an integer into a field of any form. A byte field given 300 ends up as 44 and one given
// -1 as 255; a double field given 800 holds 800.0.
void store_integer(const OptionKey& k, int32_t v) {
    uint8_t* f = field_of(g_options, k);
    if (k.form == OptionForm::kByte) {
        *f = static_cast<uint8_t>(v);   // the low 8 bits, as the files have always meant them
    } else if (k.form == OptionForm::kInt32) {
        std::memcpy(f, &v, sizeof v);
    } else {
        double d = v;
        std::memcpy(f, &d, sizeof d);
    }
}

// Copies eight bytes whatever the row's form is, so callers must have checked for kDouble first;
// on a byte field it would overwrite the neighbours.
void store_double(const OptionKey& k, double v) { std::memcpy(field_of(g_options, k), &v, sizeof v); }

// Reads just the first byte at the field's offset.
uint8_t byte_of(const OptionKey& k) { return *field_of(g_options, k); }

void publish() {
    if (g_option_links.publish) g_option_links.publish();
}

void normal_rate() {
    if (g_option_links.normal_rate) g_option_links.normal_rate();
}

bool is_volume(const OptionKey& k) {
    return is(k, offsetof(Options, SoundVolumeCockpitBackground)) || is(k, offsetof(Options, SoundVolumePanelAural)) ||
           is(k, offsetof(Options, SoundVolumeMisc));
}

// Used for reading both files and for saving, so a saved value is found again by the next load.
constexpr const char* kSection = "Styles";

// The key is only pointed at and must outlive the list; here it is a string literal from
// kOptionKeys. The value is an owned copy, because the caller formats each one in the same buffer.
struct ProfileValue {
    const char* key;
    std::string value;
};

// True for empty text as well, since then no character other than a space or tab can be found.
bool blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The file's bytes with each key set as the profile writer sets one: the key's first line in the section's
// first occurrence is rewritten, a missing key is added after the section's last line that is not blank (in the
// given order), a missing section is added at the end; every other line and line end stays as it was.
std::string with_profile_values(std::string_view bytes, const char* section, const std::vector<ProfileValue>& values) {
    // Text and line end are kept apart so that a rewritten line keeps its own ending, even in a
    // file that mixes several kinds.
    struct Line {
        std::string text;
        std::string end;
    };
    std::vector<Line> lines;
    plat::ini_for_each_line(bytes, plat::kProfileRules, [&](std::string_view text, std::string_view end) {
        lines.push_back({std::string(text), std::string(end)});
    });
    // Added lines take the ending of the first line that has one, so a file using bare LF does not
    // gain CRLF lines. CRLF remains for a file with no line ends at all.
    std::string eol = "\r\n";
    for (const Line& l : lines)
        if (!l.end.empty()) {
            eol = l.end;
            break;
        }
    // The section is the range from its header at begin up to, but not including, end. Both equal
    // to lines.size() means not found, and end keeps that value when the section runs to the end
    // of the file.
    size_t begin = lines.size(), end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const plat::IniLine l = plat::ini_read_line(lines[i].text, plat::kProfileRules);
        if (l.kind != plat::IniLine::kSection) continue;
        // Tested before the name, so whichever header follows closes the section, even a second
        // one of the same name.
        if (begin != lines.size()) {
            end = i;
            break;
        }
        if (l.named && plat::ini_same_name(l.name, section)) begin = i;
    }
    std::vector<Line> added;
    if (begin == lines.size()) {
        // The new header goes first in the added lines, ahead of its keys. With begin and end
        // equal, the search below finds nothing and all values are added after it.
        added.push_back({std::string("[") + section + "]", eol});
        begin = end = lines.size();
    }
    for (const ProfileValue& v : values) {
        std::string line = std::string(v.key) + "=" + v.value;
        bool found = false;
        // Starts after the header and stops at the first match, so a later duplicate of the key
        // keeps its old text.
        for (size_t i = begin + 1; i < end && !found; ++i) {
            const plat::IniLine l = plat::ini_read_line(lines[i].text, plat::kProfileRules);
            if (l.kind == plat::IniLine::kKey && plat::ini_same_name(l.name, v.key)) {
                lines[i].text = line;
                found = true;
            }
        }
        if (!found) added.push_back({std::move(line), eol});
    }
    size_t at = end;
    while (at > begin + 1 && at <= lines.size() && blank(lines[at - 1].text)) --at;
    // A last line without its LF gets one, or the first added line would join it.
    if (!added.empty() && at > 0 && lines[at - 1].end.find('\n') == std::string::npos)
        lines[at - 1].end = lines[at - 1].end.empty() ? eol : lines[at - 1].end + "\n";
    lines.insert(lines.begin() + static_cast<long>(at), added.begin(), added.end());
    std::string out;
    out.reserve(bytes.size() + added.size() * 32);
    for (const Line& l : lines) out.append(l.text).append(l.end);
    return out;
}


}  // namespace

// Resets the options covered by the table, then has the volumes applied and the rate hook called.
// Publishing comes last, once the fields hold their final values.
void set_option_defaults() {
    // Field by field: the variant word and the padding stay as they are.
    for (const OptionKey& k : kOptionKeys) copy_field(g_options, kDefaults, k);
    apply_sound_volumes();
    normal_rate();
    publish();
}

// Copies the set of hooks. A null hook is allowed and simply skipped, and so are calls made before
// this one.
void options_connect(const OptionLinks& links) { g_option_links = links; }

// Loads the base layer. The variant is set ahead of the early returns, so it is updated even
// without a file; in that case the options stay as they were and nothing is published.
void load_styles_ini() {
    g_options.variant = g_variant;
    char path[1024];
    if (std::snprintf(path, sizeof path, "%s\\Styles.ini", addon_dir()) >= static_cast<int>(sizeof path)) return;
    // A missing styles file is the usual case, not a fault worth a report.
    IniNode* doc = plat::file_exists(path) ? ini_doc_load(path) : nullptr;
    if (!doc) return;
    char text[kIniFieldSize];
    for (const OptionKey& k : kOptionKeys) {
        if (is(k, offsetof(Options, MuteOnLostFocus))) continue;   // the livery file's alone
        ini_doc_get(kSection, k.name, text, "", doc);
        // A key with an empty value, "FD=", counts as missing too, because ini_doc_get hands back
        // the fallback for it.
        const bool missing = text[0] == 0;
        if (missing) {
            copy_field(g_options, kDefaults, k);
            // A missing InhibitGW means 1 here, although the built-in default just copied is 0.
            if (is(k, offsetof(Options, InhibitGW))) g_options.InhibitGW = 1;
        } else if (k.form == OptionForm::kDouble && !is(k, offsetof(Options, RAAS_InsufficientRwyLengthTakeoff))) {
            store_double(k, ini_text_to_f64(text));
        } else {
            // RAAS_InsufficientRwyLengthTakeoff comes this way despite being a double, so its
            // fraction is dropped: "850.9" is stored as 850.0.
            store_integer(k, ini_text_to_i32(text));
        }
        if (is(k, offsetof(Options, ACARSWeather)) && g_options.ACARSWeather == 1) g_options.ACARSWeather = 0;
        if (is(k, offsetof(Options, IntelligentCruiseAccelRate)) && g_options.IntelligentCruiseAccelRate > 4)
            g_options.IntelligentCruiseAccelRate = 4;
        // SoundVolumeMisc is the last of the three volumes in the table, so one call here sees all
        // of them updated. Moving it ahead of the others would apply old values.
        if (is(k, offsetof(Options, SoundVolumeMisc))) apply_sound_volumes();
    }
    if (g_options.IntelligentCruiseAccelMode == 0) normal_rate();
    publish();
    ini_doc_close(path, doc, 0);
}

// Lays a second file over the current options. A null path, or a file without a usable key,
// changes nothing and publishes nothing.
void load_myconfig(const char* path) {
    IniNode* doc = path ? ini_doc_load(path) : nullptr;
    if (!doc) return;
    // From the layer last published, with whatever the manager program changed in it since.
    if (g_option_links.published) {
        // Read into a local record first, so that g_options is replaced only when the hook reports
        // success; otherwise the current values remain the base.
        Options published;
        if (g_option_links.published(&published)) g_options = published;
    }
    // Set after the copy above, which replaced the whole record, variant included.
    g_options.variant = g_variant;
    char text[kIniFieldSize];
    for (const OptionKey& k : kOptionKeys) {
        // The fallback "-1" marks a key to be left alone, so a line that says -1 outright also
        // keeps the current value. Text without digits reads as 0 and is stored.
        ini_doc_get(kSection, k.name, text, "-1", doc);
        if (is(k, offsetof(Options, GroundVehicleAnimation))) {
            // Forced to 0 whatever the file says, and even when it has no such key.
            g_options.GroundVehicleAnimation = 0;
            continue;
        }
        if (k.form == OptionForm::kDouble) {
            const double v = ini_text_to_f64(text);
            if (v != -1.0) store_double(k, v);
            continue;
        }
        int32_t v = ini_text_to_i32(text);
        if (v == -1) continue;
        // Unlike the Styles.ini load, this also catches values below 1: 0 and 7 both become 4,
        // while 3 stays.
        if (is(k, offsetof(Options, IntelligentCruiseAccelRate)) && (v < 1 || v > 4)) v = 4;
        store_integer(k, v);
        if (is_volume(k)) apply_sound_volumes();
        // Runs only when the file itself sets the mode to 0; a mode kept from before does not
        // trigger it.
        if (is(k, offsetof(Options, IntelligentCruiseAccelMode)) && byte_of(k) == 0) normal_rate();
    }
    publish();
    ini_doc_close(path, doc, 0);
}

// Writes the current options to the file and returns true only if it was replaced. A file that
// does not exist yet starts from empty bytes and so gets the section header and all keys.
bool save_myconfig(const char* path) {
    if (!path || !*path) return false;
    std::string bytes;
    if (plat::file_exists(path)) {
        // A file that cannot be read whole is never replaced.
        FILE* f = plat::open_file(path, "rb");
        if (!f) return false;
        char chunk[8192];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
        // fread returns 0 both at the end of the file and on an error, so the error flag has to be
        // asked for, and before fclose ends the stream.
        const bool read = !std::ferror(f);
        std::fclose(f);
        if (!read) return false;
    }
    std::vector<ProfileValue> values;
    values.reserve(std::size(kOptionKeys));
    char text[256];
    for (const OptionKey& k : kOptionKeys) {
        if (is(k, offsetof(Options, MuteOnLostFocus))) continue;   // a hand-written line stays the user's
        const uint8_t* f = field_of(g_options, k);
        if (k.form == OptionForm::kByte) {
            std::snprintf(text, sizeof text, "%d", static_cast<int>(*f));
        } else if (k.form == OptionForm::kInt32) {
            int32_t v;
            std::memcpy(&v, f, sizeof v);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
        } else {
            double v;
            std::memcpy(&v, f, sizeof v);
            // Doubles are saved with one decimal, so 1234.56 comes back as 1234.6 on the next
            // load.
            std::snprintf(text, sizeof text, "%.1f", v);
        }
        values.push_back({k.name, text});
    }
    // One replacement through a temporary file: a failure leaves the last whole file.
    return plat::replace_file(path, with_profile_values(bytes, kSection, values));
}

// Holds the defaults from program start, with variant 0 until a load sets it.
Options g_options = option_defaults();

// Takes over a whole record from outside, variant included, but keeps the local MuteOnLostFocus.
// The merge is done in a copy, so g_options never holds the incoming value of that field. Volumes
// are not reapplied and nothing is published here.
void options_take(const Options& incoming) {
    Options taken = incoming;
    taken.MuteOnLostFocus = g_options.MuteOnLostFocus;
    g_options = taken;
}

LOAD_VALUES(g_options, g_option_links)
