#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace pk {

// The team chooser: the second step of a load in the league-building and Coach
// modes. Its list holds the teams of the league picked in the load chooser, or
// the leagues in which the coach team picked there plays; the load opens that
// roster in the roster window and locks this panel beside it until the
// roster's Done or the roster tools' Change give it back.
class FrmTeamRoster final : public ui::Form {
public:
    FrmTeamRoster();

    // White title strip.
    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Label& Label1 { Picture1.add<ui::Label>("Label1") };
    ui::Label& lblOne { add<ui::Label>("lblOne") };
    ui::ComboBox& cmbSelect { add<ui::ComboBox>("cmbSelect") };
    ui::Button3D& btnStar { add<ui::Button3D>("btnStar") };
    ui::Button3D& btnCancel { add<ui::Button3D>("btnCancel") };

private:
    void load();
    void btnCancel_click();
};

}
