/*
 * Registers one builder for each preferences window kind; the results window is given
 * vec_results_configuration itself, so saving there changes the program's list directly.
 */
#include "preferences/preferences_windows.h"
#include "app/core/globals.h"
#include "mainwindow/window_factory.h"
#include "preferences/preference_general.h"
#include "preferences/preference_results.h"

void install_preferences_windows()
{
    register_window_builder(window_kind::results_preferences, [](const window_request &, VentanaPrincipal *main) {
        return new preference_results(vec_results_configuration, main);
    });
    register_window_builder(window_kind::general_preferences, [](const window_request &, VentanaPrincipal *main) {
        return new preference_general(main);
    });
}
