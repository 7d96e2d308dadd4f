// Fontconfig keeps its lists as offsets, which the leak checker cannot follow. D-Bus, which SDL
// opens, keeps a table to the end of the process.
//
// Cairo's font faces and scaled fonts are made for us by Pango's font cache as Debian 12 ships
// Cairo 1.16 and Pango 1.50, and now and then, once the caches have filled and let go many fonts,
// one of each is left with nothing that the checker can find pointing at it. The game makes
// neither itself, so only leaks made under those two are passed over: a layout, path or surface of
// ours that is never given back is still found (tests/raster/leaks).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:cairo_scaled_font_create\n"
           "leak:cairo_ft_font_face_create_for_pattern\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Once the graphics driver is unloaded, all that its globals held would look lost.
extern "C" int dlclose(void*) {
    return 0;
}
