#pragma once

#include <QIcon>
#include <QStyle>

#include <functional>

class QPainter;

namespace velmora {

// A picture drawn on a 16 by 16 grid (at twice the resolution), with a dark pen and a white
// brush to start from.
QIcon drawIcon(const std::function<void(QPainter &)> &draw);

// Small pictures drawn for the main window: one per field kind for the "New" menu (the field
// editor's table gives each kind its picture), and the add and edit pictures of the field buttons.
QIcon singleLineIcon();
QIcon passwordIcon();
QIcon multiLineIcon();
QIcon dropDownIcon();
QIcon checkBoxIcon();
QIcon textRowIcon();
QIcon radioButtonsIcon();
QIcon fileUploadIcon();
QIcon checkBoxListIcon();
QIcon calendarIcon();
QIcon addIcon();
QIcon editIcon();
// The picture of the buttons that open an address beside its edit.
QIcon openAddressIcon();

// The style's standard picture, read from the style only when something first draws or measures
// it: the style reads every size of a standard picture from its files, and many of the main
// window's pictures are not on screen at start.
QIcon standardIcon(QStyle::StandardPixmap picture);

} // namespace velmora
