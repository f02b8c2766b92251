// What the autoflight's go-around asks of the air and ground counts.
#pragma once

// A go-around in the air starts both sides' air counts again, as a lift-off does, so that what waits for a
// time airborne waits again.
void air_frames_restart();
