// What the air systems panel's TRIP RESET does to the bleed, pack and zone trips.
#pragma once

// Every trip not held by a failure clears; a bleed trip stays while both of its trip conditions still hold.
void air_trips_reset();
