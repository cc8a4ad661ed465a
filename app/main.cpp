// Pennantkeeper '96: the entry point. Checks the database file, then opens the
// splash, which brings up the main window, and runs the event loop until the
// user quits from the mode panel or closes the main window.

#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/Application.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmCover.h"

// The host works over a Qt application that its user makes: this is the one
// Qt object outside platform/qt.
#include <QApplication>

#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kTitle = "Pennantkeeper '96";

// Opens the file for reading only (never creating it) and checks that each
// of its three tables has the layout of the statistics record; the message
// naming the file, the folder and the fault when any of it fails. Only the
// schema is read and nothing is written, so a refused file keeps every byte,
// a pending WAL log included.
std::optional<std::string> check_database()
{
    try {
        auto database = db::Database::open_read_only(pk::kDatabaseFile);
        pk::check_record_layout(*database);
        database->close();
    } catch (const std::exception& e) {
        return pk::start_failure_message(e);
    }
    return std::nullopt;
}

}

int main(int argc, char** argv)
{
    // The refusal goes to stderr first, so that it is read even where no
    // window can open.
    const std::optional<std::string> refusal = check_database();
    if (refusal)
        std::cerr << *refusal << '\n';
    QApplication qt(argc, argv);
    if (refusal) {
        host::show_error(kTitle, *refusal);
        return 1;
    }
    host::QtHost qt_host(qt);

    ui::Application app(qt_host);
    app.on_handler_error = pk::report_failure;

    pk::FrmCover& cover = pk::frmCover();
    // The file was usable a moment ago; if the start-up still cannot read it,
    // the program has no window to go on with.
    cover.on_start_failure = [&app](const std::exception& e) {
        const std::string message = pk::start_failure_message(e);
        std::cerr << message << '\n';
        host::show_error(kTitle, message);
        app.quit(1);
    };
    cover.show();

    const int status = qt_host.run();
    pk::forms::unload_all();
    pk::reset_program_state();
    return status;
}
