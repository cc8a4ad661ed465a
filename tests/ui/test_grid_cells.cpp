// What a grid cell reads back and paints: texts written as they stand (those
// that look like numbers and those that only nearly do), numbers written as
// numbers, whole rows written in one call, rows and columns dropped and
// grown, and the room of rewritten texts taken back.

#include "tests/ui/UiFixture.h"

#include "data/Texts.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCells.h"
#include "platform/ui/Painter.h"

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

class GridCellsTest : public UiFixture {
protected:
    GridCellsTest()
    {
        for (ui::Grid* grid : { &grdRoster, &grdWritten }) {
            grid->set_bounds(0, 0, 6000, 2000);
            grid->set_cols(16);
            grid->set_rows(13);
        }
    }

    void write(ui::Grid& grid, int row, int col, std::string_view text)
    {
        grid.set_row(row);
        grid.set_col(col);
        grid.set_text(text);
    }

    std::vector<std::string> row_of(const ui::Grid& grid, int row) const
    {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells.push_back(grid.cell(row, col));
        return cells;
    }

    ui::Form& panel { make_panel("frmRoster", 15, 15, 6100, 2100) };
    ui::Grid& grdRoster { panel.add<ui::Grid>("grdRoster") };
    ui::Grid& grdWritten { panel.add<ui::Grid>("grdWritten") };
};

// Every text reads back as it was written, whether the grid keeps it as a
// number or as a text.
TEST_F(GridCellsTest, WrittenTextsReadBackAsWritten)
{
    const std::string long_name(300, 'q');
    const char* const texts[] = {
        "", "0", "7", "-12", "345", "32767", "-32768", "134217727", "-134217728", // numbers
        "134217728", "-134217729", "9999999999999", "99999999999999999999999", // numbers too wide to keep as such
        "00", "07", "09", "010", "007", "-0", "-07", "+5", " 5", "5 ", "1,000", "0x10", "-", "--1", // nearly numbers
        ".000", ".007", ".045", ".333", "1.000", "12.345", "-.045", "32.767", "-32.768", "134217.727", // thousandths
        "-.000", "0.500", "00.500", "1.5", "1.50", "1.5000", ".5", ".", "-.", "1.", "1.2.3", "1.-23", // nearly thousandths
        "a", "ab", "abc", "abcd", "xxx", "HAW", "\xC3\x84", "Z\xC3\xBCR", "Al Abbott", "\xC3\x84rger \xC3\xA9t\xC3\xA9", // texts
        "\xFF\xFE", "tab\there", "line\nbreak", "9 9",
    };
    const std::string with_nul("a\0b", 3);
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(long_name);
    all.push_back(with_nul);

    grdRoster.set_rows(static_cast<int>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        write(grdRoster, static_cast<int>(i), 1, all[i]);
        EXPECT_EQ(grdRoster.text(), all[i]);
    }
    // Read again once all are written: no write disturbed another cell.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(grdRoster.cell(static_cast<int>(i), 1), all[i]) << "row " << i;
        EXPECT_EQ(grdRoster.cell(static_cast<int>(i), 0), "");
        EXPECT_EQ(grdRoster.cell(static_cast<int>(i), 2), "");
    }
}

TEST_F(GridCellsTest, NumbersWrittenAsNumbersReadAsTheirDecimalText)
{
    const long long numbers[] = { 0, 1, -1, 42, -42, 32767, -32768, 134217727, -134217728, 134217728, -134217729,
        1LL << 40, LLONG_MAX, LLONG_MIN };
    grdRoster.set_col(3);
    for (long long n : numbers) {
        grdRoster.set_text(n);
        EXPECT_EQ(grdRoster.text(), std::to_string(n));
    }
}

// The forms give the texts the program's own formatting gives.
TEST_F(GridCellsTest, NumberFormsMatchTheProgramsTexts)
{
    const std::int16_t values[] = { 0, 1, 7, 9, 10, 45, 99, 100, 333, 999, 1000, 1001, 3800, 12345, 32767, -1, -45, -999,
        -1000, -32768 };
    for (std::int16_t v : values) {
        char buffer[ui::kNumberTextSize];
        EXPECT_EQ(ui::number_text(v, ui::NumberForm::Thousandths, buffer), pk::FormatRate(v)) << v;
        EXPECT_EQ(ui::number_text(v, ui::NumberForm::TwoDigits, buffer), pk::entry_number_text(v)) << v;
        EXPECT_EQ(ui::number_text(v, ui::NumberForm::Plain, buffer), std::to_string(v)) << v;
    }
    for (int row : { 99, 100, 32768, 1000000, 134217727, 134217728, INT_MAX }) {
        char buffer[ui::kNumberTextSize];
        EXPECT_EQ(ui::number_text(row, ui::NumberForm::TwoDigits, buffer), pk::entry_number_text(row)) << row;
    }
}

