#pragma once
// Registers the results windows with the program's window factory
// (`results_exam`, `results_survey`, `combine_results`) and fills the correction summary's two
// hooks that open them after a correction run.
void install_results_windows();
