#pragma once
// What each component list screen is made of: its picker columns, which of
// them are stored under which keys, the rows each column offers for the
// stored choices, and the table of the chosen part. One model per group;
// the screen (ReferenceListScreen) is the same for all of them.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace lists {

// The stored row of every picker column (unkeyed columns hold 0).
using Selection = std::vector<int>;

struct Table {
    QStringList headers, values;  // row i: headers[i] over values[i]; "IMAGE" rows name a picture
    std::optional<QString> link;  // "RefToolsWebLink"; none removes it
    QString componentName;        // "RefToolsComponentName"
    bool borderlessPictures = false;
};

class ListModel {
public:
    virtual ~ListModel() = default;
    int group = 0;
    int columns = 3;
    std::vector<int> keyed;            // columns with a stored key, top to bottom
    bool resyncFromLastColumn = true;  // a pick in the last column checks the wheels above
    // The record lists, read at the appearance step and let go at the
    // disappearance (most lists).
    virtual void load() = 0;
    virtual void release() = 0;
    virtual bool keepsListsWhenHidden() const { return false; }
    // Starts reading on another thread what load() reads: the screen asks as
    // it is made, and its page is built meanwhile.
    virtual void readAhead() const;
    virtual QStringList rows(int column, const Selection& s) const = 0;
    virtual Table table(const Selection& s, bool german) const = 0;
    // The resource names of every record list the screen reads.
    virtual QStringList listNames() const = 0;

    QString key(int column) const;
};

std::unique_ptr<ListModel> makeModel(int group);  // 15..21, 40; null otherwise
// The groups that are component lists.
const std::vector<int>& listGroups();

// The sites the footers end with, per maker: the setting "MakerSite<maker>"
// ("MakerSiteNexperia"), else the maker's public site.
QString makerSite(const QString& maker);
QString vendorNotice(const QString& maker, bool german);  // "... documents, please visit <site>"
QString specNotice(const QString& maker, bool german);    // "For the latest specifications ..."

}  // namespace lists
