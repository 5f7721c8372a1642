#pragma once
// Which items the side bar of a tool address (group 1..40, 0-based subtool)
// holds, in which order, and the questions the hosts ask to turn a tapped
// position back into its item. Stateless.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace ohm {
enum class SideBarShape {
    Full,                    // favorite, saved calculations, notes, examples, information
    FullWithDatasheet,       // ... and datasheet
    Short,                   // favorite, notes, information
    ShortWithDatasheet,      // favorite, notes, datasheet
    ReferenceWithDatasheet,  // favorite, notes, information, datasheet
    NotesOnly,               // favorite, notes
    ComponentList,           // favorite, component search, notes, datasheet
};
SideBarShape sideBarShape(int tool, int subtool);
}  // namespace ohm

class GetSideBarArray {
public:
    // Picture names in item order; the favorite picture by the current mark,
    // the examples picture by the language.
    static QStringList forImagesWithTool(int tool, int andSubtool);
    // One light grey per item.
    static QList<QColor> forColorsWithTool(int tool, int andSubtool);
    // What an item's picture does, in the app's language: its tooltip and
    // accessible name, and its title where the picture is missing.
    static QString nameOfPicture(const QString& picture);
};

class SideBarCheck {
public:
    // The shape holds saved calculations: positions are those of the full list.
    static bool showFolderForTool(int tool, int andSubtool);
    // Groups 15-21 and 40.
    static bool showComponentPartForTool(int tool);
    static bool hasPDFLinkForTool(int tool, int andSubtool);
};
