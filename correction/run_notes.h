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

// Why a file of the input folder was not corrected, never read as a sheet.
enum class unread_reason {
    other_kind,         // an image of a kind scans are not read from (`detail`: "TIFF")
    pdf,
    not_image,
    misnamed,           // a scan's kind under a name the run does not list (`detail`: "PNG")
    unreadable,         // it could not be decoded: damaged, or no image
    too_small,          // smaller than a sheet (`detail`: "600 x 400")
    too_large,          // more pixels than any decode makes (`detail` as above)
    too_many_scans,     // a JPEG of more scans than a decode takes (`detail`: their number)
    profile_too_large,  // a colour profile past the limit
};

struct unread_file {
    QString name;
    unread_reason reason = unread_reason::unreadable;
    QString detail;
};
