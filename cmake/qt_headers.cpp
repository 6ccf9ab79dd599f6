// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing: the source the shared Qt headers are precompiled for (cmake/qt_headers.cmake).
