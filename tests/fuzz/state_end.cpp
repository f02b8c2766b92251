// Linked right after the module's objects: one past their writable data and zeroed data.
extern "C" {
char jexa_fuzz_data_end[1] = {1};
char jexa_fuzz_bss_end[1];
}
