// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/notice.h"

#include "widgets/design.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelvo {

// A tool-tip window: the window system neither focuses nor decorates it, so
// typing goes on in the owner while it shows. It goes with its owner.
Notice::Notice(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
                                 owner_(owner) {
    setObjectName("Notice");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWordWrap(true);
    setFont(DesignFont());
    setMargin(6);
    setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; }");
    setAccessibleName("Notice");
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::ShowText(const QString& text) {
    setText(text);
    // Named by its text, so a window list or a test finds what it says.
    setWindowTitle(text);
    // A shaped owner shows only its outline, which may end well inside it.
    const QRect shown = owner_->mask().isEmpty() ? owner_->rect() : owner_->mask().boundingRect();
    const QRect outline(owner_->mapToGlobal(shown.topLeft()), shown.size());
    setFixedWidth(outline.width());
    adjustSize();
    QPoint place = outline.bottomLeft() + QPoint(0, 4);
    if (const QScreen* screen = owner_->screen(); screen && place.y() + height() > screen->availableGeometry().bottom())
        place = outline.topLeft() - QPoint(0, height() + 4);
    move(place);
    show();
    hideTimer_.start(ShownMilliseconds);
}

void Notice::mousePressEvent(QMouseEvent*) { hide(); }

}  // namespace kelvo

#include "moc_notice.cpp"
