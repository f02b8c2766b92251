// Fontconfig loses two small blocks while it parses its configuration files, once per process; that is not
// ours to fix, and the leak checker would fail every test that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
