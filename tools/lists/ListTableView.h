#pragma once
// The table under a list's picker: property rows (a header line over a value
// line and a thin rule), picture rows half the width wide in a rounded
// border (a click zooms), drawn in one pass. Pictures are kept by name and
// decoded when their row first shows.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace lists {

class ListTableView : public QWidget {
    Q_OBJECT
public:
    explicit ListTableView(QWidget* parent = nullptr);
    ~ListTableView() override;
    void setRows(const QStringList& headers, const QStringList& values, bool borderless);
    int numberOfRows() const { return int(headers_.size()); }
    // Row geometry at the present width.
    int rowHeight(int row) const;
    QRect pictureRect(int row) const;  // empty for rows without a picture
    // The picture a row shows (bordered), empty when none; decoded on the first ask.
    QImage picture(int row) const;
    // The rows' total height for a width.
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

    // The picture of a resource name as the table shows it (cached).
    static QImage shownPicture(const QString& name, bool dark, bool borderless);
    static void clearPictureCache();

signals:
    void pictureTapped(const QImage& image);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int rowTop(int row) const;
    QStringList headers_, values_;
    std::vector<QSize> sizes_;               // a picture row's pixel size; empty for other rows
    mutable std::vector<QImage> pictures_;  // filled as the rows are first painted or asked for
    bool borderless_ = false, dark_ = false;
};

}  // namespace lists
