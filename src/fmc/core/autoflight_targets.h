// What the autoflight's leg sequencing, LNAV, VNAV and annunciators change in the FMC: the path capture and
// deviation settling on a new leg, the phase reset after the departure runway, the cruise altitude planned
// from the departure, the end of the approach, of the lateral offset and of DES NOW, and the FMC alert lights.
#pragma once
#include <cstdint>

// A leg sequenced: the path capture starts again and the deviations settle afresh.
void fmc_leg_settle_start();
// The departure runway sequenced: the flight phase returns to takeoff once the reset countdown runs out.
void fmc_phase_reset_start();
// The departure runway sequenced: the cruise altitude (ft) planned from the climb constraints, into the MOD
// copy too while a route modification is pending. True when the active value changed.
bool fmc_departure_cruise_altitude(int32_t feet);
// Another leg sequenced: the second FMC's pending recompute is dropped.
void fmc_recompute_drop_second();
// The missed approach point or the runway sequenced: the approach is no longer flown.
void fmc_approach_passed();
// The offset path ends where its legs have no offset position: the route list's offset (and its MOD copy's,
// when mod) is gone.
void fmc_offset_end(int32_t list, bool mod);
// The VNAV target left the cruise altitude before the descent path was reached: DES NOW is over.
void fmc_descend_now_cancel();
// The FMC failure's steady alert light, and its end: only a steady light goes out.
void fmc_alert_light_steady(int32_t side);
void fmc_alert_light_steady_off(int32_t side);
