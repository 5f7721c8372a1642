#pragma once
// A disk that fills up or breaks on demand: while it lives, every SQLite
// file opened by default goes through it, and it answers writes (Full) or
// reads and writes (Broken) with the errors a real disk would give.
#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <string>

namespace ohm::test {

class FailingDisk {
public:
    enum class State { Healthy, Full, Broken };

    FailingDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "ohm-failing-disk";
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FailingDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    void set(State s) { state_ = s; }
    // Called before each write, with the name of the file written.
    void onWrite(std::function<void(const std::string&)> hook) { onWrite_ = std::move(hook); }

private:
    struct File {
        sqlite3_file base;
        FailingDisk* disk;
        const char* name;  // SQLite keeps it while the file is open
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static State state(sqlite3_file* f) { return of(f)->disk->state_; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* disk = static_cast<FailingDisk*>(vfs->pAppData);
        File* file = of(f);
        std::memset(file, 0, sizeof(File));
        file->disk = disk;
        file->name = name ? name : "";
        const int rc = disk->real_->xOpen(disk->real_, name, file->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        // The same version as the real file's methods, so shared memory keeps working.
        static sqlite3_io_methods methods;
        const sqlite3_io_methods* r = file->real()->pMethods;
        methods = *r;
        methods.xClose = [](sqlite3_file* f) {
            const int rc = of(f)->real()->pMethods->xClose(of(f)->real());
            f->pMethods = nullptr;
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
            if (state(f) == State::Broken) return SQLITE_IOERR_READ;
            return of(f)->real()->pMethods->xRead(of(f)->real(), p, n, at);
        };
        methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
            if (of(f)->disk->onWrite_) of(f)->disk->onWrite_(of(f)->name);
            if (state(f) != State::Healthy) return state(f) == State::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
            return of(f)->real()->pMethods->xWrite(of(f)->real(), p, n, at);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            if (state(f) != State::Healthy) return SQLITE_IOERR_TRUNCATE;
            return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) {
            if (state(f) != State::Healthy) return SQLITE_IOERR_FSYNC;
            return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xLock(of(f)->real(), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xUnlock(of(f)->real(), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return of(f)->real()->pMethods->xSectorSize(of(f)->real()); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
        };
        if (r->iVersion >= 2) {
            methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
                return of(f)->real()->pMethods->xShmMap(of(f)->real(), page, size, extend, p);
            };
            methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
            };
            methods.xShmBarrier = [](sqlite3_file* f) { of(f)->real()->pMethods->xShmBarrier(of(f)->real()); };
            methods.xShmUnmap = [](sqlite3_file* f, int del) {
                return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), del);
            };
        }
        if (r->iVersion >= 3) {
            methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
                // No memory-mapped reads: every read goes through xRead.
                *p = nullptr;
                (void)f, (void)at, (void)n;
                return SQLITE_OK;
            };
            methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        }
        f->pMethods = &methods;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    State state_ = State::Healthy;
    std::function<void(const std::string&)> onWrite_;
};

}  // namespace ohm::test
