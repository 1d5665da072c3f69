/*
 * Turns box rectangles into text lines and reads such lines back into arrays of four numbers. Both
 * content builders go through add_boxes, and the print functions hand the finished bytes to
 * write_file_replacing.
 */
#include "correction/box_file.h"
#include "correction/result_file.h"
#include <QFile>

namespace {
void add_boxes(QByteArray &out, const std::vector<BoxRect> &boxes)
{
    for (const BoxRect &b : boxes) {
        out += QByteArray::number(b.x1) + ',' + QByteArray::number(b.x2) + ',' + QByteArray::number(b.y1) + ',' +
               QByteArray::number(b.y2) + "\r\n";
    }
}
}  // namespace

QByteArray aio_exam_content(const box_grid &grid)
{
    QByteArray out;
    for (const auto &entry : grid)
        add_boxes(out, entry);
    out += "\r\n";
    return out;
}

QByteArray aio_encuesta_content(const box_grid &grid, const encuesta_cell_grid &cells)
{
    QByteArray out;
    for (const auto &table : cells)
        for_each_present_cell(table, [&](int slot) {
            // Lines follow the order of the cells, not of the grid; a slot outside the grid is
            // left out, with no line in its place.
            if (slot >= 0 && static_cast<size_t>(slot) < grid.size())
                add_boxes(out, grid[slot]);
        });
    out += "\r\n";
    return out;
}

bool print_aio_exam(const box_grid &grid, const QString &path)
{
    return write_file_replacing(path, aio_exam_content(grid));
}

bool print_aio_encuesta(const box_grid &grid, const QString &path, const encuesta_cell_grid &cells)
{
    return write_file_replacing(path, aio_encuesta_content(grid, cells));
}

bool read_file_aio(const QString &path, std::vector<std::array<int, 4>> &boxes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The size the caller gave `boxes` limits the reading. With three boxes in the file and five
    // entries, the closing empty line sets the fourth entry to zeros and the fifth keeps its
    // values.
    for (size_t i = 0; i < boxes.size() && !f.atEnd(); ++i) {
        const QList<QByteArray> fields = f.readLine().trimmed().split(',');
        for (int k = 0; k < 4; ++k)
            boxes[i][size_t(k)] = k < fields.size() ? fields[k].trimmed().toInt() : 0;
    }
    return true;
}
