/*
 * Owns one SyncTeX scanner per PDF and turns a page position into a source file and line by
 * querying it and taking the first result.
 */
#include "viewers/sync_scanner.h"
#include <QDir>
#include <QFileInfo>
#include <synctex/synctex_parser.h>

SyncScanner::SyncScanner(const QString &pdf_path) : pdf_path_(pdf_path)
{
    const QString canonical = QFileInfo(pdf_path).canonicalFilePath();
    // A file that does not exist has no canonical path; scanner_ then stays null and sourceAt
    // returns false.
    if (canonical.isEmpty())
        return;
    scanner_ = synctex_scanner_new_with_output_file(canonical.toUtf8().constData(), nullptr, 1);
}

SyncScanner::~SyncScanner()
{
    if (scanner_)
        synctex_scanner_free(scanner_);
}

bool SyncScanner::sourceAt(int page, double x, double y, QString &file, int &line) const
{
    if (!scanner_)
        return false;
    if (synctex_edit_query(scanner_, page, static_cast<float>(x), static_cast<float>(y)) <= 0)
        return false;
    synctex_node_p node = synctex_scanner_next_result(scanner_);
    if (!node)
        return false;
    const char *name = synctex_scanner_get_name(scanner_, synctex_node_tag(node));
    if (!name)
        return false;
    // Relative source names are resolved against the PDF's real folder; absolute ones pass
    // unchanged.
    const QDir folder = QFileInfo(QFileInfo(pdf_path_).canonicalFilePath()).absoluteDir();
    const QString path = QDir::cleanPath(folder.absoluteFilePath(QString::fromUtf8(name)));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A source that no longer exists still yields its cleaned path.
    file = canonical.isEmpty() ? path : canonical;
    line = synctex_node_line(node);
    return true;
}
