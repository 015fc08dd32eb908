// What the leak checker of the sanitizer build leaves out of its report in the unit tests: glibc
// keeps the name list of a locale loaded from LOCPATH for the process's life (the comma-locale
// test loads one), memory the app never owns. Unused in other builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }
