/*
 * Matches the picture catalogue with the code that draws it. studio() builds a map from key to
 * routine, then walks pictures::all() and looks each key up, so the catalogue alone decides which
 * pictures come out and in what order. Nothing is drawn at that stage. render() runs one routine
 * later and holds its result to the catalogue's size.
 */
#include "Studio.h"

#include "Drawings.h"
#include "resources/Pictures.h"

#include <map>
#include <stdexcept>
#include <string>

namespace picgen {

namespace {

// Key to routine, for every picture that is not a badge frame.
std::map<std::string, std::function<QImage()>> routines()
{
    std::map<std::string, std::function<QImage()>> by_key;
    by_key[pictures::pearl(37).key] = [] { return button_face(FaceKind::Roster, FaceState::Normal); };
    by_key[pictures::pearl(38).key] = [] { return button_face(FaceKind::Roster, FaceState::Hover); };
    by_key[pictures::pearl(39).key] = [] { return button_face(FaceKind::Other, FaceState::Normal); };
    by_key[pictures::pearl(40).key] = [] { return button_face(FaceKind::Other, FaceState::Hover); };
    by_key[pictures::quit().key] = quit_badge;
    for (int n = 1; n <= 4; ++n) {
        // The lambda copies n, because it runs long after this loop variable is gone.
        by_key[pictures::tool(n).key] = [n] { return tool(n); };
        by_key[pictures::tile(n).key] = [n] { return tile(n); };
    }
    by_key[pictures::order_icon().key] = order_icon;
    by_key[pictures::program_icon().key] = program_icon;
    by_key[pictures::program_icon_large().key] = program_icon_large;
    by_key[pictures::order_back().key] = order_back;
    by_key[pictures::splash().key] = splash;
    by_key[pictures::toolbar().key] = toolbar;
    by_key[pictures::side().key] = side;
    by_key[pictures::statusbar().key] = statusbar;
    by_key[pictures::panel_icon("icon_roster").key] = roster_icon;
    by_key[pictures::panel_icon("icon_leaders").key] = leaders_icon;
    by_key[pictures::panel_icon("icon_player").key] = player_icon;
    by_key[pictures::panel_icon("icon_player_stats").key] = player_stats_icon;
    // BadgeFrame(m, f) = 9 (m - 1) + f.
    for (int mode = 1; mode <= 4; ++mode) {
        for (int frame = 1; frame <= 9; ++frame) {
            // Mode 2, frame 3 gives 9 * 1 + 3 = 12. The four modes fill 1 to 36, which is why the
            // button faces start at 37.
            by_key[pictures::pearl(9 * (mode - 1) + frame).key]
                = [mode, frame] { return badge_frame(mode, frame); };
        }
    }
    return by_key;
}

}

std::vector<Drawing> studio()
{
    const auto by_key = routines();
    std::vector<Drawing> drawings;
    for (const ui::Picture& picture : pictures::all()) {
        const auto found = by_key.find(picture.key);
        // The check runs from catalogue to map only; a routine whose key is not in the catalogue
        // is passed over silently.
        if (found == by_key.end())
            throw std::logic_error("no routine draws the picture " + picture.key);
        // The routine is copied into the Drawing, so it outlives the local map.
        drawings.push_back({ picture, found->second });
    }
    return drawings;
}

QImage render(const Drawing& drawing)
{
    QImage image = drawing.draw();
    // A picture of the wrong size is refused, not scaled.
    if (image.width() != drawing.picture.width_px || image.height() != drawing.picture.height_px) {
        throw std::logic_error(drawing.picture.key + " is drawn " + std::to_string(image.width()) + " x "
            + std::to_string(image.height()) + ", the catalogue says "
            + std::to_string(drawing.picture.width_px) + " x " + std::to_string(drawing.picture.height_px));
    }
    return image;
}

}
