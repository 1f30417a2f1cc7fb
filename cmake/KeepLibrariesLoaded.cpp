// Linked into sanitized programs only. Graphics drivers keep memory in their globals, which the leak check would report
// as lost once SDL had unloaded them. So nothing is unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
