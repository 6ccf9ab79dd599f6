// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shown_to_readers.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace kelvo {
namespace {

// As for announcements: the event has to come over the connection Qt's
// AT-SPI bridge uses, from the control's own object path.
const char* const BridgeConnection = "a11y";
const char* const ObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const ApplicationPath = "/org/a11y/atspi/accessible/root";

void SendVisible(QDBusConnection& bus, QAccessibleInterface& control) {
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(&control));
    QDBusMessage event = QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "StateChanged");
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ApplicationPath);
    application.endStructure();
    event << QString("visible") << 1 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
    bus.send(event);
}

void TellShown(QDBusConnection& bus, QAccessibleInterface& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (!child) continue;
        SendVisible(bus, *child);
        TellShown(bus, *child);
    }
}

}  // namespace

// A reader keeps the states it learnt of a control. One that heard of a
// control while its window was hidden keeps it invisible: Qt tells it, as
// the window shows, that the control is showing but not that it is visible,
// and the reader wants both before it reads the control.
void TellReadersShown(QWidget& window) {
    if (!QAccessible::isActive()) return;
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected()) return;
    if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window)) TellShown(bus, *shown);
}

}  // namespace kelvo
