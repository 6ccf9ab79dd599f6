// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace kelvo {
namespace {

// Qt has no call for an announcement. Qt's AT-SPI bridge talks to the
// accessibility bus over a connection of this name; the event has to come
// from that connection and name the focused control's object path, or the
// reader takes it for a stranger's and stays silent.
const char* const BridgeConnection = "a11y";
const char* const ObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const ApplicationPath = "/org/a11y/atspi/accessible/root";

}  // namespace

void AnnounceAtFocus(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* accessible = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    if (!accessible) return;
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected()) return;

    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "PropertyChange");
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ApplicationPath);
    application.endStructure();
    event << QString("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
          << QVariant::fromValue(application);
    bus.send(event);
}

}  // namespace kelvo
