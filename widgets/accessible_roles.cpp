// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible_roles.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace kelvo {
namespace {

// Which presentation a widget was given, kept on the widget itself so the
// factory finds it whenever Qt first asks for the widget's interface.
const char* const PresentationProperty = "kelvoPresentation";
const char* const StateBox = "state box";
const char* const PressableStateBox = "pressable state box";
const char* const PressableLabel = "pressable label";
const char* const Hidden = "hidden";
const char* const OnOffButton = "on-off button";
const char* const CountBar = "count bar";
const char* const CountUnitOne = "kelvoCountUnitOne";
const char* const CountUnitMany = "kelvoCountUnitMany";
// Whether an on-off button's window or strip is open now.
const char* const OnProperty = "kelvoOn";

QString PresentationOf(const QObject* object) { return object->property(PresentationProperty).toString(); }

// The window reacts to these controls through their mouse events, so a press
// from an assistive tool is a click at the control's centre. It is sent, not
// posted through the window system, so the keyboard focus stays where it is.
void ClickCentre(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && PresentationOf(child) != Hidden) shown.append(child);
        }
        return shown;
    }
};

// A picture key or picture button: pressable only while it is shown, so a
// key of a strip cut out of the window's outline cannot be pressed.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        if (!Pressable()) return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        if (Pressable()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    bool Pressable() const { return widget()->isEnabled() && widget()->isVisibleTo(widget()->window()); }
};

// A button that opens and closes a window or strip. Qt's bridge has no
// toggle-button role, and a reader says no state of a push button: as a
// check box it is read as checked while open, and its change is told.
class OnOffButtonAccessible : public QAccessibleWidget {
public:
    explicit OnOffButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = widget()->property(OnProperty).toBool();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction()) return static_cast<QAbstractButton*>(widget())->click();
        QAccessibleWidget::doAction(action);
    }
};

// A label whose click does something, presented as the button it acts as.
class PressableLabelAccessible : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) ClickCentre(widget());
    }
};

// Text read as one run of one style, with no caret and no selection; a
// subclass supplies the text.
class WholeTextAccessible : public ReadOnlyTextAccessible {
public:
    WholeTextAccessible(QWidget* widget, QAccessible::Role role) : ReadOnlyTextAccessible(widget, role) {}

    QString text(int startOffset, int endOffset) const override {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // The whole text is one run of one style, so a reader gets all of it.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    using QAccessibleWidget::text;

protected:
    virtual QString Text() const = 0;
};

// A text box that shows the calculator's state. A click into it lets the
// user type into it, so it is editable text, though no reader edits it.
class StateBoxAccessible : public WholeTextAccessible {
public:
    StateBoxAccessible(QLineEdit* box, bool pressable)
        : WholeTextAccessible(box, QAccessible::EditableText), pressable_(pressable) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.focusable = widget()->focusPolicy() & Qt::TabFocus;  // only the boxes a press changes
        return state;
    }
    // A reader may move the focus only where Tab goes.
    QStringList actionNames() const override {
        QStringList names;
        if (pressable_) names << pressAction();
        if (widget()->focusPolicy() & Qt::TabFocus) names << setFocusAction();
        return names;
    }
    void doAction(const QString& action) override {
        if (pressable_ && action == pressAction()) ClickCentre(widget());
        if (action == setFocusAction() && widget()->focusPolicy() & Qt::TabFocus) widget()->setFocus();
    }

private:
    QString Text() const override { return static_cast<QLineEdit*>(widget())->text(); }
    bool pressable_;
};

// A scroll bar that sets a count: read as a spin button whose text is the
// count with its unit ("3 decimal places"). A scroll bar's value reads as a
// percentage of its range, and a reader that hears its value change says
// the bare number over what the window announces.
class CountBarAccessible : public WholeTextAccessible {
public:
    explicit CountBarAccessible(QAbstractSlider* bar) : WholeTextAccessible(bar, QAccessible::SpinBox) {}

    QAccessible::State state() const override { return QAccessibleWidget::state(); }
    // The text stands where the bar does, so a review of the window finds it there.
    QRect characterRect(int) const override { return rect(); }

private:
    QString Text() const override {
        const int count = static_cast<QAbstractSlider*>(widget())->value();
        const QString unit = widget()->property(count == 1 ? CountUnitOne : CountUnitMany).toString();
        return QString("%1 %2").arg(count).arg(unit);
    }
};

QAccessibleInterface* Presentation(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QString presentation = PresentationOf(widget);
    if (auto* box = qobject_cast<QLineEdit*>(widget); box && presentation.endsWith(StateBox))
        return new StateBoxAccessible(box, presentation == PressableStateBox);
    if (presentation == PressableLabel) return new PressableLabelAccessible(widget);
    if (auto* bar = qobject_cast<QAbstractSlider*>(widget); bar && presentation == CountBar)
        return new CountBarAccessible(bar);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && presentation == OnOffButton)
        return new OnOffButtonAccessible(button);
    // Qt's own classes keep Qt's interfaces; only this program's are given one here.
    if (!className.startsWith(QLatin1String("kelvo::"))) return nullptr;
    if (widget->isWindow()) return new WindowAccessible(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return new ButtonAccessible(button);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(Presentation);
        return true;
    }();
    Q_UNUSED(installed);
}

// Qt makes a widget's interface as soon as the widget reports its first
// change, often while it is being built, and keeps it; the one made before
// the presentation was set is dropped, so the next request makes the right one.
void Present(QWidget* widget, const char* presentation) {
    widget->setProperty(PresentationProperty, QString(presentation));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

void PresentAsStateBox(QWidget* box, bool pressable) { Present(box, pressable ? PressableStateBox : StateBox); }

void PresentAsPressableLabel(QWidget* label) { Present(label, PressableLabel); }

void PresentAsOnOffButton(QWidget* button) { Present(button, OnOffButton); }

void PresentAsCountBar(QWidget* bar, const char* unitOne, const char* unitMany) {
    bar->setProperty(CountUnitOne, QString(unitOne));
    bar->setProperty(CountUnitMany, QString(unitMany));
    Present(bar, CountBar);
}

void ShowOnOrOff(QWidget* button, bool on) {
    if (button->property(OnProperty).toBool() == on) return;
    button->setProperty(OnProperty, on);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void HideFromAssistiveTools(QWidget* widget) { widget->setProperty(PresentationProperty, QString(Hidden)); }

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReadOnlyTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    return state;
}

}  // namespace kelvo
