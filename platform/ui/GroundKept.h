#pragma once
// The pixels a widget's whole paint left in its window, with what they were
// painted from and the ground under them: painted again whole on the same
// ground for the same, it copies them. Its last few looks are kept: a strip's
// tile goes back and forth between chosen and not.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QPoint;
class QWidget;

namespace ohm {

class GroundKept {
public:
    explicit GroundKept(int looks = 1) : most_(looks) {}
    // At the start of `w`'s paint event, before any painter begins on it
    // (`redirected`, `offset` and `shared` from its redirected() and
    // sharedPainter()): where the paint covers all of `w` straight in its
    // window's pixels and a look kept for what `describe` writes, on the
    // ground now under it, it is copied there and it says so.
    bool copied(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared,
                const std::function<void(QByteArray&)>& describe);
    // After the widget drew: its pixels kept where this paint keeps them.
    void drawn();
    // Whether a style sheet in force on `w` is its own alone (one set on a
    // page above it, or on the application, is unseen here) and reads none
    // of its properties: what it draws then follows from the sheet's text.
    static bool ownSheetAlone(const QWidget* w);
    size_t looks() const { return looks_.size(); }
    // A key's parts, for `describe`.
    template <class T>
    static void put(QByteArray& key, const T& v) {
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    static void put(QByteArray& key, const QString& text);
    // A font's part of a key: its description, made again only for another font.
    void put(QByteArray& key, const QFont& font);
    // What a widget's own look draws its `text` from: its style, the text,
    // its font, and a sheet of its own with its name for a rule that picks it.
    void putLook(QByteArray& key, const QWidget* w, const QString& text);

private:
    struct Look {
        QByteArray key;
        QImage pixels;
    };
    std::vector<Look> looks_;  // the latest first
    size_t most_;
    QImage* picture_ = nullptr;  // this paint's window pixels, while it keeps them
    QRect at_;
    QByteArray drawing_;
    QFont font_;
    QString fontKey_;
};

// A label of plain text that keeps its pixels as GroundKept does (a strip's
// titles stand over the tiles whose look changes with the subtool chosen).
// Anything else it shows is drawn as a label draws it.
class GroundKeptLabel : public QLabel {
public:
    // Its last `looks` looks kept, the latest first.
    GroundKeptLabel(const QString& text, int looks, QWidget* parent = nullptr);
    ~GroundKeptLabel() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::unique_ptr<GroundKept> kept_;
};

}  // namespace ohm
