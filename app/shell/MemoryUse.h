#pragma once
// How the program hands memory back to the system: a picture or a closed
// screen's memory is not kept by the allocator for later.

namespace ohm {

// Called first, before any thread starts or anything large is allocated.
void setUpAllocator();
// The loader applied the relocations of the program and of the libraries
// loaded with it before any of their code ran and never reads their tables
// again: their pages (the program's 750 KB, one entry per pointer into Qt of
// every widget class's table of virtual functions; Qt's and the other
// libraries' about 1.9 MB) are handed back. Returns the bytes handed back.
unsigned long releaseRelocationTable();
// Once the start is over: the pages of the program's code and read-only
// data that the start ran and read (most of it run once, SQLite's code read
// in whole around the few functions a start calls) are handed back. What
// runs later is read back from the file, from the system's cache of it,
// unchanged. Returns the bytes handed back.
unsigned long handBackStartCode();
// Once the application exists: the global pool's threads, which the painter
// splits its large fills over, are few and end when idle.
void setUpThreadPools();
// Once the application exists: Qt's pixmap cache holds what the style paints
// again at once, not every slider groove and button face of the session
// (the sliders keep their own pictures; 7 MB after a walk at Qt's 10 MB).
void setUpPixmapCache();
// Gives the heaps' free pages back once the event loop is next idle: after a
// screen is torn down, off the key paths. Asks in a row trim once. With
// `code`, the program's code pages go back too (handBackStartCode): a closed
// group's screens ran code that the next group's do not.
void giveBackFreeMemorySoon(bool code = false);

}  // namespace ohm