// A row handed over in one call reads back, and paints, as the same row
// written cell by cell with the program's texts, and leaves the same current
// cell.
TEST_F(GridCellsTest, RowWrittenInOneCallReadsAsSixteenWrites)
{
    struct Row {
        int number;
        const char* name;
        const char* team;
        std::int16_t value;
    };
    const Row rows[] = {
        { 1, "Al Abbott", "HAW", 333 },
        { 9, "Bo", "O", 0 },
        { 10, "\xC3\x89mile \xC3\x84rger", "\xC3\x89MI", 1000 },
        { 12, "", "", -45 },
        { 13, "A name long enough to need room of its own, and more", "ABCD", 32767 },
        { 100000, "xxx", "XXX", -32768 },
    };
    grdRoster.set_rows(static_cast<int>(std::size(rows)));
    grdWritten.set_rows(static_cast<int>(std::size(rows)));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& r = rows[i];
        std::array<ui::CellValue, 16> cells;
        cells[0] = ui::CellValue::number(r.number, ui::NumberForm::TwoDigits);
        cells[1] = r.name;
        cells[2] = std::string_view(r.team);
        write(grdWritten, i, 0, pk::entry_number_text(r.number));
        write(grdWritten, i, 1, r.name);
        write(grdWritten, i, 2, r.team);
        for (int col = 3; col < 16; ++col) {
            const auto v = static_cast<std::int16_t>(r.value - col);
            if (col <= 5) {
                cells[col] = ui::CellValue::number(v, ui::NumberForm::Thousandths);
                write(grdWritten, i, col, pk::FormatRate(v));
            } else {
                cells[col] = ui::CellValue::number(v);
                write(grdWritten, i, col, std::to_string(v));
            }
        }
        grdRoster.set_row_cells(i, cells);
        EXPECT_EQ(row_of(grdRoster, i), row_of(grdWritten, i)) << "row " << i;
        EXPECT_EQ(grdRoster.row(), grdWritten.row());
        EXPECT_EQ(grdRoster.col(), grdWritten.col());
    }

    // Both paint the same texts in the same places.
    class Texts final : public ui::Painter {
    public:
        void fill_rect(const ui::Rect&, ui::Rgb) override { }
        void draw_rect(const ui::Rect&, ui::Rgb) override { }
        void draw_line(ui::Point, ui::Point, ui::Rgb) override { }
        void draw_text(const ui::Rect& r, std::string_view text, const ui::Font&, ui::Rgb, ui::Alignment, bool) override
        {
            drawn.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::string(text));
        }
        void draw_picture(const ui::Rect&, const ui::Picture&, bool) override { }
        void draw_bevel(const ui::Rect&, bool) override { }
        void push_clip(const ui::Rect&) override { }
        void pop_clip() override { }
        std::vector<std::string> drawn;
    };
    Texts one_call;
    Texts cell_by_cell;
    grdRoster.paint(one_call);
    grdWritten.move(grdRoster.left(), grdRoster.top());
    grdWritten.paint(cell_by_cell);
    ASSERT_FALSE(one_call.drawn.empty());
    EXPECT_EQ(one_call.drawn, cell_by_cell.drawn);
}

TEST_F(GridCellsTest, RowWriteOverwritesOnlyTheCellsItHolds)
{
    write(grdRoster, 4, 14, "kept");
    write(grdRoster, 4, 1, "old name");
    const ui::CellValue cells[] = { ui::CellValue::number(5, ui::NumberForm::TwoDigits), "new name", "" };
    grdRoster.set_row_cells(4, cells);
    EXPECT_EQ(grdRoster.cell(4, 0), "05");
    EXPECT_EQ(grdRoster.cell(4, 1), "new name");
    EXPECT_EQ(grdRoster.cell(4, 2), "");
    EXPECT_EQ(grdRoster.cell(4, 14), "kept");
    EXPECT_EQ(grdRoster.row(), 4);
    EXPECT_EQ(grdRoster.col(), 2);
}

