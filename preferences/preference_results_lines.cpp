// The results settings lines in and out of the form, through the settings
// model that the results window's header shares.
#include "preferences/preference_results.h"
#include "results/results_settings.h"
#include "results/settings_controls.h"

void preference_results::load_configuration_lines(const std::vector<QString> &lines)
{
    const settings_controls c = controls();
    results_settings settings;
    read_settings_controls(c, settings);
    const settings_changes changes = apply_settings_lines(lines, settings);
    write_settings_controls(c, settings, changes, window_follow_ups(*this));
}

void preference_results::build_configuration_lines()
{
    results_settings settings;
    read_settings_controls(controls(), settings);
    vec_configuration_lines = settings_preference_lines(settings);
}
