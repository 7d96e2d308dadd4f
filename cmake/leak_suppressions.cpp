// Fontconfig keeps its lists as offsets, which the leak checker cannot follow. D-Bus, which SDL
// opens, keeps a table to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Once the graphics driver is unloaded, all that its globals held would look lost.
extern "C" int dlclose(void*) {
    return 0;
}
