/*
 * Gives the program's shared variables their storage and starting values. The end markers and
 * separators are taken from the wire constants, so their spelling is kept in one place. The
 * language fixes no order of initialisation between source files, so a static initialiser
 * elsewhere must not read the strings built here.
 */
#include "app/core/globals.h"
#include "app/core/wire_constants.h"

qint32 __i32_font_size_offset = 0;
quint32 __ui32_first_text_column = 0;
const QByteArray __QBA_message_end_marker = wire::message_end_marker();
const QByteArray __QBA_image_end_marker = wire::image_end_marker();
quint32 __ui32_bg_color = 0;
// A fragment, not a whole rule: it closes a brace it never opens, so a selector and "{" must go
// before it. The colour peaks at about 42% of the diagonal and fades to white at both corners.
const QString __QS_style_blue = QStringLiteral(
    "background: qlineargradient(spread:reflect, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.417476 rgba(84, 120, 210, 255), stop:1 rgba(255, 255, 255, 255));}");
const QString __QS_style_gray = QStringLiteral(
    "background:  qlineargradient(spread:reflect, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.417476 rgba(155, 155, 170, 255), stop:1 rgba(255, 255, 255, 255));}");
const QString __QS_style_silver = QStringLiteral(
    "background:  qlineargradient(spread:reflect, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.417476 rgba(220, 220, 160, 255), stop:1 rgba(255, 255, 255, 255));}");
const QString __QS_style_black = QStringLiteral(
    "background:  qlineargradient(spread:reflect, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.417476 rgba(70, 70, 70, 255), stop:1 rgba(255, 255, 255, 255));}");
const QString __QS_style_brown = QStringLiteral(
    "background:  qlineargradient(spread:reflect, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.417476 rgba(202, 169, 97, 255), stop:1 rgba(255, 255, 255, 255));}");
QString __QS_decimal_point = QStringLiteral(".");
QString __QS_language = QStringLiteral("es");
quint32 __ui32_num_files_pdf = 0;
std::vector<QString> vec_results_configuration;
QString __QS_path_data;
QString __QS_path_user;
QString __QS_path_workspace;
QString __QS_path_logos;
QString __QS_path_user_statement_images;
// Read as Latin-1, so that a byte becomes the one character of the same code, even above 0x7F.
const QString __QS_sep_records = QString::fromLatin1(wire::sep_records);
const QString __QS_sep_fields = QString::fromLatin1(wire::sep_fields);
const QString __QS_sep_answers = QString::fromLatin1(wire::sep_answers);
const QString __QS_sep_user = QString::fromLatin1(wire::sep_user);
bool __b_forced_closed = false;
// The extern declaration in the header gives this const external linkage; without it the constant
// would be private to this file.
const qint32 __i32_max_image_width = 3000;
const qint32 __i32_reduced_image_width = 2500;
quint32 __ui32_use_margins_pdf = 1;
quint32 __ui32_open_info_marks = 1;
quint32 __ui32_correction_workers = 0;
bool __b_logo_download_messages_enabled = true;

