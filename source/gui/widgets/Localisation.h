#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QAction;
class QWidget;

// Sets every tagged caption of one window, frames included, from the current language's section
// of "lang.ini": the key is the widget's "tag" property in decimal. The items of the window's menus
// then get their access keys (assignMnemonics), so the language's texts themselves carry none.
// Windows call it on themselves when they are created.
void SetLanguage(QWidget *W);
// The same for every window of the application (windows without a parent window), frames
// included, and Qt's own texts with them. Called by the language timer and after the language was
// changed.
void SetLanguage();

namespace velmora {

// On a table widget with a "tag": the tags of its columns, in column order (a list of numbers or a
// text such as "30,31,32"); a column without one has tag 0.
inline constexpr char kColumnTagsProperty[] = "columnTags";

// A window's list of actions that take their captions together: when the list's own "tag" is not
// 0, every action in it gets the text of its own "tag" (0 included), or "Text-Error!" when the
// language file has none.
class ActionList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void addAction(QAction *action);
    QList<QAction *> actions() const;

private:
    QList<QPointer<QAction>> m_actions;
};

// Applies the language texts to all windows every 150 ms once started, so a text set at run time
// into a tagged control gives way to the language's text and a new language reaches every window.
class LanguageTimer : public QTimer
{
    Q_OBJECT

public:
    explicit LanguageTimer(QObject *parent = nullptr);

Q_SIGNALS:
    // After each pass, for what the main window sets on top of the language texts.
    void languageApplied();
};

// Qt's own texts (file and colour dialogs, the edit menu of text controls) in the given language,
// from the translations Qt ships; a language Qt has none for keeps them English.
void followQtTranslation(const QString &language);

// The language keys the captions of a window are read from, frames included.
QStringList languageKeys(QWidget *window);

} // namespace velmora
