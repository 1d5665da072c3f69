#pragma once
// Program-wide settings mirrors, folders and flags shared by every window.
// Read and written from the GUI thread only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

extern qint32 __i32_font_size_offset;
extern quint32 __ui32_first_text_column;
extern const QByteArray __QBA_message_end_marker;
extern const QByteArray __QBA_image_end_marker;
extern quint32 __ui32_bg_color;
extern const QString __QS_style_blue;
extern const QString __QS_style_gray;
extern const QString __QS_style_silver;
extern const QString __QS_style_black;
extern const QString __QS_style_brown;
extern QString __QS_decimal_point;
extern QString __QS_language;
extern quint32 __ui32_num_files_pdf;
extern std::vector<QString> vec_results_configuration;
extern QString __QS_path_data;
extern QString __QS_path_user;
extern QString __QS_path_workspace;
extern QString __QS_path_logos;
extern QString __QS_path_user_statement_images;
extern const QString __QS_sep_records;
extern const QString __QS_sep_fields;
extern const QString __QS_sep_answers;
extern const QString __QS_sep_user;
extern bool __b_forced_closed;
extern const qint32 __i32_max_image_width;
extern const qint32 __i32_reduced_image_width;
extern quint32 __ui32_use_margins_pdf;
extern quint32 __ui32_open_info_marks;
// Sheets a correction reads at once; 0: automatic (cores and free memory).
extern quint32 __ui32_correction_workers;
extern bool __b_logo_download_messages_enabled;
