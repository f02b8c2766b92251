// The demo's route entry as one shared jexa-sim run: the demo to frame 250, a Supplemental KSEA file giving the
// transition altitude 6000, and after the demo's pages the manager program's request to save the active route
// as the route file KSEAKPDX, which CO ROUTE on the RTE 2 page then loads (the page as text at 246), LEGS
// showing its legs (249).
#pragma once
#include "support/sim_run.h"

namespace route_entry_run {

inline constexpr const char* kRouteFile = "Documents/Prepar3D v5 Add-ons/JexaData/navdata/FLTPLAN/KSEAKPDX.Route";

inline sim_run::RunInputs inputs() {
    sim_run::RunInputs in = sim_run::demo_with_sdk_at(250);
    // Between the demo's DEP/ARR page (240) and the run's end, when the CDU takes no other keys.
    in.scenario +=
        "at 241 manager_request 4 \"KSEAKPDX\"\n"
        "at 242 cdu-key 1 RTE\n"
        "at 243 cdu-key 1 LSK6L     # <RTE 2\n"
        "at 244 cdu-type 1 \"KSEAKPDX\"\n"
        "at 244 cdu-key 1 LSK2L     # CO ROUTE\n"
        "at 246 cdu-text 1\n"
        "at 247 cdu-key 1 LEGS\n"
        "at 249 cdu-text 1\n";
    in.documents.emplace_back("Prepar3D v5 Add-ons/JexaData/navdata/Supplemental/Supp/KSEA.supp",
                              "[Transition_Altitude]\r\nAltitude=6000\r\n");
    return in;
}

}  // namespace route_entry_run
