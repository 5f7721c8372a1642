#include "app/library/ExportSlot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/foundation/Lang.h"
#include "platform/foundation/Paths.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace ohm::library::ExportSlot {

namespace {

QString canonicalFolder() {
    const QString f = documentsFolder();
    const QString c = QFileInfo(f).canonicalFilePath();
    return c.isEmpty() ? f : c;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    return Paths::writeFileAtomically(path.toStdString(), bytes.toStdString());
}
}  // namespace

QString documentsFolder() { return QString::fromStdString(Paths::documentsDirectory().string()); }

QString plainName(const QString& name) {
    // Long names are shortened here, between whole characters and before
    // the extension: the byte cut below would drop ".pdf" (and the copy
    // would no longer open as a PDF) or split a character in two.
    constexpr int kMaxBytes = 200;
    QString n = name;
    if (n.toUtf8().size() > kMaxBytes) {
        const QString ext = QFileInfo(n).suffix();
        const bool keepExt = !ext.isEmpty() && ext.size() <= 10 && ext.size() < n.size() - 1;
        QString base = keepExt ? n.left(n.size() - ext.size() - 1) : n;
        const int room = kMaxBytes - (keepExt ? int(ext.toUtf8().size()) + 1 : 0);
        if (base.size() > room) base.truncate(room);  // a character is at least one byte
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
        while (!base.isEmpty() && base.toUtf8().size() > room) {
            base.chop(1);
            if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
        }
        n = keepExt ? base + '.' + ext : base;
    }
    return QString::fromStdString(Paths::sanitisedFileName(n.toStdString()));
}

QString pathInDocuments(const QString& name) {
    if (name.isEmpty() || plainName(name) != name) return {};
    return QDir(documentsFolder()).filePath(name);
}

bool isDocumentFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return false;
    // Resolved, so neither a link nor "..' leads out of the folder.
    const QString real = info.canonicalFilePath();
    return !real.isEmpty() && QFileInfo(real).absolutePath() == canonicalFolder();
}

Outcome store(const QString& name, const QByteArray& bytes) {
    const QString plain = plainName(QFileInfo(name).fileName());
    if (plain.isEmpty())
        return {false, {}, ::Lang::text("The file has no usable name.", "Die Datei hat keinen verwendbaren Namen.")};
    if (bytes.isEmpty())
        return {false, {}, ::Lang::text("Nothing was received; no file was saved.", "Es kam nichts an; keine Datei wurde gespeichert.")};
    auto keys = ohm::settings();
    // Only a plain name inside the folder is ever removed: a tampered slot
    // ("../settings.sqlite") names nothing of ours.
    const QString last = QString::fromStdString(keys.get(ohm::Key::ExportedDocumentName));
    const QString lastPath = pathInDocuments(last);
    if (!lastPath.isEmpty() && isDocumentFile(lastPath)) QFile::remove(lastPath);
    const QString target = QDir(documentsFolder()).filePath(plain);
    if (QFileInfo::exists(target)) return {true, target, {}};
    if (!writeWhole(target, bytes)) {
        QFile::remove(target);
        return {false, {}, ::Lang::text("The file could not be saved.", "Die Datei konnte nicht gespeichert werden.")};
    }
    keys.set(ohm::Key::ExportedDocumentName, plain.toStdString());
    return {true, target, {}};
}

QString typeIdentifier(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == "jpg" || ext == "jpeg") return "public.jpeg";
    if (ext == "png") return "public.png";
    return "com.adobe.pdf";
}

Outcome importFile(const QString& source) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {false, {}, ::Lang::text("The file could not be read.", "Die Datei konnte nicht gelesen werden.")};
    const QByteArray bytes = in.readAll();
    if (bytes.isEmpty() || in.error() != QFileDevice::NoError)
        return {false, {}, ::Lang::text("The file could not be read.", "Die Datei konnte nicht gelesen werden.")};
    QString plain = plainName(QFileInfo(source).fileName());
    if (plain.isEmpty()) plain = "document";
    // The copy keeps the extension the file was shown by ("..pdf" is "pdf" once plain).
    const QString sourceExt = QFileInfo(source).suffix();
    if (!sourceExt.isEmpty() && QFileInfo(plain).suffix().compare(sourceExt, Qt::CaseInsensitive) != 0)
        plain = plainName(plain + '.' + sourceExt);
    const QFileInfo p(plain);
    const QString base = p.completeBaseName().isEmpty() ? plain : p.completeBaseName();
    const QString ext = p.completeBaseName().isEmpty() ? QString() : p.suffix();
    const QDir dir(documentsFolder());
    QString name = plain;
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = ext.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(n) : QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(ext);
    const QString target = dir.filePath(name);
    if (!writeWhole(target, bytes)) {
        QFile::remove(target);
        return {false, {}, ::Lang::text("The file could not be copied.", "Die Datei konnte nicht kopiert werden.")};
    }
    return {true, target, {}};
}

}  // namespace ohm::library::ExportSlot
