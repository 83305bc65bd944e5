/*
 * Builds the text shown for an exception by descending through nested exceptions to the deepest
 * non-empty message, adding a full stop where needed. It also shows a given text in an error box
 * with a single OK button.
 */
#include "widgets/ErrorReport.h"

#include "widgets/QXMessageBox.h"

namespace velmora {

namespace {

QString messageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

QString innermostMessage(const std::exception &error)
{
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
        const QString text = innermostMessage(inner);
        if (!text.isEmpty())
            return text;
    } catch (...) {
    }
    return messageOf(error);
}

} // namespace

QString errorText(const std::exception &error)
{
    QString text = innermostMessage(error);
    // '!' and ')' sort below '.', so "Disk full" becomes "Disk full." but "Stop!" stays as it is.
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += u'.';
    return text;
}

void reportError(const std::exception &error)
{
    reportError(errorText(error));
}

void reportError(const QString &text)
{
    TQXMessageBox::MessageDialog(text, mtError, {mbOK}, 0);
}

} // namespace velmora
