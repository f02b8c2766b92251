// Module shutdown: undoes the start-up, hands the shared memory back, saves the autosave.
#pragma once

void module_shutdown();
// Stops every thread the module started (drawing, loaders, links, sound start), the state lock held.
void module_threads_join();
// Back to the state the library had when it was loaded, as a new flight starts: the threads stopped, the sound
// released, every record at its load value. Nothing is saved.
void module_reset();
