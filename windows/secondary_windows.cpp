// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/secondary_windows.h"

#include "windows/about_form.h"
#include "windows/register_list_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"
#include "windows/tape_menu.h"
#include "widgets/window_placement.h"

namespace kelvo {
namespace {

// The first window of its kind in a run opens by the main window's corner,
// every later one at the fixed screen spot.
QPoint OpeningPosition(const QWidget& mainWindow, bool& openedBefore) {
    const QPoint position = openedBefore ? LaterOpeningPosition() : FirstOpeningPosition(mainWindow);
    openedBefore = true;
    return position;
}

}  // namespace

StackForm& SecondaryWindows::Stack() {
    if (!stack_) {
        stack_ = new StackForm(mainWindow_);
        if (stackLabels_) {
            const auto& l = *stackLabels_;
            stack_->SetLabels(l[0], l[1], l[2], l[3], l[4]);
        }
    }
    return *stack_;
}

TapeForm& SecondaryWindows::Tape() {
    if (!tape_) {
        tape_ = new TapeForm(mainWindow_);
        new TapeMenu(*tape_);
        connect(tape_, &TapeForm::closed, this, &SecondaryWindows::tapeClosed);
        connect(tape_, &TapeForm::hiddenByEscape, this, &SecondaryWindows::tapeHidden);
    }
    return *tape_;
}

StatisticsForm& SecondaryWindows::Statistics() {
    if (!statistics_) {
        statistics_ = new StatisticsForm(mainWindow_);
        statistics_->move(OpeningPosition(*mainWindow_, statisticsOpenedBefore_));
        if (statisticsLabels_) {
            const auto& l = *statisticsLabels_;
            statistics_->SetLabels(l[0], l[1], l[2]);
        }
    }
    return *statistics_;
}

AboutForm& SecondaryWindows::About() {
    if (!about_) {
        about_ = new AboutForm(mainWindow_);
        about_->move(OpeningPosition(*mainWindow_, aboutOpenedBefore_));
    }
    return *about_;
}

RegisterListForm& SecondaryWindows::RegisterList() {
    if (!registerList_) {
        registerList_ = new RegisterListForm(mainWindow_);
        registerList_->move(OpeningPosition(*mainWindow_, registerListOpenedBefore_));
    }
    return *registerList_;
}

void SecondaryWindows::ShowStackLabels(const QString& x, const QString& y, const QString& z, const QString& t,
                                       const QString& lastX) {
    stackLabels_ = {x, y, z, t, lastX};
    Stack().SetLabels(x, y, z, t, lastX);
}

void SecondaryWindows::ShowStatisticsLabels(const QString& total, const QString& count, const QString& average) {
    statisticsLabels_ = {total, count, average};
    Statistics().SetLabels(total, count, average);
}

void SecondaryWindows::CloseAll() {
    delete stack_;
    delete tape_;
    delete statistics_;
    delete about_;
    delete registerList_;
}

}  // namespace kelvo

#include "moc_secondary_windows.cpp"
