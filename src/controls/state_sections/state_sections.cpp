#include "controls/state_sections/state_sections.h"

namespace {

// The order written, and the order read, which the reads' effects follow.
const StateSection* const kPanelWritten[] = {&kGeneralSection,        &kAirSystemsSection,  &kAutopilotSection,
                                             &kCommunicationsSection, &kAntiIceSection,     &kElectricalSection,
                                             &kEnginesApuSection,     &kFireProtectionSection, &kFlightControlsSection,
                                             &kFlightInstrumentsSection, &kFlightManagementSection,
                                             &kFixPageSections[0], &kFixPageSections[1], &kFixPageSections[2],
                                             &kFixPageSections[3], &kFixPageSections[4], &kFixPageSections[5],
                                             &kFuelSection, &kHydraulicsSection,
                                             &kLandingGearSection};
const StateSection* const kPanelRead[] = {&kGeneralSection,    &kAirSystemsSection,     &kAutopilotSection,
                                          &kAntiIceSection,    &kCommunicationsSection, &kElectricalSection,
                                          &kEnginesApuSection, &kFireProtectionSection, &kFlightControlsSection,
                                             &kFlightInstrumentsSection, &kFlightManagementSection,
                                             &kFixPageSections[0], &kFixPageSections[1], &kFixPageSections[2],
                                             &kFixPageSections[3], &kFixPageSections[4], &kFixPageSections[5],
                                             &kFuelSection, &kHydraulicsSection,
                                             &kLandingGearSection};
const StateSections kPanel = {kPanelWritten, sizeof kPanelWritten / sizeof kPanelWritten[0], kPanelRead,
                              sizeof kPanelRead / sizeof kPanelRead[0]};

}  // namespace

void state_sections_startup() {
    state_sections_install(StateKind::Panel, &kPanel);
    startup_states_startup();
}
