// Fontconfig loses two small blocks while it parses its configuration files, once per process (and again when
// a library in the process, the EFB's PDF reader, starts it anew after its last user ended it); that is not ours
// to fix, and the leak checker would fail every test and run that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
