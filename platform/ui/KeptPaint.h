#pragma once
// The pixels a widget's whole paint left in its window on its page's one
// colour, with what they were drawn from: a whole paint on the same ground
// from the same copies them instead of drawing again. Kept from the first
// whole paint after each show, so a screen shown again as it was left copies
// its drawing; a paint for a key draws as before and keeps nothing.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringView>
#include <functional>

class QPaintDevice;
class QSize;
class QWidget;

namespace ohm {

class KeptPaint {
public:
    // What a paint is drawn from, in bytes: equal keys draw the same pixels.
    class Key {
    public:
        Key& operator<<(double v) { return raw(&v, sizeof v); }
        Key& operator<<(int v) { return raw(&v, sizeof v); }
        Key& operator<<(qint64 v) { return raw(&v, sizeof v); }
        Key& operator<<(bool v) { return *this << int(v); }
        Key& operator<<(QStringView text);
        Key& operator<<(const QSize& s);

    private:
        friend class KeptPaint;
        Key& raw(const void* p, size_t n) {
            bytes_.append(static_cast<const char*>(p), qsizetype(n));
            return *this;
        }
        QByteArray bytes_;
    };

    // At the start of `w`'s paint event, before any painter begins on it
    // (`redirected`, `offset` and `shared` from the widget's redirected()
    // and sharedPainter()): where the first whole paint after a show goes
    // into the window's pixels on a ground of one colour and `describe`
    // gives the key kept, the kept pixels are copied there and it says so;
    // the paint is done.
    bool copied(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared,
                const std::function<void(Key&)>& describe);
    // After the widget drew: its pixels kept where this paint keeps them.
    void drawn();
    // From the widget's show event: its next whole paint is kept.
    void shown() { keepNext_ = true; }
    // From the widget's hide event: on a screen built ahead
    // (hiddenAheadOfShowing), the room for the pixels its first paint keeps
    // (as much of `w` as its window can show), taken from the system then,
    // not page by page as that paint copies into it.
    void hidden(const QWidget* w);
    bool holds() const { return !pixels_.isNull(); }

private:
    QImage* picture_ = nullptr;  // this paint's window pixels, while it keeps them
    QRect at_;
    QByteArray drawing_;  // the key of this paint, while it keeps it
    QByteArray key_;
    QImage pixels_;
    QImage room_;
    bool keepNext_ = true;
};

}  // namespace ohm
