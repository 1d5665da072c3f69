#pragma once
// Installs the manual marks editor: the stand-alone window of the main
// window's factory, and its openings from the correction summary and the
// reference-marks check.
void install_marks_windows();
