#pragma once
// Windows bitmap files of the exported pictures: 24 bits a pixel,
// uncompressed, rows bottom-up and padded to four bytes, with the 40-byte
// information header that every picture program reads.

#include <QImage>

#include <string>

namespace tf {

// The whole file for the image, at the image's pixel size (96 dots an inch).
// A null image gives an empty text.
std::string encodeBitmap24(const QImage& image);

// Writes the bitmap file, replacing a file of that name through replaceFile
// (platform/atomic_file.h): the picture goes to a temporary file in the same
// folder first and is renamed over the old one, so a failed write leaves the
// old file as it was and no cut picture; an existing file keeps its
// permissions. A symbolic link of that name is replaced by the picture, never
// written through. Returns an empty text on success, else the reason for the
// user.
std::string writeBitmapFile(const QImage& image, const std::string& path);

} // namespace tf
