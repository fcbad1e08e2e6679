/*
 * Encodes an image into a string of bytes in memory; quality -1 means Qt's default.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

namespace engine {

inline std::string encode(const QImage& image, const char* format, int quality = -1) {
    QBuffer file;
    image.save(&file, format, quality);
    return file.data().toStdString();
}

}  // namespace engine
