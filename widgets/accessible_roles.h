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

// A text box that shows state: read-only text, a Tab stop only if its focus
// policy says so; pressable when a click on it does something. Typing into it after a click still
// works: only assistive tools see it read-only.
void PresentAsStateBox(QWidget* box, bool pressable);

// A label that acts on a click: a button whose press is that click.
void PresentAsPressableLabel(QWidget* label);

// Left out of the tree: controls no one can see, and bare decoration.
void HideFromAssistiveTools(QWidget* widget);

// Text a reader can read but not change; a subclass supplies the text.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    using QAccessibleWidget::text;
};

}  // namespace kelvo
