// The custom mark values: the table's row buttons and its CSV files, as the
// results window edits its own table.
#include "app/core/globals.h"
#include "preferences/preference_results.h"
#include "results/custom_marks_table.h"
#include "results/settings_controls.h"

custom_marks_table preference_results::custom_marks()
{
    return {controls().custom, &b_sorting_enabled, &preference_results::tr, this};
}

void preference_results::checkBox_use_custom_marks_values_checked() { follow_custom_marks_check(controls().custom); }

void preference_results::do_insertRow_custom_marks() { insert_custom_marks_row(custom_marks()); }

void preference_results::do_removeRow_custom_marks() { remove_custom_marks_row(custom_marks()); }

void preference_results::do_removeRow_all_custom_marks() { remove_all_custom_marks_rows(custom_marks()); }

// The relative "user/" folder of the first chooser is the logged-in user's own folder here.
void preference_results::pushButton_export_csv_custom_values_checked()
{
    const QString path =
        choose_custom_marks_file(custom_marks(), true, QS_path_csv_export, QS_path_csv, __QS_path_user);
    if (!path.isEmpty())
        export_custom_marks(custom_marks(), path, QS_list_custom_marks_captions);
}

QString preference_results::getPath_csv()
{
    return choose_custom_marks_file(custom_marks(), false, QS_path_csv_import, QS_path_csv, __QS_path_user);
}

void preference_results::pushButton_import_csv_custom_values_checked()
{
    const QString path = getPath_csv();
    if (path.isEmpty())
        return;
    import_custom_marks(custom_marks(), path, QS_list_custom_marks_captions, vec_csv_rows);
}
