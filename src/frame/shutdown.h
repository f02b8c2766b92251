// Module shutdown: undoes the start-up, hands the shared memory back, saves the autosave.
#pragma once

void module_shutdown();
