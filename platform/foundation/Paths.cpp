#include "platform/foundation/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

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
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            out += '_';
        else
            out += static_cast<char>(c);
    }
    // No hidden files and no "." or ".." components.
    size_t start = out.find_first_not_of(". ");
    out = start == std::string::npos ? std::string() : out.substr(start);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 200) out.resize(200);
    return out;
}

bool writeFileAtomically(const fs::path& file, const std::string& bytes) {
    fs::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace ohm::Paths
