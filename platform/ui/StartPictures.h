#pragma once
// The pictures a start's first frame is made of (the icons' faces, the page's
// gradient, the titles' texts and sizes), kept in a file by the start that
// made them: the next start paints its first frame from them instead of
// waiting for pictures to be decoded, composed and texts to be laid out.
// A picture is kept under a key that names everything it is made from; a
// start that asks for other keys, or makes a kept picture anew and gets
// other pixels, writes the file again.
#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace ohm::StartPictures {

// Reads the kept pictures' list from the file; false when there is none to
// use (missing, unreadable, or written by another build of the program).
bool open(const std::filesystem::path& file);
// Forgets the file and what this start asked for and made.
void close();
// The keys of what the file holds.
QStringList keys();
// True when a kept picture's key starts with `prefix`.
bool hasKeyStarting(const QString& prefix);

// On any thread: the picture kept under `key`, else a null picture. The key
// is wanted by this start either way.
QImage find(const QString& key);
// On any thread: the number kept under `key`, else `missing`; wanted either way.
int findNumber(const QString& key, int missing);
// On any thread: what this start made under `key`, kept for the next start.
void made(const QString& key, const QImage& picture);
void madeNumber(const QString& key, int number);

// Before the first frame, on the thread that sets another to work: that one
// is to find (or else make) `key`. A save asked for before it does waits for it.
void expect(const QString& key);

// The first frame is painted: keys asked for from now on are not this start's.
void framePainted();
// Once this start's pictures are made: writes the file again on a thread of
// the pool when this start wanted other keys than it holds, or made other
// pixels or numbers for them. Nothing is kept after that. While an expected
// key has not come, the save waits for it: its find() or made() saves.
void save();
// Once the start's pictures are on the screen: the pages of the kept pictures
// still in use are handed back. A picture drawn again reads them back from
// the file (from the system's cache of it), unchanged.
void handBackPages();
// For tests: waits for a save (also one waiting for its pictures) and its write to end.
void waitForSave();

// This build's stamp on the file: a file from another build is not read.
QByteArray buildStamp();
// What a key says of a picture file it is made from: its size, its time and
// its path ("size/seconds.nanoseconds/path"; a file missing reads 0/0.0).
QString fileInKey(const QString& file);

}  // namespace ohm::StartPictures
