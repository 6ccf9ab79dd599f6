// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the registers a key changed to the register file soon after the key,
// on a thread of its own: a run that ends without the window's unload loses
// nothing, and no key ever waits for the disk.
#pragma once

#include "engine/calculator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <thread>

namespace kelvo {

class RegisterWriteBehind : public QObject {
    Q_OBJECT
public:
    // A write starts this long after the first change it carries at the
    // earliest, so a burst of keys is written once...
    static constexpr std::chrono::milliseconds BurstPause{500};
    // ...and no sooner than this after the write before it, so a change
    // is on disk within about a second however fast keys change registers.
    static constexpr std::chrono::milliseconds WriteInterval{1000};

    explicit RegisterWriteBehind(Calculator& calc, QObject* parent = nullptr);
    // Waits for a write in flight.
    ~RegisterWriteBehind() override;

    // After every key: schedules a write when the key changed a register.
    void NoteKey();
    // Writes what is unwritten now, on the calling thread, once a write in
    // flight has ended: for the session's end, when waiting is what is asked.
    void WriteNow();
    // Has WriteNow run when the process ends by exit() from inside the event
    // loop, as Qt ends it when the X connection breaks: no destructor of the
    // window runs then. The latest object asked is the one written.
    void WriteAtExit();
    // Ends the writing: waits for a write in flight and hands what is still
    // unwritten back to the engine, whose save at unload writes it.
    void Finish();

signals:
    // A write failed, for a cause not reported since the last good write.
    void failed(const QString& text);

private:
    void ScheduleWrite();
    void StartWrite();
    // Takes in the result of the write in flight, if any.
    void Collect();

    Calculator& calc_;
    QTimer timer_;
    QElapsedTimer sinceLastWrite_;
    std::thread worker_;
    SaveResult result_;        // written by the worker, read after joining it
    RegisterMask inFlight_;    // what the write in flight carries
    RegisterMask unwritten_;   // what failed to be written, for the next try
    QSet<QString> reported_;   // failure causes shown since the last good write
    bool finished_ = false;
};

}  // namespace kelvo
