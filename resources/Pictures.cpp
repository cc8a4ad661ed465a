/*
 * Builds picture descriptions, each a key with a pixel size, from constant rows; no image is
 * loaded here. Numbered pictures come from tables through pick, panel icons by a search on their
 * key, and single ones from a row of their own, while pearl computes both key and size from its
 * number. The all function gathers the same rows and pearls into one list, so a size is written
 * down in one place.
 */
#include "resources/Pictures.h"

#include <array>
#include <cstdio>

namespace pictures {

namespace {

struct Row {
    std::string_view key;
    int width_px;
    int height_px;
};

constexpr int badge_px = 80;
constexpr int face_width_px = 84;
constexpr int face_height_px = 14;
constexpr int pearl_count = 40;
constexpr int badge_frames = 36;

// A row's position is its public number less one, so reordering rows changes what tool(n) returns.
constexpr std::array tool_rows {
    Row { "tool_load", 44, 34 },
    Row { "tool_create", 44, 34 },
    Row { "tool_remove", 44, 34 },
    Row { "tool_back", 44, 34 },
};

constexpr std::array tile_rows {
    Row { "tile_add", 32, 32 },
    Row { "tile_change", 32, 32 },
    Row { "tile_print", 32, 32 },
    Row { "tile_exit", 32, 32 },
};

constexpr std::array panel_icon_rows {
    Row { "icon_roster", 32, 32 },
    Row { "icon_leaders", 32, 32 },
    Row { "icon_player", 32, 32 },
    Row { "icon_player_stats", 32, 32 },
};

constexpr Row quit_row { "quit", badge_px, badge_px };
constexpr Row order_icon_row { "order", 32, 32 };
constexpr Row program_icon_row { "icon", 32, 32 };
constexpr Row program_icon_large_row { "icon_large", 32, 32 };
// Fits inside the order panel's 55 x 25-pixel Back button with its bevel.
constexpr Row order_back_row { "order_back", 40, 15 };
constexpr Row splash_row { "splash", 423, 259 };
constexpr Row toolbar_row { "toolbar", 648, 35 };
constexpr Row side_row { "side", 26, 300 };
constexpr Row statusbar_row { "statusbar", 648, 30 };

ui::Picture make(const Row& row)
{
    return ui::Picture { std::string(row.key), row.width_px, row.height_px };
}

// N comes from the table, so the upper limit follows when a row is added. With four rows, n = 4
// gives rows[3], while 0 and 5 give a null picture.
template<std::size_t N>
ui::Picture pick(const std::array<Row, N>& rows, int n)
{
    if (n < 1 || n > static_cast<int>(N))
        return {};
    return make(rows[static_cast<std::size_t>(n - 1)]);
}

}

ui::Picture pearl(int n)
{
    if (n < 1 || n > pearl_count)
        return {};
    // Numbers are padded to two digits, so 7 gives "pearl_07"; with n at most 40 the key needs
    // nine bytes with its terminator.
    char key[16];
    std::snprintf(key, sizeof key, "pearl_%02d", n);
    // The size changes after the last badge frame: 36 is 80 x 80, 37 is 84 x 14.
    if (n <= badge_frames)
        return ui::Picture { key, badge_px, badge_px };
    return ui::Picture { key, face_width_px, face_height_px };
}

ui::Picture quit() { return make(quit_row); }
ui::Picture tool(int n) { return pick(tool_rows, n); }
ui::Picture order_icon() { return make(order_icon_row); }
ui::Picture program_icon() { return make(program_icon_row); }
ui::Picture program_icon_large() { return make(program_icon_large_row); }
ui::Picture order_back() { return make(order_back_row); }
ui::Picture splash() { return make(splash_row); }
ui::Picture toolbar() { return make(toolbar_row); }
ui::Picture side() { return make(side_row); }
ui::Picture statusbar() { return make(statusbar_row); }
ui::Picture tile(int n) { return pick(tile_rows, n); }

ui::Picture panel_icon(std::string_view which)
{
    // The whole key must match, prefix included: "icon_roster" is found, "roster" is not.
    for (const Row& row : panel_icon_rows) {
        if (row.key == which)
            return make(row);
    }
    return {};
}

std::vector<ui::Picture> all()
{
    std::vector<ui::Picture> list;
    for (int n = 1; n <= pearl_count; ++n)
        list.push_back(pearl(n));
    list.push_back(quit());
    for (const Row& row : tool_rows)
        list.push_back(make(row));
    // Single rows are listed by hand, so a new one must be added here too; rows added to the
    // tables are picked up by their loops. The total is 40 + 1 + 4 + 8 + 4 + 4 = 61.
    for (const Row* row : { &order_icon_row, &program_icon_row, &program_icon_large_row,
             &order_back_row, &splash_row, &toolbar_row, &side_row, &statusbar_row })
        list.push_back(make(*row));
    for (const Row& row : tile_rows)
        list.push_back(make(row));
    for (const Row& row : panel_icon_rows)
        list.push_back(make(row));
    return list;
}

}
