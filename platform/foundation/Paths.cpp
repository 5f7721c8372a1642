#include "platform/foundation/Paths.h"

#include <QString>

#include "platform/foundation/ShownText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ohm::Paths {

namespace fs = std::filesystem;

namespace {
fs::path& explicitDir() {
    static fs::path dir;
    return dir;
}
}  // namespace

void setDataDirectory(const fs::path& dir) { explicitDir() = dir; }

fs::path dataDirectory() {
    fs::path dir = explicitDir();
    if (dir.empty()) {
        if (const char* env = std::getenv("OHMQUILL_DATA_DIR"); env && *env) {
            dir = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dir = fs::path(xdg) / "Ohmquill";
        } else {
            const char* home = std::getenv("HOME");
            dir = fs::path(home && *home ? home : ".") / ".local" / "share" / "Ohmquill";
        }
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

fs::path documentsDirectory() {
    fs::path dir = dataDirectory() / "Documents";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

std::string sanitisedFileName(const std::string& name) {
    // By character: format characters go (as in every shown name); other
    // controls and separators become '_'.
    QString kept;
    for (char32_t c : shownName(QString::fromStdString(name)).toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            kept += QLatin1Char('_');
        else
            kept += QString::fromUcs4(&c, 1);
    }
    std::string out = kept.toStdString();
    // No hidden files and no "." or ".." components.
    size_t start = out.find_first_not_of(". ");
    out = start == std::string::npos ? std::string() : out.substr(start);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 200) {
        // Between whole characters.
        size_t cut = 200;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

namespace {
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}
}  // namespace

bool writeFileAtomically(const fs::path& file, const std::string& bytes) {
    fs::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid());
    errno = 0;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // On the disk before the rename: a crash must not leave the new name on
    // an empty file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        const int why = errno ? errno : EIO;  // for the caller, past the clean-up
        fs::remove(tmp, ec);
        errno = why;
        return false;
    }
    // And the rename itself, in the folder.
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void settleInterruptedWrites(const fs::path& dir, const std::string& suffix,
                             const std::function<bool(const fs::path&)>& complete) {
    std::error_code ec;
    const std::string mark = suffix + ".tmp-";
    std::vector<std::pair<fs::path, fs::path>> left;  // a temporary file and its file
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(mark);
        if (at != std::string::npos && at + mark.size() < name.size() &&
            name.find_first_not_of("0123456789", at + mark.size()) == std::string::npos)
            left.emplace_back(it->path(), dir / name.substr(0, at + suffix.size()));
    }
    for (const auto& [tmp, file] : left) {
        std::error_code e;
        const auto tmpTime = fs::last_write_time(tmp, e);
        const bool newer = !e && (!fs::exists(file, e) || fs::last_write_time(file, e) < tmpTime);
        if (newer && fs::is_regular_file(tmp, e) && complete(tmp)) fs::rename(tmp, file, e);
        else fs::remove(tmp, e);
    }
}

}  // namespace ohm::Paths
