#pragma once
// The SyncTeX scanner of a previewed PDF: from a page position to a source
// file and line.
#include <QString>

struct synctex_scanner_t;

class SyncScanner {
public:
    // Opens the SyncTeX file beside pdf_path, if there is one.
    explicit SyncScanner(const QString &pdf_path);
    ~SyncScanner();
    SyncScanner(const SyncScanner &) = delete;
    SyncScanner &operator=(const SyncScanner &) = delete;

    bool isValid() const { return scanner_ != nullptr; }
    // page counts from 1; x, y in points from the page's top-left corner.
    // Gives the source file's canonical path (resolved against pdf_path's
    // folder) and the line; false when nothing matches.
    bool sourceAt(int page, double x, double y, QString &file, int &line) const;

private:
    synctex_scanner_t *scanner_ = nullptr;
    QString pdf_path_;
};
