#pragma once
// What a run tells beyond its two lists: the scans it renamed so that the
// result file can hold their names, and the sheets it read but could not
// write, which are therefore among the skipped ones.
#include <QString>
#include <vector>

struct renamed_scan {
    QString from;
    QString to;
};

// The first of a read sheet's outputs that could not be written.
enum class unwritten_part {
    name,             // its name cannot be held by the result file and it could not be renamed
    corrected_image,
    box_file,
    row,              // its line of the result file
};

struct unwritten_sheet {
    QString name;
    unwritten_part part = unwritten_part::row;
    QString error;  // what the system said, when it did
};

// The first note of the sheet; null when it has none.
const unwritten_sheet *find_unwritten(const std::vector<unwritten_sheet> &notes, const QString &name);