TEST_F(GridCellsTest, RowWriteOutsideTheGridIsRefusedAndChangesNothing)
{
    write(grdRoster, 0, 0, "first");
    const std::vector<ui::CellValue> too_many(17, ui::CellValue("x"));
    const std::vector<ui::CellValue> one { ui::CellValue("x") };
    struct Case {
        int row;
        const std::vector<ui::CellValue>* cells;
    };
    const Case cases[] = { { 0, &too_many }, { -1, &one }, { 13, &one } };
    for (const Case& c : cases) {
        EXPECT_THROW(grdRoster.set_row_cells(c.row, *c.cells), std::out_of_range) << c.row;
        EXPECT_EQ(grdRoster.cell(0, 0), "first");
        EXPECT_EQ(grdRoster.cell(0, 1), "");
        EXPECT_EQ(grdRoster.row(), 0);
        EXPECT_EQ(grdRoster.col(), 0);
    }
}

// Rows and columns dropped lose their cells; grown again they are empty,
// and the cells that stayed read as before.
TEST_F(GridCellsTest, DroppedRowsAndColumnsComeBackEmpty)
{
    auto name = [](int row, int col) { return "Player " + std::to_string(row) + "/" + std::to_string(col); };
    grdRoster.set_rows(200);
    for (int row = 0; row < 200; ++row) {
        for (int col = 0; col < 16; ++col)
            write(grdRoster, row, col, col % 2 ? name(row, col) : std::to_string(row * col));
    }
    struct Step {
        int rows;
        int cols;
        int kept_rows; // rows that still hold what was written
        int kept_cols;
    };
    const Step steps[] = { { 150, 16, 150, 16 }, { 20, 16, 20, 16 }, { 400, 16, 20, 16 }, { 400, 5, 20, 5 },
        { 400, 16, 20, 5 }, { 3, 2, 3, 2 }, { 13, 16, 3, 2 } };
    for (const Step& s : steps) {
        grdRoster.set_rows(s.rows);
        grdRoster.set_cols(s.cols);
        ASSERT_EQ(grdRoster.rows(), s.rows);
        ASSERT_EQ(grdRoster.cols(), s.cols);
        for (int row = 0; row < s.rows; ++row) {
            for (int col = 0; col < s.cols; ++col) {
                const bool kept = row < s.kept_rows && col < s.kept_cols;
                const std::string expected = !kept ? "" : col % 2 ? name(row, col) : std::to_string(row * col);
                ASSERT_EQ(grdRoster.cell(row, col), expected) << s.rows << "x" << s.cols << " at " << row << "," << col;
            }
        }
    }
}

// Texts rewritten and rows dropped over and over leave no growing heap of
// dead text behind, and every cell still reads right once it is taken back.
TEST_F(GridCellsTest, RoomOfRewrittenTextsIsTakenBack)
{
    ui::GridCells cells;
    cells.resize(1000, 4);
    auto text = [](int round, int row) { return "A long enough name " + std::to_string(round) + "." + std::to_string(row); };
    for (int round = 0; round < 200; ++round) {
        for (int row = 0; row < 1000; ++row)
            cells.set_text(row, 1, text(round, row));
        if (round % 3 == 0) {
            cells.resize(10, 4);
            cells.resize(1000, 4);
            for (int row = 10; row < 1000; ++row)
                cells.set_text(row, 1, text(round, row));
        }
        cells.set(round % 1000, 3, ui::CellValue("another long text, written once a round"));
    }
    for (int row = 0; row < 1000; ++row)
        ASSERT_EQ(cells.text(row, 1), text(199, row)) << row;
    // What the live texts take, a few times over at most: 1000 of about 25
    // bytes, and the one of column 3.
    EXPECT_LT(cells.arena_bytes(), 200u * 1000u);

    // A grid emptied of its long texts keeps none, whether they are
    // overwritten or their rows dropped.
    for (int row = 0; row < 1000; ++row) {
        cells.set_text(row, 1, "");
        cells.set(row, 3, ui::CellValue::number(row));
    }
    EXPECT_EQ(cells.arena_bytes(), 0u);
    EXPECT_EQ(cells.text(999, 3), "999");
    for (int row = 1; row < 1000; ++row)
        cells.set_text(row, 2, text(0, row));
    cells.resize(1, 4);
    EXPECT_EQ(cells.arena_bytes(), 0u);
    EXPECT_EQ(cells.text(0, 3), "0");
}

// A text taken from a cell of the same grid is written whole, however the
// room for texts moves as it grows.
TEST_F(GridCellsTest, TextReadFromTheGridCopiesIntoIt)
{
    ui::GridCells cells;
    cells.resize(2000, 2);
    cells.set_text(0, 0, "the first long text of the grid");
    ui::GridCells::Buffer buffer;
    for (int row = 1; row < 2000; ++row) {
        const std::string_view previous = cells.view(row - 1, 0, buffer);
        cells.set(row, 0, ui::CellValue(previous));
    }
    EXPECT_EQ(cells.text(1999, 0), "the first long text of the grid");
}

}
}
