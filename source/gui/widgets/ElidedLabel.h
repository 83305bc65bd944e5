#pragma once

#include <QLabel>

namespace velmora {

// A label for a path of any length, such as the project's file in the status bar: it shows as
// much of its text as fits, the middle left out, and never widens its window. text() stays the
// whole text, which the tool tip shows when it is cut.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it shows at the label's width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
