// Linked into sanitized programs only. The D-Bus library, which SDL loads with a window, keeps a buffer that it never
// frees, and the leak check would fail every clean quit for it. Only that library is excused: our leaks still count.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
