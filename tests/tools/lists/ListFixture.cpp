#include "ListFixture.h"

#include <QFile>

#include "platform/store/Settings.h"
#include "tools/lists/ListData.h"
#include "tools/lists/ListTableView.h"

namespace lists::test {

ListFixture::ListFixture() {
    had_ = qEnvironmentVariableIsSet("OHMQUILL_RESOURCES");
    saved_ = qgetenv("OHMQUILL_RESOURCES");
    qputenv("OHMQUILL_RESOURCES", dir_.path().toLocal8Bit());
    clearListCache();
    ListTableView::clearPictureCache();
    // Voltages named with "V", as an English first start has them.
    ohm::settings().set(ohm::Key::VoltageCharacterType, "V");
}

ListFixture::~ListFixture() {
    if (had_) qputenv("OHMQUILL_RESOURCES", saved_);
    else qunsetenv("OHMQUILL_RESOURCES");
    clearListCache();
    ListTableView::clearPictureCache();
}

static std::string escaped(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&') o += "&amp;";
        else if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else o += c;
    }
    return o;
}

void ListFixture::write(const std::string& name, const std::vector<Rec>& records) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (size_t i = 0; i < records.size(); ++i) {
        x += "<key>" + std::to_string(i) + "</key><dict>\n";
        for (const auto& [k, v] : records[i]) {
            x += "<key>" + escaped(k) + "</key>";
            if (!v.empty() && v[0] == '#') x += "<integer>" + v.substr(1) + "</integer>\n";
            else x += "<string>" + escaped(v) + "</string>\n";
        }
        x += "</dict>\n";
    }
    x += "</dict></plist>\n";
    writeRaw(name, x);
}

void ListFixture::writeRaw(const std::string& name, const std::string& text) {
    QFile f(dir_.path() + "/" + QString::fromStdString(name) + ".plist");
    if (f.open(QIODevice::WriteOnly)) f.write(text.data(), qint64(text.size()));
    clearListCache();
}

std::vector<Row> rowsOf(const Table& t) {
    std::vector<Row> r;
    for (int i = 0; i < t.headers.size(); ++i) r.emplace_back(t.headers[i].toStdString(), t.values.value(i).toStdString());
    return r;
}

std::string valueOf(const Table& t, const std::string& header) {
    for (const auto& [h, v] : rowsOf(t))
        if (h == header) return v;
    return "<none>";
}

int countOf(const Table& t, const std::string& header) {
    int n = 0;
    for (const auto& [h, v] : rowsOf(t)) n += h == header;
    return n;
}

std::vector<std::string> pictures(const Table& t) {
    std::vector<std::string> p;
    for (const auto& [h, v] : rowsOf(t))
        if (h == "IMAGE") p.push_back(v);
    return p;
}

}  // namespace lists::test
