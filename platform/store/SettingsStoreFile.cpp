// The settings file's identity: the file this store's connection wrote,
// and another put in its place (or none) while it was open.
#include "platform/store/SettingsStoreParts.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

#include "platform/store/SetAside.h"

namespace ohm {

namespace fs = std::filesystem;

SettingsStore::Impl::FileId SettingsStore::Impl::idOf(const fs::path& path) {
    struct stat st {};
    FileId id;
    if (::stat(path.c_str(), &st) != 0) return id;
    id.known = true;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return id;
}

// After every step of this connection that may change the file itself.
// Another file at the path is not taken for this one's new state: the
// next check must still see it, even when it came during the step.
void SettingsStore::Impl::noteFile() {
    if (!db) return;
    const FileId now = onDisk();
    if (!seen.known || seen.sameFile(now)) seen = now;
}

// A connection just opened: the file and its journal as they are.
void SettingsStore::Impl::takeFile() {
    seen = onDisk();
    ownJournal = idOf(journalPath());
}

// After a commit: the file's stamp is taken again only if it may have changed.
void SettingsStore::Impl::noteCommit() {
    const bool journalOnly = std::exchange(committedToJournal, false) && !std::exchange(folded, false);
    if (!journalOnly) noteFile();
}

// Called by the connection after each commit into the journal; it folds
// the journal into the file as the connection's own rule would.
int SettingsStore::Impl::committed(void* self, sqlite3* db, const char* name, int pages) {
    auto* impl = static_cast<Impl*>(self);
    impl->committedToJournal = true;
    if (pages >= kFoldPages) {
        sqlite3_wal_checkpoint(db, name);
        impl->folded = true;
    }
    return SQLITE_OK;
}

// The file was removed or another put in its place while it was open: a
// fresh file at its place gets every value held in memory. The one put
// there is kept aside.
bool SettingsStore::Impl::fileChanged() {
    if (!db || !seen.known || batchDepth > 0 || checkingFile) return false;
    const FileId now = onDisk();
    if (now == seen) return false;
    checkingFile = true;
    const bool vanished = !now.known;
    // The old connection must not fold its journal into whatever now stands at the path.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    std::error_code ec;
    fs::path aside;
    if (!vanished) {
        // A journal beside it that is not this connection's belongs to the
        // file put there: kept with it, as one database that reads whole.
        const FileId journal = idOf(journalPath());
        if (journal.known && ownJournal.known && !journal.sameFile(ownJournal)) {
            aside = store::moveAside(file, "replaced");
        } else {
            aside = store::freeAsideName(file, "replaced");
            fs::rename(file, aside, ec);
            if (ec) aside.clear();
        }
    }
    // This connection's journal holds nothing memory does not, and must
    // not be read into the fresh file.
    for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(besideFile(side), ec);
    fs::create_directories(file.parent_path(), ec);
    held = false;
    for (const auto& kv : values) unsynced.insert(kv.first);
    // Its log went with it, or belongs to the file put there.
    const bool hadLog = log != nullptr;
    closeLog();
    fs::remove(logPath(), ec);
    retryOpen = true;
    std::string message = "The settings file " + file.string() +
                          (vanished ? " was removed while Ohmquill was running."
                                    : " was replaced while Ohmquill was running.");
    const bool made = flushUnsynced();
    if (made && hadLog) openLog();
    message += made ? " It was made again with every setting shown."
                    : " It is made again with every setting shown as soon as it can be written.";
    if (!aside.empty())
        message += " The file put in its place was kept as " + aside.filename().string() + ".";
    checkingFile = false;
    if (fileHandler) fileHandler(message);
    else notices.push_back(message);
    return true;
}

SettingsStore::FolderFault SettingsStore::folderFault(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(folder, ec);
    if (ec) return ec == std::errc::not_a_directory ? FolderFault::File : FolderFault::None;
    if (!fs::exists(link)) return FolderFault::None;  // made when first needed
    const fs::file_status target = fs::status(folder, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) return FolderFault::LinkLoop;
    if (fs::is_symlink(link) && (ec || !fs::exists(target))) return FolderFault::DanglingLink;
    return !ec && !fs::is_directory(target) ? FolderFault::File : FolderFault::None;
}

}  // namespace ohm
