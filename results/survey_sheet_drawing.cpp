/*
 * Finds a survey sheet's row in the result file by its image name, reads the box positions from
 * the file beside the image and paints the rings. The row's answer letters set how many boxes are
 * expected, so the row is looked up before the box file is read.
 */
#include "results/survey_sheet_drawing.h"
#include "correction/box_file.h"
#include "correction/result_file.h"
#include "results/sheet_painting.h"
#include "results/sheet_rows.h"
#include <QFileInfo>
#include <QPainter>

QString box_file_of(const QString &image_path)
{
    // The dot is kept by the + 1: "s1.v2.jpg" becomes "s1.v2.aio".
    return image_path.left(image_path.lastIndexOf(QLatin1Char('.')) + 1) + QStringLiteral("aio");
}

QStringList survey_row_letters(const QString &result_file, const QString &image_path)
{
    result_file_contents contents;
    if (read_result_file(result_file, contents) != result_file_status::read)
        return {};
    const QString folder = QFileInfo(result_file).absolutePath() + QLatin1Char('/');
    const QString image = QFileInfo(image_path).fileName();
    // The row that names the image as the results window links them.
    for (const QStringList &cells : contents.rows) {
        // Just the file names are compared, so the image may be reached through another spelling
        // of its folder. A refused link cell gives an empty name, which matches no named image.
        if (cells.size() < 7 || QFileInfo(corrected_image_path(folder, cells[2], cells[3])).fileName() != image)
            continue;
        QStringList letters;
        for (qsizetype i = 6; i < cells.size(); ++i)
            letters << QString(QLatin1Char(answer_cell_letter(cells[i])));
        return letters;
    }
    return {};
}

bool paint_corrected_survey_sheet(QImage &image, const QString &image_path, const QString &result_file, int answers)
{
    const QStringList letters = survey_row_letters(result_file, image_path);
    if (letters.isEmpty() || answers <= 0 || image.isNull())
        return false;
    // One rectangle for each answer of each letter: 20 letters with 5 answers make room for 100.
    std::vector<box_rect> boxes(size_t(letters.size()) * size_t(answers), box_rect{0, 0, 0, 0});
    if (!read_file_aio(box_file_of(image_path), boxes))
        return false;
    // Painting needs a format with direct colours, as a painter cannot work on an indexed image.
    // The conversion waits until nothing can fail any more, so a false result leaves the image
    // untouched.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    paint_survey_answers(painter, letters, boxes, answers, 0);
    return true;
}
