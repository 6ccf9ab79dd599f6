// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How this program's own widgets present themselves to assistive tools where
// Qt's defaults would mislead: windows, picture keys, state boxes, click labels.
#pragma once

#include <QAccessibleWidget>

class QWidget;

namespace kelvo {

// Installs, once per run, the factory that gives this program's windows the
// window role (leaving out the children marked below) and its picture keys a
// press that works only while the key is shown. Call before any widget is
// first asked for its accessible interface.
void InstallAccessibleRoles();

// A text box that shows state: editable text, as a click lets the user type
// into it; a Tab stop only if its focus policy says so; pressable when a
// click on it does something.
void PresentAsStateBox(QWidget* box, bool pressable);

// A button that opens and closes something: read as on or off.
void PresentAsOnOffButton(QWidget* button);
// Tells readers whether what the on-off button opens is open now.
void ShowOnOrOff(QWidget* button, bool on);

// A scroll bar whose value is a count: read as the count with its unit
// ("1 decimal place", "3 decimal places"). Call with a QAbstractSlider.
void PresentAsCountBar(QWidget* bar, const char* unitOne, const char* unitMany);

// A label that acts on a click: a button whose press is that click.
void PresentAsPressableLabel(QWidget* label);

// Left out of the tree: controls no one can see, and bare decoration.
void HideFromAssistiveTools(QWidget* widget);

// Text a reader can read but not change; a subclass supplies the text.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role = QAccessible::EditableText)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    using QAccessibleWidget::text;
};

}  // namespace kelvo
