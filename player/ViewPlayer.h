#pragma once

// View Player, the roster popup's "&View Player": the player panel opened in
// its view layout on the record of the chosen name (the caption of the main
// window's mnuMirtand), and the four procedures that write that record's
// counts and rates into the panel's statistics strip.
//
// These are the main window's procedures; they live beside the panel they
// fill. View Player keeps its database object and its copy of the chosen
// name on the panel (frmAddPlayer().viewDb, chosenName).

namespace pk {

// Opens the file anew into the panel's own database object, points rsTable
// at the mode's whole table on it, finds the record of the line picked by
// its key, fills the panel and shows it at (3065, 3685). When that record is
// gone or no longer holds what the line showed, it beeps, says so on the
// roster's help line and gives the roster window back, enabled with its
// dark green grid, without showing the panel. A database failure gives the
// roster window back the same way and goes to the caller.
void VIEWPLAYER();

// Fields 6 to 15 of rsTable's current record, as plain numbers, into lblUAB
// to lblUSB of the player panel.
void SETSING();
// FormatRate of field 3 AVG into lblUAVG, 4 SLG into lblUSLG, 5 OBP into
// lblUOBP.
void SETAVG();
void SETSLG();
void SETOBP();

}
