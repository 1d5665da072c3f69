#pragma once
// Tests of the views of a corrected survey sheet: how its read answers are drawn.
#include "correction/box_file.h"
#include "results/survey_sheet_drawing.h"
#include <QColor>
#include <QImage>
#include <array>
#include <cstdlib>
#include <vector>

// The pixels of `image` like `colour` (each channel within 60) round the
// centres of the read answers of a survey sheet, as its row and box file give them.
inline int survey_answer_pixels(const QImage &image, const QString &image_path, const QString &result_file, int answers,
                                const QColor &colour)
{
    const QStringList letters = survey_row_letters(result_file, image_path);
    std::vector<std::array<int, 4>> boxes(size_t(letters.size() * answers));
    if (letters.isEmpty() || !read_file_aio(box_file_of(image_path), boxes))
        return -1;
    int n = 0;
    for (int i = 0; i < int(letters.size()); ++i) {
        const int letter = letters[i].at(0).unicode() - 'A';
        if (letter < 0 || letter >= answers)
            continue;
        const std::array<int, 4> &b = boxes[size_t(i * answers + letter)];
        const QPoint centre((b[0] + b[1]) / 2, (b[2] + b[3]) / 2);
        for (int y = centre.y() - 20; y <= centre.y() + 20; ++y)
            for (int x = centre.x() - 20; x <= centre.x() + 20; ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
                     std::abs(c.blue() - colour.blue()) < 60;
            }
    }
    return n;
}

