#pragma once
// What a host may call on the screen it shows, from its side bar. Calculator
// screens answer all of it; reference pages answer what they have. A host
// finds it with dynamic_cast on the screen's ViewController.
class ToolScreen {
public:
    virtual ~ToolScreen() = default;
    virtual void exampleButtonPressed() {}
    // The side menu's Example: a screen that can take it back offers to.
    virtual void loadExample() { exampleButtonPressed(); }
    virtual void showFMHelperView() {}
    virtual void openDatasheet() {}
};
