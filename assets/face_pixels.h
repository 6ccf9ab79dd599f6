// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program as raw pixels, written by tools/pack_faces
// from the PNGs in assets/, and the table of where each one lies.
#pragma once

#include <cstddef>

extern "C" const unsigned char kelvo_face_pixels[];

namespace kelvo {

// One picture's pixels: 4-byte pixels, rows without padding; width 0 for none.
struct PixelBlock {
    std::ptrdiff_t offset;  // into kelvo_face_pixels
    int width, height;
    int format;  // a QImage::Format
};

// A picture by name ("plus", "icon") at a density of 1 or 2 device pixels
// per pixel, and the same face stretched to the key that shows it.
struct StoredPicture {
    const char* id;
    int scale;
    PixelBlock art;
    PixelBlock stretched;
};

extern const StoredPicture StoredPictures[];
extern const std::size_t StoredPictureCount;

}  // namespace kelvo
