// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens when its stored position is on no screen: left
// alone while its title line shows, else moved the least onto a screen.
#include "widgets/window_placement.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// The main window's outline at start and its title line, in its own pixels.
const QRect Outline(8, 0, 475, 232);
const QRect TitleLine(8, 7, 475, 15);

const QRect Laptop(0, 0, 1280, 1024);
const QRect MonitorBeside(1280, 0, 1920, 1080);

TEST(ReachablePosition, MovesTheWindowOnlyWhereItsTitleLineDoesNotShow) {
    struct Case {
        const char* what;
        QPoint stored;
        QList<QRect> screens;
        QRect primary;
        QPoint expected;
    };
    const Case cases[] = {
        {"the design position stands", {322, 260}, {Laptop}, Laptop, {322, 260}},
        // 60000 and 40000 twips, saved on a larger screen: flush with the right and bottom edges.
        {"far right and far below", {4000, 2667}, {Laptop}, Laptop, {797, 792}},
        {"far right", {4000, 100}, {Laptop}, Laptop, {797, 100}},
        {"far below", {100, 2667}, {Laptop}, Laptop, {100, 792}},
        {"above and left of the screen", {-300, -100}, {Laptop}, Laptop, {-8, 0}},
        // 238 of the title line's 475 pixels show; two pixels further, 236.
        {"half the title line shows", {1034, 100}, {Laptop}, Laptop, {1034, 100}},
        {"less than half shows", {1036, 100}, {Laptop}, Laptop, {797, 100}},
        {"two of its fifteen rows show", {100, -20}, {Laptop}, Laptop, {100, 0}},
        {"under a panel that takes the top 32 pixels", {100, 0}, {Laptop.adjusted(0, 32, 0, 0)}, Laptop,
         {100, 32}},
        {"on the monitor beside", {2000, 900}, {Laptop, MonitorBeside}, Laptop, {2000, 900}},
        {"the monitor beside is gone", {2000, 900}, {Laptop}, Laptop, {797, 792}},
        {"across both, title line on the monitor", {1100, 1060}, {Laptop, MonitorBeside}, Laptop, {1100, 1060}},
        {"across both, onto the one holding most", {1100, 1070}, {Laptop, MonitorBeside}, Laptop, {1272, 848}},
        {"on no screen: onto the primary", {-5000, -5000}, {Laptop, MonitorBeside}, MonitorBeside, {1272, 0}},
        {"a screen smaller than the window: its top-left corner", {1000, 1000}, {QRect(0, 0, 400, 200)},
         QRect(0, 0, 400, 200), {-8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint placed = ReachablePosition(c.stored, Outline, TitleLine, c.screens, c.primary);
        EXPECT_EQ(placed.x(), c.expected.x());
        EXPECT_EQ(placed.y(), c.expected.y());
    }
}

}  // namespace
}  // namespace kelvo
