#pragma once
// Title lists of the app shell in the app language.
#include <QStringList>

class Language {
public:
    // 43 titles: groups 1..40 at index group - 1, then "Settings",
    // "iCloud" (the documents screen) and "About Ohmquill".
    static QStringList calcTitles();
    // "Done", "Open Datasheet" and an empty text.
    static QStringList commonTitles();
};
