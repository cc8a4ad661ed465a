#pragma once

// The four modes and what sets each apart: the table it keeps its rows in,
// the chooser's list of its names, what a roster line of it is, the chooser
// a roster of it hands control back to, its protected sample entry. One row
// per mode; every panel that acts by mode reads the row of gMode.

#include <cstdint>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace db {
class Recordset;
}

namespace pk {

// gMode's values.
enum class Mode : std::int16_t {
    None = 0,
    LeagueBuilding = 1,
    Coach = 2,
    Player = 3,
    Accolade = 4,
};

// gMode as a Mode (a value other than 0 to 4 names no mode of the table).
Mode current_mode();

// What one roster line of the mode is, and so what its name column (grid
// column 1) and the chosen name hold.
enum class Entry {
    Player,     // a player of the team on view: PLAYERNAME
    LeagueLine, // a league line of the player on view's career: LEAGUENAME
};

// The fill that shows the mode's roster; roster/ runs it.
enum class ModeFill {
    None, // the mode opens no roster
    League,
    Coach,
    Player,
};

// The chooser a roster (or the leaders view) of the mode was opened from, and
// which it hands control back to; shell/ knows the panels.
enum class Chooser {
    LoadChooser, // frmSide
    TeamChooser, // frmTeamRoster
};

struct ModeRow {
    Mode mode;
    // The table OPENTABLE opens for the mode's writes (Accolade: the table
    // the leaders query reads).
    std::string_view table;

    // The chooser's list of the mode: the record set the tool panel walks,
    // the query that reads it, and the column of the table it names (the
    // column a deletion of a listed name compares).
    std::shared_ptr<db::Recordset>* names;
    std::string_view names_query;
    int names_field;
    // The sample entry of the file as supplied that Remove refuses; empty
    // when the mode removes nothing.
    std::string_view protected_name;

    ModeFill fill;
    Entry entry;
    // The variable a posting sets to the chosen name (null: no roster).
    std::string* chosen;

    // The chooser given back, and the list it shows again when the roster
    // tools' Change reads it afresh: the routine that opens it, the record
    // set, and the name left out of it (empty: none). Null where nothing is
    // read again.
    Chooser opened_from;
    void (*open_chooser_list)();
    std::shared_ptr<db::Recordset>* chooser_list;
    std::string_view chooser_left_out;
    // Whether the roster window's Done (its picture) reads that list again
    // too.
    bool done_refills;
};

// The row of `mode`, or null for a value that names no mode (0 among them).
const ModeRow* mode_row(Mode mode);
// The row of gMode.
const ModeRow* mode_row();
// The row of gMode when it is a mode that keeps a roster of its own table
// (league building, Coach, Player); null otherwise.
const ModeRow* roster_mode_row();

// Every row, in the order of the modes.
std::span<const ModeRow> mode_rows();

// Whether `table` is one of the tables the modes keep their rows in.
bool is_record_table(std::string_view table);

// The row of `rows` (an array of rows that each name their mode in `mode`)
// for gMode; null when none names it.
template<typename Row, std::size_t N>
const Row* row_of_mode(const Row (&rows)[N], Mode mode = current_mode())
{
    for (const Row& row : rows) {
        if (row.mode == mode)
            return &row;
    }
    return nullptr;
}

}
