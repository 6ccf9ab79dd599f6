// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_menu.h"

#include "windows/tape_export.h"
#include "windows/tape_form.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace kelvo {

TapeMenu::TapeMenu(TapeForm& tape) : QObject(&tape), tape_(tape) {
    TapeView* box = tape_.TapeRTB;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, &TapeMenu::ShowMenu);
    // The view has no copy of its own: Ctrl+C is the menu's Copy, so both put
    // the same plain lines on the clipboard, without the tape's empty first line.
    box->installEventFilter(this);
}

void TapeMenu::Copy() {
    const TapeView& box = *tape_.TapeRTB;
    if (!box.HasSelection()) return;
    QApplication::clipboard()->setText(TapeLines(box.SelectedText()).join('\n'));
}

void TapeMenu::SaveTapeAs() {
    QFileDialog dialog(&tape_, "Save Tape As");
    dialog.setObjectName("SaveTapeDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Text files (*.txt)", "PDF files (*.pdf)"});
    dialog.setDefaultSuffix("txt");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.pdf") ? "pdf" : "txt");
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveTapeTo(dialog.selectedFiles().first());
}

bool TapeMenu::SaveTapeTo(const QString& fileName) {
    const QString error = SaveTape(tape_.TapeRTB->Log(), tape_.TapeRTB->font(), fileName);
    if (error.isEmpty()) return true;
    QMessageBox box(QMessageBox::Warning, tape_.windowTitle(),
                    "The tape could not be saved to " + fileName + ":\n" + error +
                        "\nAny earlier file of that name was left as it was.",
                    QMessageBox::Ok, &tape_);
    box.setObjectName("SaveTapeErrorBox");
    box.exec();
    return false;
}

void TapeMenu::ShowMenu(const QPoint& position) {
    TapeView* box = tape_.TapeRTB;
    QMenu menu(box);
    menu.setObjectName("TapeMenu");
    QAction* copy = menu.addAction("Copy", this, &TapeMenu::Copy);
    copy->setEnabled(box->HasSelection());
    menu.addAction("Select All", box, &TapeView::selectAll);
    menu.addSeparator();
    menu.addAction(QString::fromUtf8("Save Tape As…"), this, &TapeMenu::SaveTapeAs);
    menu.exec(box->viewport()->mapToGlobal(position));
}

bool TapeMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvo

#include "moc_tape_menu.cpp"
