#pragma once
// The list behind "show more": for a target and one series up to three
// further circuits of each topology, under the circuit's picture.
#include <QWidget>
#include <functional>

#include "tools/basics/formulas/TargetSearchFormulas.h"

class QLabel;
class QPushButton;

class FurtherCircuitsList : public QWidget {
public:
    struct Section {
        TargetSearch::Combination combination;
        QString picture;
        QString letter;  // "R" or "C"
        QString circuit; // "ser" or "par"
    };
    // valueText: a part's text in the rows; targetText: the target in the heading.
    FurtherCircuitsList(double target, const char* series, std::vector<Section> sections,
                        std::function<QString(double)> valueText, const QString& targetText,
                        std::function<void()> close, QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    // The rows of section s, as shown.
    QStringList rows(int section) const;
    QPushButton* closeButton() const { return close_; }

private:
    QLabel* heading_ = nullptr;
    QPushButton* close_ = nullptr;
    std::vector<std::vector<QLabel*>> rows_;
};
