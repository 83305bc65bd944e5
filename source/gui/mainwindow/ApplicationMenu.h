#pragma once

#include <QMenu>

namespace velmora {

// The first menu of the main window, the application's menu: it shows the product's name
// while the language pass keeps giving it its language text. That text is held aside (the
// "title" property that the pass reads and writes), so the two never take turns at the
// visible caption and the menu bar is not laid out anew at every pass.
class ApplicationMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(QString title READ languageTitle WRITE setLanguageTitle)

public:
    using QMenu::QMenu;

    QString languageTitle() const;
    void setLanguageTitle(const QString &title);

private:
    QString m_languageTitle;
};

} // namespace velmora
