// Formula pictures for the drawing programs in this folder: lines of text
// in the schematic look (black on a transparent ground, the dark appearance
// inverts them). '%' in a line stands for the voltage letter, so one text
// makes the "U" picture and its "-v" variant.
#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

#include "schematic_kit.h"

namespace formula {

inline QString withLetter(QString text, QChar letter) { return text.replace('%', letter); }

// "_{IN}" in a line writes IN as an index, lowered and smaller, as the
// screens' "U<sub>IN</sub>" does.
struct Run {
    QString text;
    bool index;
};

inline std::vector<Run> runs(const QString& line) {
    std::vector<Run> out;
    int at = 0;
    for (int open; (open = line.indexOf("_{", at)) >= 0;) {
        const int close = line.indexOf('}', open + 2);
        if (close < 0) break;
        if (open > at) out.push_back({line.mid(at, open - at), false});
        out.push_back({line.mid(open + 2, close - open - 2), true});
        at = close + 1;
    }
    if (at < line.size()) out.push_back({line.mid(at), false});
    return out;
}

inline double advance(const std::vector<Run>& line, const QFontMetricsF& base, const QFontMetricsF& index) {
    double w = 0;
    for (const Run& r : line) w += (r.index ? index : base).horizontalAdvance(r.text);
    return w;
}

// Lines centred one under the other, the picture just wide enough.
inline bool saveLines(const QString& dir, const QString& file, const QStringList& text, QChar letter, double px) {
    const QFont f = schem::font(px), fi = schem::font(px * 0.72);
    const QFontMetricsF fm(f), fmi(fi);
    std::vector<std::vector<Run>> lines;
    for (const QString& t : text) lines.push_back(runs(withLetter(t, letter)));
    double w = 0;
    for (const auto& l : lines) w = std::max(w, advance(l, fm, fmi));
    const double lineH = fm.height() * 1.35;
    const int width = int(w + 24);
    schem::Sheet s(width, int(lineH * text.size() + 16));
    QPainter& p = s.p();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    for (int i = 0; i < int(lines.size()); ++i) {
        const QRectF box(0, 8 + i * lineH, width, lineH);
        if (lines[i].size() <= 1 && (lines[i].empty() || !lines[i][0].index)) {
            p.drawText(box, Qt::AlignCenter, withLetter(text[i], letter));
            continue;
        }
        double x = (width - advance(lines[i], fm, fmi)) / 2;
        const double baseline = box.top() + (lineH - fm.height()) / 2 + fm.ascent();
        for (const Run& r : lines[i]) {
            p.setFont(r.index ? fi : f);
            p.drawText(QPointF(x, baseline + (r.index ? px * 0.22 : 0)), r.text);
            x += (r.index ? fmi : fm).horizontalAdvance(r.text);
        }
        p.setFont(f);
    }
    return s.save(dir, file);
}

// The "U" picture under `name` (or `name`-u where a picture is named by its
// letter either way) and, where the text names a voltage, the "-v" picture.
inline bool save(const QString& dir, const QString& name, const QStringList& text, double px = 20,
                 bool letterSuffix = false) {
    const QString u = letterSuffix ? name + "-u" : name;
    if (!saveLines(dir, u, text, 'U', px)) return false;
    if (!text.join("").contains('%')) return true;
    return saveLines(dir, name + "-v", text, 'V', px);
}

}  // namespace formula
