// The qualitative bands: the pool of marks, the eleven band rows and the
// number of rows shown.
#include "preferences/preference_results.h"
#include "results/settings_controls.h"

// Takes the number of band rows to show. The constructor calls it directly with 1, and after
// connect_form each change of spinBox_qualitative calls it with the new value.
void preference_results::update_questions_form(int value)
{
    show_band_rows(controls(), value);
    // The caption over the bands rests at one width, however often the rows change.
    if (i32_label_8_width == 0)
        i32_label_8_width = label_8->sizeHint().width() + 40;
    // The x position is read after show_band_rows has run, so the caption lines up with the list
    // as it then stands, while y and height stay as they are. The width is measured on the first
    // call only, 0 meaning not yet measured: a size hint of 120 gives 160 from then on.
    label_8->setGeometry(listWidget_marks_added->x(), label_8->y(), i32_label_8_width, label_8->height());
}

// A button's clicked signal does not say which row it belongs to, so each row has its own slot
// that supplies the index. The slot without a number is row 0, and the others pass the number in
// their name, up to 10.
void preference_results::pushButton_add_mark_pressed() { move_band_marks(controls(), 0, true); }
void preference_results::pushButton_add_mark_pressed1() { move_band_marks(controls(), 1, true); }
void preference_results::pushButton_add_mark_pressed2() { move_band_marks(controls(), 2, true); }
void preference_results::pushButton_add_mark_pressed3() { move_band_marks(controls(), 3, true); }
void preference_results::pushButton_add_mark_pressed4() { move_band_marks(controls(), 4, true); }
void preference_results::pushButton_add_mark_pressed5() { move_band_marks(controls(), 5, true); }
void preference_results::pushButton_add_mark_pressed6() { move_band_marks(controls(), 6, true); }
void preference_results::pushButton_add_mark_pressed7() { move_band_marks(controls(), 7, true); }
void preference_results::pushButton_add_mark_pressed8() { move_band_marks(controls(), 8, true); }
void preference_results::pushButton_add_mark_pressed9() { move_band_marks(controls(), 9, true); }
void preference_results::pushButton_add_mark_pressed10() { move_band_marks(controls(), 10, true); }
// The mirror of the add slots: same row numbering, with false as the last argument to take marks
// out of the band.
void preference_results::pushButton_remove_mark_pressed() { move_band_marks(controls(), 0, false); }
void preference_results::pushButton_remove_mark_pressed1() { move_band_marks(controls(), 1, false); }
void preference_results::pushButton_remove_mark_pressed2() { move_band_marks(controls(), 2, false); }
void preference_results::pushButton_remove_mark_pressed3() { move_band_marks(controls(), 3, false); }
void preference_results::pushButton_remove_mark_pressed4() { move_band_marks(controls(), 4, false); }
void preference_results::pushButton_remove_mark_pressed5() { move_band_marks(controls(), 5, false); }
void preference_results::pushButton_remove_mark_pressed6() { move_band_marks(controls(), 6, false); }
void preference_results::pushButton_remove_mark_pressed7() { move_band_marks(controls(), 7, false); }
void preference_results::pushButton_remove_mark_pressed8() { move_band_marks(controls(), 8, false); }
void preference_results::pushButton_remove_mark_pressed9() { move_band_marks(controls(), 9, false); }
void preference_results::pushButton_remove_mark_pressed10() { move_band_marks(controls(), 10, false); }
