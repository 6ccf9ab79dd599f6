// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/register_write_behind.h"

#include "engine/register_file_place.h"

#include <algorithm>
#include <cstdlib>

namespace kelvo {
namespace {

// The object whose WriteNow the exit handler runs. Its destructor clears it, so the handler never
// reaches a destroyed object.
RegisterWriteBehind* writtenAtExit = nullptr;

}  // namespace

RegisterWriteBehind::RegisterWriteBehind(Calculator& calc, QObject* parent) : QObject(parent), calc_(calc) {
    // Single-shot: each ScheduleWrite arms exactly one StartWrite.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RegisterWriteBehind::StartWrite);
}

RegisterWriteBehind::~RegisterWriteBehind() {
    // The pointer is cleared before the join, so an exit during the wait finds no object. The join
    // keeps the worker from writing result_ into freed memory.
    if (writtenAtExit == this) writtenAtExit = nullptr;
    if (worker_.joinable()) worker_.join();
}

void RegisterWriteBehind::WriteAtExit() {
    // The function-local static registers the handler once, however many times or objects ask.
    // Later calls only move the pointer.
    [[maybe_unused]] static const int registered = std::atexit([] {
        if (writtenAtExit) writtenAtExit->WriteNow();
    });
    writtenAtExit = this;
}

void RegisterWriteBehind::NoteKey() {
    if (!finished_ && calc_.RegistersChanged.any()) ScheduleWrite();
}

void RegisterWriteBehind::ScheduleWrite() {
    // A write in flight schedules the next one when it ends.
    if (timer_.isActive() || worker_.joinable()) return;
    // For example, a write 300 ms ago gives a wait of 1000 - 300 = 700 ms. One 900 ms ago gives
    // 100, raised to BurstPause's 500. With no write yet, a full interval counts as passed, so the
    // wait is 500.
    const std::chrono::milliseconds sinceLast(sinceLastWrite_.isValid() ? sinceLastWrite_.elapsed()
                                                                         : WriteInterval.count());
    timer_.start(std::max(BurstPause, WriteInterval - sinceLast));
}

void RegisterWriteBehind::StartWrite() {
    if (finished_ || worker_.joinable()) return;
    // Registers that failed before ride along with the new changes. With neither, nothing starts
    // and no flag is touched.
    inFlight_ = calc_.RegistersChanged | unwritten_;
    if (inFlight_.none()) return;
    // The flags are cleared before the thread starts, so keys pressed during the write set them
    // afresh for the next one.
    calc_.RegistersChanged.reset();
    unwritten_.reset();
    sinceLastWrite_.start();
    // The worker gets copies: the keys go on changing the engine's registers.
    worker_ = std::thread([this, place = calc_.RegisterFile, registers = calc_.Registers, changed = inFlight_] {
        result_ = SaveRegisterFileAt(place, registers, changed);
        // The queued call brings Collect back to this object's thread, so the join and any report
        // happen there.
        QMetaObject::invokeMethod(this, &RegisterWriteBehind::Collect, Qt::QueuedConnection);
    });
}

void RegisterWriteBehind::Collect() {
    // WriteNow and Finish call this with or without a worker. A queued call that arrives after
    // they joined finds nothing to do.
    if (!worker_.joinable()) return;
    worker_.join();
    if (result_.ok) {
        reported_.clear();
    } else {
        // Tried again with the next change and at unload; the file on disk
        // is as it was, so nothing in it is lost meanwhile.
        unwritten_ |= inFlight_;
        const QString cause = QString::fromStdString(result_.error);
        if (!reported_.contains(cause)) {
            reported_.insert(cause);
            emit failed(QString("The storage registers could not be saved to %1: %2. They are kept, and saved "
                                "again with the next change and when the calculator closes.")
                            .arg(QString::fromStdString(calc_.RegisterFile.path), cause));
        }
    }
    inFlight_.reset();
    // Keys pressed during the write could not schedule one, because ScheduleWrite returned while
    // the worker was joinable. They are picked up here.
    if (!finished_ && calc_.RegistersChanged.any()) ScheduleWrite();
}

void RegisterWriteBehind::WriteNow() {
    // Any write in flight ends first, so two writes never touch the file at once. On failure the
    // flags stay set for a later try.
    Collect();
    timer_.stop();
    const RegisterMask changed = calc_.RegistersChanged | unwritten_;
    if (changed.none()) return;
    if (SaveRegisterFileAt(calc_.RegisterFile, calc_.Registers, changed).ok) {
        calc_.RegistersChanged.reset();
        unwritten_.reset();
    }
}

void RegisterWriteBehind::Finish() {
    finished_ = true;
    timer_.stop();
    Collect();
    // Folding unwritten_ back into the engine's flags leaves those registers to the engine's save
    // at unload. finished_ keeps NoteKey and Collect from scheduling more.
    calc_.RegistersChanged |= unwritten_;
    unwritten_.reset();
}

}  // namespace kelvo

#include "moc_register_write_behind.cpp"
