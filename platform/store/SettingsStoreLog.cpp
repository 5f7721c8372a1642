// The settings' side log: each write appended to it, folded into the file
// when writes pause, replayed when a killed program left it.
#include "platform/store/SettingsStoreParts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/foundation/Checksum.h"

namespace ohm {

// The log beside the file, held by this store alone; what it holds is
// read into memory and the file.
void SettingsStore::Impl::openLog() {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return;
    logName = sqlite3_create_filename(logPath().c_str(), "", "", 0, nullptr);
    log = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (!logName || !log) return closeLog();
    std::memset(log, 0, size_t(vfs->szOsFile));
    int out = 0;
    if (vfs->xOpen(vfs, logName, log, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, &out) !=
        SQLITE_OK)
        return closeLog();
    logLock = ::open(logPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (logLock < 0 || ::flock(logLock, LOCK_EX | LOCK_NB) != 0 ||  // another store of this process has it
        log->pMethods->xFileSize(log, &logSize) != SQLITE_OK)
        return closeLog();
    logAside = false;
    replayLog();
}

void SettingsStore::Impl::closeLog() {
    if (log) {
        if (log->pMethods) log->pMethods->xClose(log);
        sqlite3_free(log);
    }
    if (logName) sqlite3_free_filename(logName);
    if (logLock >= 0) ::close(logLock);
    log = nullptr;
    logName = nullptr;
    logLock = -1;
    logSize = 0;
    logged.clear();
}

// Records in order; a torn or damaged one ends the log.
void SettingsStore::Impl::replayLog() {
    std::string bytes(size_t(std::max<sqlite3_int64>(logSize, 0)), '\0');
    if (!bytes.empty() && log->pMethods->xRead(log, bytes.data(), int(bytes.size()), 0) != SQLITE_OK) bytes.clear();
    std::set<std::string, std::less<>> keys;
    size_t at = 0;
    constexpr size_t kHead = 4 + 8;  // length, sum
    while (at + kHead <= bytes.size()) {
        uint32_t n = 0;
        uint64_t sum = 0;
        std::memcpy(&n, bytes.data() + at, 4);
        std::memcpy(&sum, bytes.data() + at + 4, 8);
        if (n < 5 || n > bytes.size() - at - kHead) break;
        const std::string_view rec(bytes.data() + at + kHead, n);
        if (checksum(rec.data(), rec.size()) != sum) break;
        uint32_t keyLength = 0;
        std::memcpy(&keyLength, rec.data() + 1, 4);
        if (keyLength > n - 5) break;
        const std::string key(rec.substr(5, keyLength));
        if (rec[0] == 1) {
            bool ok = false;
            Value v = Value::decode(rec.substr(5 + keyLength), &ok);
            if (!ok) break;
            values.insert_or_assign(key, std::move(v));
        } else {
            values.erase(key);
        }
        keys.insert(key);
        at += kHead + n;
    }
    if (keys.empty()) return cutLog();
    changed();
    unsynced.insert(keys.begin(), keys.end());
    if (!values.empty()) noteHeld();
    // Cut once the file holds them (now, or with the retry that works).
    logAside = true;
    flushUnsynced();
}

void SettingsStore::Impl::cutLog() {
    if (!log) return;
    if (logSize != 0 && log->pMethods->xTruncate(log, 0) != SQLITE_OK) return;
    logSize = 0;
    logAside = false;
}

// One write() for every key given, as memory holds it now.
template <class Keys>
bool SettingsStore::Impl::appendLog(const Keys& keys) {
    std::string out;
    for (std::string_view key : keys) {
        auto it = values.find(key);
        std::string rec(1, it == values.end() ? '\0' : '\1');
        const uint32_t keyLength = uint32_t(key.size());
        rec.append(reinterpret_cast<const char*>(&keyLength), 4);
        rec.append(key);
        if (it != values.end()) rec += it->second.encode();
        const uint32_t n = uint32_t(rec.size());
        const uint64_t sum = checksum(rec.data(), rec.size());
        out.append(reinterpret_cast<const char*>(&n), 4);
        out.append(reinterpret_cast<const char*>(&sum), 8);
        out += rec;
    }
    if (log->pMethods->xWrite(log, out.data(), int(out.size()), logSize) == SQLITE_OK) {
        logSize += sqlite3_int64(out.size());
        for (std::string_view key : keys) logged.emplace(key);
        noteHeld();
        ++commits;
        checkpointLater();
        if (logSize > kLogFoldBytes) foldLog();
        return true;
    }
    // A part written would end the replay there; cut it off.
    log->pMethods->xTruncate(log, logSize);
    return false;
}

// The log could not take a write: these keys and every one logged go into
// the file, and the log is kept as it is until the file holds them all.
template <class Keys>
bool SettingsStore::Impl::writeAroundLog(const Keys& keys) {
    for (std::string_view key : keys) unsynced.emplace(key);
    logAside = true;
    return writeLogged();
}

bool SettingsStore::Impl::writeLogged() {
    unsynced.insert(logged.begin(), logged.end());
    logged.clear();
    return flushUnsynced();
}

// The kinds of key lists written: one key, or a batch's.
template bool SettingsStore::Impl::appendLog(const std::array<std::string_view, 1>&);
template bool SettingsStore::Impl::appendLog(const std::set<std::string, std::less<>>&);
template bool SettingsStore::Impl::writeAroundLog(const std::array<std::string_view, 1>&);
template bool SettingsStore::Impl::writeAroundLog(const std::set<std::string, std::less<>>&);

}  // namespace ohm
