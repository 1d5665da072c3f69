#pragma once
// What the server takes of an uploaded picture, read without decoding its
// pixels: a decode of a large one would hold every other client waiting.
#include <QByteArray>
#include <QString>

// The file name the client put into the PNG's "name" text, or empty when the
// bytes are no whole PNG (every chunk intact up to its end) or its header
// declares more pixels than the decode limits allow.
QString uploaded_png_name(const QByteArray &png);
