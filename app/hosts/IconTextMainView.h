#pragma once
// The short titles under the forty main-screen icons.
#include <QStringList>

class IconTextMainView {
public:
    // In icon position order (ohm::ToolCatalog::mainScreenIcons).
    static QStringList iconTextArray();
};
