#pragma once
// Where links and outline entries lead, bounded to the document; which URLs
// open without asking.
#include <QString>

class QUrl;

struct LinkTarget {
    int page = 1;
    double left = 0;
    double top = 0;
};

// Page raised to 1, then lowered to the number of pages; left and top bounded to 0..1.
LinkTarget bounded_link_target(int page, double left, double top, int number_of_pages);
int bounded_page(int page, int number_of_pages);
double bounded_fraction(double value);

// http, https and mailto open directly; every other scheme asks first.
bool url_opens_directly(const QUrl &url);
// A URL text from a page, keeping characters outside Latin-1.
QUrl url_from_link_text(const QString &text);
