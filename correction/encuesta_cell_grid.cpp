/*
 * Assigns the slots of a survey's answer grid to questions, band rows and columns, and walks one
 * question's cells. Slots are taken in grid order, one run at a time. A run starting at the same
 * x1 as the previous run belongs to the next question; a different x1 opens the next band at
 * question 0.
 */
#include "correction/encuesta_cell_grid.h"

namespace {
// Entries per band row for 1 to 12 cells per question.
const int kCellsPerRow[12][4] = {
    {1, 1, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}, {2, 1, 1, 1}, {1, 2, 2, 1},
    {2, 2, 2, 1}, {2, 2, 2, 2}, {3, 2, 2, 2}, {2, 3, 3, 2}, {3, 3, 3, 2}, {3, 3, 3, 3},
};

int cells_in_band(int cells_per_question, int band)
{
    if (cells_per_question < 1 || cells_per_question > 12 || band < 1 || band > 4)
        return 0;
    return kCellsPerRow[cells_per_question - 1][band - 1];
}
}  // namespace

void build_encuesta_cell_grid(const box_grid &grid, quint32 question_count, int cells_per_question,
                              encuesta_cell_grid &cells)
{
    encuesta_cell_table empty;
    for (auto &row : empty)
        row.fill(kNoCell);
    cells.assign(question_count, empty);
    if (grid.empty())
        return;

    const int entries = static_cast<int>(grid.size());
    int band = 1;
    quint32 question = 0;
    int start = 0;
    int previous_x1 = 0;
    bool first_run = true;
    while (start < entries) {
        const int run_x1 = grid[start].empty() ? 0 : grid[start].front().x1;
        if (!first_run) {
            if (run_x1 == previous_x1) {
                ++question;
            } else {
                ++band;
                question = 0;
            }
        }
        first_run = false;
        previous_x1 = run_x1;

        // With 5 cells a question, band 1 gives slots 0 and 1 to question 0, then 2 and 3 to
        // question 1 if slot 2 shares slot 0's x1.
        const int count = cells_in_band(cells_per_question, band);
        // A band without cells still advances one slot, or the loop would never end.
        const int take = count == 0 ? 1 : count;
        if (count > 0 && question < question_count) {
            for (int k = 0; k < count && start + k < entries; ++k)
                cells[question][band - 1][k] = start + k;
        }
        start += take;
    }
}

void for_each_present_cell(const encuesta_cell_table &table, const std::function<void(int slot)> &visit)
{
    // With 5 cells a question, the second cell of band 1 is visited last.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 4; ++row)
            if (table[row][col] != kNoCell)
                visit(table[row][col]);
}
