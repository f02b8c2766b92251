// Linked right before the module's objects: the first byte of their writable data and zeroed data.
extern "C" {
char jexa_fuzz_data_begin[1] = {1};
char jexa_fuzz_bss_begin[1];
}
