#pragma once
// PDFs for the viewer tests: an exam template as the program prints it, and
// small hand-written PDFs with known text, an outline and, if asked, a password.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// A multi-page exam template drawn by the answer-sheet drawer, one sheet per page.
bool write_exam_template_pdf(const QString &path, int pages);

struct OutlineEntry {
    QString title;
    int page = 0;          // 0-based page index; -1: no destination
    bool page_as_number = false;  // the destination names the page by number instead of reference
    double left = -1;      // points; < 0: left not changed
    double top = -1;       // points from the bottom; < 0: top not changed
    QVector<OutlineEntry> children;
};

struct HandPdf {
    QVector<QSizeF> page_sizes;     // points
    QVector<QStringList> page_lines;  // text lines per page, Helvetica, ASCII
    QVector<OutlineEntry> outline;
    QByteArray user_password;       // empty: not encrypted (bytes as the file expects them)
};

bool write_hand_pdf(const QString &path, const HandPdf &pdf);
