#pragma once
// The two-part network calculators: two resistors, capacitors or inductors
// in series or in parallel. One screen class for all six; a screen names its
// component, how the parts are joined, its prefix, heading, picture and the
// example of its Part, and the rest follows from these.
#include "core/calculator/CalculatorScreen.h"
#include "tools/basics/formulas/NetworkFormulas.h"

enum class Topology { Series, Parallel };

struct NetworkDecl {
    QString prefix;
    NetworkFormulas::Component component = NetworkFormulas::Component::Resistor;
    Topology topology = Topology::Series;
    LangText heading;
    QString picture;
    // Example: both fields show "10" in exampleUnit.
    std::string exampleUnit;
    double exampleValue = 0;     // in the base unit
    std::string exampleRealUnit;
    double exampleFactor = 1;    // unit factor of exampleUnit
    bool exampleResetsSliders = true;
    bool seriesListEndsEditing = false;
};

class NetworkScreen : public CalculatorScreen {
public:
    explicit NetworkScreen(const NetworkDecl& network, QWidget* parent = nullptr);

    const NetworkDecl& network() const { return network_; }
    NetworkFormulas::Combination combination() const;
    // Row of the series list used for the neighbours (0 "E6" .. 4 "E96").
    int pickerVal() const { return pickerVal_; }

    void doCalculation() override;
    // Titles of the two neighbour results, naming the series in use.
    void setHeadingLabels();

protected:
    void loadScreenKeys() override;

private:
    NetworkDecl network_;
    int pickerVal_ = 0;
};
