// Linked into an ohmquill built with -finstrument-functions by
// scripts/start-order: notes every function of the program entered in its
// first FUNCTIONS_RUN_MS ms, at nearly full speed, and writes their offsets
// in the program's file to FUNCTIONS_RUN_OUT.
#define _GNU_SOURCE
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define NO_HOOK __attribute__((no_instrument_function))
enum { kSlots = 1 << 20 };
static uintptr_t seen[kSlots];

NO_HOOK void __cyg_profile_func_enter(void* fn, void* caller) {
    (void)caller;
    const uintptr_t a = (uintptr_t)fn;
    for (uintptr_t i = (a >> 4) * 2654435761u % kSlots;; i = (i + 1) % kSlots) {
        const uintptr_t s = __atomic_load_n(&seen[i], __ATOMIC_RELAXED);
        if (s == a) return;
        if (s == 0) {
            uintptr_t expected = 0;
            if (__atomic_compare_exchange_n(&seen[i], &expected, a, 0, __ATOMIC_RELAXED, __ATOMIC_RELAXED) ||
                expected == a)
                return;
        }
    }
}
NO_HOOK void __cyg_profile_func_exit(void* fn, void* caller) {
    (void)fn;
    (void)caller;
}

NO_HOOK static uintptr_t loadAddress(void) {
    FILE* maps = fopen("/proc/self/maps", "r");
    char line[600];
    uintptr_t base = 0;
    while (fgets(line, sizeof line, maps)) {
        unsigned long a, offset;
        char path[500] = "";
        if (sscanf(line, "%lx-%*x %*s %lx %*s %*s %499s", &a, &offset, path) == 3 && offset == 0 &&
            strstr(path, "/ohmquill")) {
            base = a;
            break;
        }
    }
    fclose(maps);
    return base;
}

NO_HOOK static void* writeOut(void* unused) {
    (void)unused;
    const char* ms = getenv("FUNCTIONS_RUN_MS");
    usleep((useconds_t)atoi(ms ? ms : "2000") * 1000);
    const uintptr_t base = loadAddress();
    FILE* f = fopen(getenv("FUNCTIONS_RUN_OUT"), "w");
    for (int i = 0; i < kSlots; ++i)
        if (seen[i]) fprintf(f, "%lx\n", (unsigned long)(seen[i] - base));
    fclose(f);
    _exit(0);
}

NO_HOOK __attribute__((constructor)) static void start(void) {
    if (!getenv("FUNCTIONS_RUN_OUT")) return;
    pthread_t t;
    pthread_create(&t, 0, writeOut, 0);
    pthread_detach(t);
}
