// The pictures compiled into the program against the catalogue the forms
// layer sizes its picture boxes by.

#include "resources/Pictures.h"
#include "resources/ResourcePath.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

QImage load(const ui::Picture& picture)
{
    return QImage(pictures::resource_path(picture));
}

double luminance(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

double mean_luminance(const QImage& image, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            sum += luminance(image.pixel(x, y));
    }
    return sum / (area.width() * area.height());
}

TEST(PictureCatalogue, EveryEntryIsAResourceOfTheCataloguedSize)
{
    std::set<std::string> keys;
    for (const ui::Picture& picture : pictures::all()) {
        SCOPED_TRACE(picture.key);
        EXPECT_TRUE(keys.insert(picture.key).second) << "key listed twice";
        const QImage image = load(picture);
        ASSERT_FALSE(image.isNull()) << "no resource :/pictures/" << picture.key << ".png";
        EXPECT_EQ(image.width(), picture.width_px);
        EXPECT_EQ(image.height(), picture.height_px);
    }
}

TEST(PictureCatalogue, LookupsOutsideTheCatalogueGiveNoPicture)
{
    EXPECT_TRUE(pictures::pearl(0).is_null());
    EXPECT_TRUE(pictures::pearl(41).is_null());
    EXPECT_TRUE(pictures::tool(0).is_null());
    EXPECT_TRUE(pictures::tool(5).is_null());
    EXPECT_TRUE(pictures::tile(5).is_null());
    EXPECT_TRUE(pictures::panel_icon("icon_coach").is_null());
}

struct PearlCase {
    int number;
    const char* key;
    int width_px;
    int height_px;
};

TEST(PictureCatalogue, PictureListNumbersFollowBadgeFramesThenButtonFaces)
{
    static constexpr PearlCase cases[] = {
        { 1, "pearl_01", 80, 80 }, { 9, "pearl_09", 80, 80 }, { 10, "pearl_10", 80, 80 },
        { 36, "pearl_36", 80, 80 }, { 37, "pearl_37", 84, 14 }, { 40, "pearl_40", 84, 14 },
    };
    for (const PearlCase& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(pictures::pearl(c.number), (ui::Picture { c.key, c.width_px, c.height_px }));
    }
}

// BadgeFrame(m, f) = 9 (m - 1) + f: each later frame paler, the last nearly
// white but still a blend of the badge, not an empty square.
TEST(BadgeFade, EachFrameIsPalerUntilNearlyWhite)
{
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        double before = 0;
        for (int frame = 1; frame <= 9; ++frame) {
            const QImage image = load(pictures::pearl(9 * (mode - 1) + frame));
            ASSERT_FALSE(image.isNull());
            const double now = mean_luminance(image, image.rect());
            EXPECT_GT(now, before + 1.0) << "frame " << frame << " is not paler than the one before";
            if (frame == 1) {
                EXPECT_LT(now, 200.0) << "frame 1 should be the badge in full colour";
            }
            if (frame == 9) {
                EXPECT_GT(now, 240.0) << "frame 9 should be nearly white";
                EXPECT_LT(now, 254.5) << "frame 9 should still show the badge";
            }
            before = now;
        }
    }
}

// The program writes a white caption in bold Arial at x 2 on every face; the
// caption's part of the face must be dark enough to read it, and the hover
// face must be told apart from the normal one.
TEST(ButtonFaces, CaptionPartCarriesWhiteTextAndHoverDiffers)
{
    const QRect caption_area(2, 2, 50, 10);
    for (int normal : { 37, 39 }) {
        SCOPED_TRACE(normal);
        const QImage rest = load(pictures::pearl(normal));
        const QImage hover = load(pictures::pearl(normal + 1));
        ASSERT_FALSE(rest.isNull());
        ASSERT_FALSE(hover.isNull());
        EXPECT_LT(mean_luminance(rest, caption_area), 140.0);
        EXPECT_LT(mean_luminance(hover, caption_area), 140.0);
        EXPECT_GT(mean_luminance(hover, hover.rect()) - mean_luminance(rest, rest.rect()), 15.0)
            << "the hover face should be visibly brighter";
    }
}

// Tiles change their ground from grey to dark green while lit, and the panel
// icons stand on green, teal or white: their ground must show through.
TEST(Icons, TilesAndPanelIconsHaveASeeThroughGround)
{
    std::vector<ui::Picture> icons;
    for (int n = 1; n <= 4; ++n)
        icons.push_back(pictures::tile(n));
    for (const char* which : { "icon_roster", "icon_leaders", "icon_player", "icon_player_stats" })
        icons.push_back(pictures::panel_icon(which));
    icons.push_back(pictures::program_icon());
    icons.push_back(pictures::order_icon());
    for (const ui::Picture& picture : icons) {
        SCOPED_TRACE(picture.key);
        const QImage image = load(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

}
