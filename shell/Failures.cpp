/*
 * Turns exceptions and refused writes into text for the user: a beep and a caption while the
 * program runs, or a returned message when it cannot start. show_refusal remembers its text per
 * line in a shared map, while report_failure marks its text with one of two fixed prefixes.
 * clear_refusal checks both, so that it empties a line only when a refusal is what stands there.
 */
#include "shell/Failures.h"

#include "data/modData.h"
#include "platform/db/Error.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

namespace pk {

namespace {

// clear_refusal recognises a reported failure by these prefixes, so report_failure has to put one
// of them first.
constexpr std::string_view kRefused = "The database refused: ";
// Said instead when another program changed the file's tables so that the
// program can no longer work with them.
constexpr std::string_view kUnusable = "The database file can no longer be used: ";

// The refusal each help line was last given by show_refusal. The labels are
// only compared, never reached through: a line whose caption has been
// written since no longer shows that refusal.
std::map<const ui::Label*, std::string>& refusals_shown()
{
    static std::map<const ui::Label*, std::string> shown;
    return shown;
}

// The engine's own words where there are some, else the exception's text.
std::string reason_of(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const db::Error*>(&e); error && !error->engine_message().empty())
        return error->engine_message();
    return e.what();
}

}

void report_failure(ui::Control* source, const std::exception& e)
{
    ui::beep();
    // Without a source, or with one that is on no form, the beep is all the user gets.
    ui::Form* form = source ? source->form() : nullptr;
    if (!form)
        return;
    const bool unusable = dynamic_cast<const LayoutError*>(&e) != nullptr;
    const std::string message = std::string(unusable ? kUnusable : kRefused) + reason_of(e);
    // The main window is looked up only if it is already loaded, because frmBrevolt() would
    // otherwise create it just to carry a message.
    if (auto* help = dynamic_cast<ui::Label*>(form->find("lblHelp")))
        help->set_caption(message);
    else if (forms::is_loaded<FrmBrevolt>())
        frmBrevolt().lblStatus.set_caption(message);
}

void report_refill_failure(ui::Label& line, const std::string& done, const std::exception& e)
{
    ui::beep();
    line.set_caption(done + " It could not be shown again: " + reason_of(e));
}

void show_refusal(ui::Label& help, const std::string& reason)
{
    ui::beep();
    help.set_caption(reason);
    refusals_shown()[&help] = reason;
}

void clear_refusal(ui::Label& help)
{
    // If show_refusal wrote "Record gone" and the line now reads "Saved", the texts differ and
    // "Saved" stays.
    const auto shown = refusals_shown().find(&help);
    const bool ours = shown != refusals_shown().end() && shown->second == help.caption();
    if (ours || help.caption().starts_with(kRefused) || help.caption().starts_with(kUnusable))
        help.set_caption({});
    // The entry goes even when the caption was kept, so an old reason cannot match a later caption
    // by chance.
    if (shown != refusals_shown().end())
        refusals_shown().erase(shown);
}

std::string start_failure_message(const std::exception& e)
{
    std::error_code ec;
    // With the error code passed, an unreadable working directory becomes "(unknown)" below
    // instead of a second exception. The code is read before the exists call sets it again.
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    const std::string file = std::string("Pennantkeeper '96 cannot start: the database file \"") + kDatabaseFile
        + "\" in the folder " + (ec ? std::string("(unknown)") : folder.string());
    const auto* error = dynamic_cast<const db::Error*>(&e);
    // Tested before the exception's type, so a missing file is named as such whatever was thrown.
    if (!std::filesystem::exists(kDatabaseFile, ec)) {
        return file + " is missing (" + e.what() + "). The program never creates this file; "
            + "put the league database there and start the program again.";
    }
    if (error && error->is_busy()) {
        return file + " is locked by another program (" + reason_of(e) + "). "
            + "Close it in that program, or wait until it is done, and start the program again.";
    }
    if (dynamic_cast<const LayoutError*>(&e)) {
        return file + " cannot be used: " + e.what() + ". The file was left as it was; "
            + "give its tables the columns of the statistics record and start the program again.";
    }
    return file + " cannot be read as a league database (" + e.what() + "). The file was left as it was.";
}

}
