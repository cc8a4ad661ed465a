#pragma once

#include <string>

namespace host {

// Tells the user about a failure that ends the program, in a modal message box
// (the caller then ends the run). Under the offscreen or minimal platform, or
// without a QApplication, nobody could answer a box: the message goes to
// stderr and the call returns at once.
void show_error(const std::string& title, const std::string& text);

}
