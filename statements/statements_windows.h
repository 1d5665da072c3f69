#pragma once
// Registers the statement bank with the window factory.
void install_statements_windows();
