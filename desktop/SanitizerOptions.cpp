// Compiled into every desktop program and test, so that they behave alike however they are started.
// Only the system's drivers are excused.

#define SANITIZER_HOOK extern "C" [[gnu::visibility("default")]] const char*

SANITIZER_HOOK __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libX11\n"
           "leak:libdbus\n";
}

SANITIZER_HOOK __lsan_default_options() {
    return "print_suppressions=0";
}

SANITIZER_HOOK __ubsan_default_options() {
    return "print_stacktrace=1";
}

SANITIZER_HOOK __tsan_default_suppressions() {
    return "race:_dri.so\n"
           "mutex:_dri.so\n"
           "deadlock:_dri.so\n"
           "race:libgallium\n";
}

#if __has_feature(address_sanitizer)
// What an unloaded driver kept would count as leaked, and by a module that no suppression can name.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif
