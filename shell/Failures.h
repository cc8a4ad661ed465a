#pragma once

#include <exception>
#include <string>

namespace ui {
class Control;
class Label;
}

namespace pk {

// What the user sees when a handler fails (the database file locked by
// another program, read-only, the disk full): a beep and "The database
// refused: " with the engine's message, on the panel's help line `lblHelp`
// where it has one, else on the main window's status line. The action stops
// where it failed; the program goes on. A file whose tables another program
// changed so that the program cannot work with them (a LayoutError) reads
// "The database file can no longer be used: " with what is wrong. Installed as the application's
// on_handler_error, and called by the handlers that catch a failure
// themselves to keep their lists as they were.
void report_failure(ui::Control* source, const std::exception&);

// A write refused before anything was written (the record gone or changed
// since it was shown, a value the program cannot hold): a beep, and `help`
// gives the reason until a write goes through or something else writes it.
void show_refusal(ui::Label& help, const std::string& reason);

// After a write that went through: takes a refusal that report_failure or
// show_refusal left on `help` away, so the line no longer gives the reason
// of a write that failed.
void clear_refusal(ui::Label& help);

// A write went through but the list or roster that shows it could not be
// read again: a beep, and `line` says what was done and why nothing shows it.
void report_refill_failure(ui::Label& line, const std::string& done, const std::exception&);

// The message shown when the program cannot start on the database file: it
// names the file and the working directory, and says which of these it is:
// the file is not there; another program holds it locked; its tables are
// not laid out as the program needs (a LayoutError, whose faults it gives);
// or it cannot be read as a database. Only the first asks for the file to be
// put there.
std::string start_failure_message(const std::exception&);

}
