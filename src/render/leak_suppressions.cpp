// For builds with the leak checker: fontconfig (behind cairo's text) and D-Bus (which SDL talks
// to) keep memory that no pointer reaches until the process ends; theirs, not ours. The app, the
// driver, the artwork generator and the tests all link this one list.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
