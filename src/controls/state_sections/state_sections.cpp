/*
 * Builds the ordered section tables for the panel file and the route file and hands them to the
 * file frame. A panel file is written by walking one array and read by walking another, because
 * reading a key can act on the cockpit and the order of those actions matters.
 * state_sections_startup installs both tables and then the start-up cockpits.
 */
#include "controls/state_sections/state_sections.h"

#include "controls/state_sections/route_sections.h"

namespace {

// The order written, and the order read, which the reads' effects follow.
const StateSection* const kPanelWritten[] = {&kGeneralSection,        &kAirSystemsSection,  &kAutopilotSection,
                                             &kCommunicationsSection, &kAntiIceSection,     &kElectricalSection,
                                             &kEnginesApuSection,     &kFireProtectionSection, &kFlightControlsSection,
                                             &kFlightInstrumentsSection, &kFlightManagementSection,
                                             &kFixPageSections[0], &kFixPageSections[1], &kFixPageSections[2],
                                             &kFixPageSections[3], &kFixPageSections[4], &kFixPageSections[5],
                                             &kFuelSection, &kHydraulicsSection,
                                             &kLandingGearSection, &kRoutesSection};
// Holds the same 21 sections as kPanelWritten, with only anti-ice and communications changing
// places. A new section has to go into both arrays, or it is written and not read back, or the
// reverse.
const StateSection* const kPanelRead[] = {&kGeneralSection,    &kAirSystemsSection,     &kAutopilotSection,
                                          &kAntiIceSection,    &kCommunicationsSection, &kElectricalSection,
                                          &kEnginesApuSection, &kFireProtectionSection, &kFlightControlsSection,
                                             &kFlightInstrumentsSection, &kFlightManagementSection,
                                             &kFixPageSections[0], &kFixPageSections[1], &kFixPageSections[2],
                                             &kFixPageSections[3], &kFixPageSections[4], &kFixPageSections[5],
                                             &kFuelSection, &kHydraulicsSection,
                                             &kLandingGearSection, &kRoutesSection};
// Each count comes from its own array, so adding a section needs no change here.
const StateSections kPanel = {kPanelWritten, sizeof kPanelWritten / sizeof kPanelWritten[0], kPanelRead,
                              sizeof kPanelRead / sizeof kPanelRead[0]};

// One array serves for writing and reading, as a single section has no order to keep. The counts
// of 1 in kRoute are literal and must grow with it.
const StateSection* const kRouteFile[] = {&kRouteFileSections};
const StateSections kRoute = {kRouteFile, 1, kRouteFile, 1};

}  // namespace

void state_sections_startup() {
    state_sections_install(StateKind::Panel, &kPanel);
    state_sections_install(StateKind::Route, &kRoute);
    startup_states_startup();
}
