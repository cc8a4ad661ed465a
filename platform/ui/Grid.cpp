/*
 * A scrolling grid control over a GridCells store, which holds the contents while this class keeps
 * the current cell, column formats and scroll position. Changes of content or format go through
 * mark_dirty(), which merges them into one repaint request until paint() clears the flag. Mouse
 * and key handlers change the current cell or the top row, then invalidate. ScrollBar objects are
 * built from the present geometry when needed, and only the thumb drag lasts between events. The
 * current cell must stay inside the grid, and the width and alignment lists must have one entry
 * per column.
 */
#include "platform/ui/Grid.h"

#include "platform/ui/Painter.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

constexpr int kDefaultColWidth = 600;
constexpr int kBorder = TwipsPerPixel;
// The text stands two pixels inside its cell.
constexpr int kPadding = 2 * TwipsPerPixel;

const Rgb kGridLine { 0xC0, 0xC0, 0xC0 };

}

Grid::Grid(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Grid)
    , m_col_widths(2, kDefaultColWidth)
    , m_col_alignments(2, Alignment::Left)
{
    set_back_colour(colour::SystemWindow);
    set_fore_colour(colour::SystemWindowText);
    set_border_style(BorderStyle::Single);
    // The two columns must match the two entries given to the width and alignment lists, which are
    // indexed by column without a further check.
    m_cells.resize(2, 2);
}

void Grid::set_rows(int rows)
{
    // At least one row must remain, because there is always a current cell.
    if (rows < 1)
        throw std::out_of_range("a grid needs at least one row, not " + std::to_string(rows));
    if (rows == this->rows())
        return;
    m_cells.resize(rows, cols());
    // A current cell in a dropped row moves to the last one left: row 9 becomes row 4 when the
    // grid shrinks to 5 rows.
    m_row = std::min(m_row, rows - 1);
    m_top_row = std::clamp(m_top_row, 0, std::max(0, rows - visible_rows()));
    mark_dirty();
}

void Grid::set_cols(int cols)
{
    if (cols < 1)
        throw std::out_of_range("a grid needs at least one column, not " + std::to_string(cols));
    if (cols == this->cols())
        return;
    m_cells.resize(rows(), cols);
    // Columns that stay keep their width and alignment, and new ones get the defaults.
    m_col_widths.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    m_col_alignments.resize(static_cast<std::size_t>(cols), Alignment::Left);
    m_col = std::min(m_col, cols - 1);
    mark_dirty();
}

// Moves the current cell without scrolling or repainting. paint() does not mark the current cell,
// so nothing on screen changes.
void Grid::set_row(int row)
{
    check_cell(row, m_col);
    m_row = row;
}

void Grid::set_col(int col)
{
    check_col(col);
    m_col = col;
}

std::string Grid::text() const
{
    return m_cells.text(m_row, m_col);
}

void Grid::set_text(std::string_view text)
{
    // The store reports whether the cell really changed, so writing the same text again costs no
    // repaint.
    if (m_cells.set_text(m_row, m_col, text))
        mark_dirty();
}

void Grid::set_text(long long number)
{
    if (m_cells.set(m_row, m_col, CellValue::number(number)))
        mark_dirty();
}

std::string Grid::cell(int row, int col) const
{
    check_cell(row, col);
    return m_cells.text(row, col);
}

void Grid::set_row_cells(int row, std::span<const CellValue> cells)
{
    // An empty span returns before the row is checked and leaves the current cell where it was.
    if (cells.empty())
        return;
    // Both checks run before the store is touched, so a call they refuse changes neither cells nor
    // current cell.
    check_cell(row, 0);
    if (cells.size() > static_cast<std::size_t>(cols()))
        throw std::out_of_range(std::to_string(cells.size()) + " cells for a row of the grid " + name());
    const bool changed = m_cells.set_row(row, cells);
    m_row = row;
    m_col = static_cast<int>(cells.size()) - 1;
    if (changed)
        mark_dirty();
}

int Grid::col_width(int col) const
{
    check_col(col);
    return m_col_widths[static_cast<std::size_t>(col)];
}

void Grid::set_col_width(int col, int twips)
{
    check_col(col);
    // A negative width becomes 0. Such a column shows no text and cell_at() cannot hit it.
    m_col_widths[static_cast<std::size_t>(col)] = std::max(0, twips);
    mark_dirty();
}

Alignment Grid::col_alignment(int col) const
{
    check_col(col);
    return m_col_alignments[static_cast<std::size_t>(col)];
}

void Grid::set_col_alignment(int col, int alignment)
{
    check_col(col);
    // Tested before the cast below, which turns the number straight into the enum.
    if (alignment < 0 || alignment > 2)
        throw std::out_of_range("column alignment " + std::to_string(alignment) + " is not 0, 1 or 2");
    m_col_alignments[static_cast<std::size_t>(col)] = static_cast<Alignment>(alignment);
    mark_dirty();
}

void Grid::set_row_height(int twips)
{
    // The height is a divisor in visible_rows() and cell_at(), so it must never reach 0.
    twips = std::max(TwipsPerPixel, twips);
    if (twips == m_row_height)
        return;
    m_row_height = twips;
    m_top_row = std::clamp(m_top_row, 0, std::max(0, rows() - visible_rows()));
    mark_dirty();
}

void Grid::set_top_row(int row)
{
    // The highest top row is the one that still fills the view: with 50 rows and 12 on view it is
    // 38. If all rows fit, only 0 is left.
    row = std::clamp(row, 0, std::max(0, rows() - visible_rows()));
    if (row == m_top_row)
        return;
    m_top_row = row;
    invalidate();
}

int Grid::visible_rows() const
{
    // Counts whole rows. Without a border, a height of 1000 and rows of 180 give 5; paint() also
    // draws the sixth, cut off, but cell_at() refuses it.
    const int inset = border_style() == BorderStyle::Single ? kBorder : 0;
    return std::max(0, (height() - 2 * inset) / m_row_height);
}

bool Grid::has_scroll_bar() const
{
    return rows() > visible_rows();
}

Rect Grid::scroll_bar_rect() const
{
    if (!has_scroll_bar())
        return {};
    const int inset = border_style() == BorderStyle::Single ? kBorder : 0;
    return { width() - inset - ScrollBar::Width, inset, ScrollBar::Width, std::max(0, height() - 2 * inset) };
}

Rect Grid::cell_area() const
{
    const int inset = border_style() == BorderStyle::Single ? kBorder : 0;
    Rect area { inset, inset, std::max(0, width() - 2 * inset), std::max(0, height() - 2 * inset) };
    if (has_scroll_bar())
        area.width = std::max(0, area.width - ScrollBar::Width);
    return area;
}

bool Grid::cell_at(Point p, int& row, int& col) const
{
    // This test also ensures that the subtraction below cannot go negative. row and col are
    // written only on a hit.
    const Rect area = cell_area();
    if (!area.contains(p))
        return false;
    const int line = (p.y - area.top) / m_row_height;
    const int r = m_top_row + line;
    if (line >= visible_rows() || r >= rows())
        return false;
    int x = area.left;
    for (int c = 0; c < cols(); ++c) {
        const int w = m_col_widths[static_cast<std::size_t>(c)];
        if (p.x >= x && p.x < x + w) {
            row = r;
            col = c;
            return true;
        }
        x += w;
    }
    return false;
}

void Grid::scroll_into_view(int row)
{
    // Scrolls no further than needed. With 5 rows on view from row 0, going to row 12 makes row 8
    // the top, so 12 is the last whole row. If no whole row fits, there is no downward scroll.
    if (row < m_top_row)
        set_top_row(row);
    else if (visible_rows() > 0 && row >= m_top_row + visible_rows())
        set_top_row(row - visible_rows() + 1);
}

bool Grid::is_scroll_bar_at(Point p) const
{
    return has_scroll_bar() && scroll_bar_rect().contains(p);
}

void Grid::default_mouse_down(const MouseEvent& event)
{
    const Point p { event.x, event.y };
    // Cleared first, so that a press on the scroll bar or outside the cells reports no pressed
    // cell.
    m_pressed_cell = false;
    if (has_scroll_bar()) {
        const ScrollBar bar(scroll_bar_rect(), rows(), visible_rows(), m_top_row);
        // The thumb gets the first chance at the press, because it starts a drag. The other parts
        // of the bar scroll at once.
        if (m_thumb_drag.press(bar, p, event.button))
            return;
        if (const ScrollBar::Part part = bar.part_at(p); part != ScrollBar::Part::None) {
            set_top_row(bar.scrolled(part));
            return;
        }
    }
    // Any button makes the cell under the pointer current; a press outside
    // every cell leaves the current cell as it was.
    int row = 0;
    int col = 0;
    if (!cell_at(p, row, col))
        return;
    m_pressed_cell = true;
    if (row != m_row || col != m_col) {
        m_row = row;
        m_col = col;
        invalidate();
    }
}

void Grid::default_mouse_move(const MouseEvent& event)
{
    if (!has_scroll_bar())
        return;
    const ScrollBar bar(scroll_bar_rect(), rows(), visible_rows(), m_top_row);
    // A negative result means there is no row to scroll to.
    if (const int first = m_thumb_drag.move(bar, { event.x, event.y }, event.button); first >= 0)
        set_top_row(first);
}

void Grid::default_key_down(int key_code, int)
{
    int row = m_row;
    int col = m_col;
    switch (key_code) {
    case key::Up:
        row = std::max(0, row - 1);
        break;
    case key::Down:
        row = std::min(rows() - 1, row + 1);
        break;
    case key::Left:
        col = std::max(0, col - 1);
        break;
    case key::Right:
        col = std::min(cols() - 1, col + 1);
        break;
    case key::PageUp:
        // A page is at least one row, so the key still works in a grid too low for a whole row.
        // With 5 rows on view, row 7 goes to 2 and then to 0.
        row = std::max(0, row - std::max(1, visible_rows()));
        break;
    case key::PageDown:
        row = std::min(rows() - 1, row + std::max(1, visible_rows()));
        break;
    default:
        return;
    }
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    scroll_into_view(row);
    invalidate();
}

void Grid::default_mouse_wheel(int rows)
{
    // set_top_row() clamps the sum, so turning past either end stops there.
    if (has_scroll_bar())
        set_top_row(m_top_row + rows);
}

void Grid::mark_dirty()
{
    if (m_repaint_asked)
        return;
    m_repaint_asked = true;
    invalidate();
}

void Grid::paint(Painter& painter) const
{
    // Cleared as painting starts, so the next write asks for a new repaint. The flag is mutable
    // because paint() is const.
    m_repaint_asked = false;
    const Rect r = window_rect();
    painter.fill_rect(r, resolve_colour(back_colour()));
    const Rect area = cell_area().translated(r.left, r.top);
    const Rgb ink = resolve_colour(fore_colour());
    // Cells may reach beyond the area, as the last row is often cut off and the columns can be
    // wider than the grid.
    painter.push_clip(area);
    // The right edge of the last column, where the horizontal lines end even if the area is wider.
    int right = area.left;
    for (int c = 0; c < cols(); ++c)
        right += m_col_widths[static_cast<std::size_t>(c)];
    // Shared by all cells: a view may point into it, so each text is drawn before the next one is
    // fetched.
    GridCells::Buffer buffer;
    for (int i = m_top_row, line = 0; i < rows() && line * m_row_height < area.height; ++i, ++line) {
        const int top = area.top + line * m_row_height;
        int x = area.left;
        for (int c = 0; c < cols(); ++c) {
            const int w = m_col_widths[static_cast<std::size_t>(c)];
            const Rect cell { x, top, w, m_row_height };
            const Rect text { cell.left + kPadding, cell.top, std::max(0, cell.width - 2 * kPadding), cell.height };
            const std::string_view value = m_cells.view(i, c, buffer);
            if (!value.empty()) {
                // A second clip keeps long text out of the neighbouring cells.
                painter.push_clip(cell);
                painter.draw_text(text, value, font(), ink, m_col_alignments[static_cast<std::size_t>(c)], false);
                painter.pop_clip();
            }
            x += w;
        }
        // Light grid lines at the bottom of every row and the right of every
        // column.
        const int bottom = top + m_row_height - TwipsPerPixel;
        painter.draw_line({ area.left, bottom }, { right - TwipsPerPixel, bottom }, kGridLine);
    }
    int x = area.left;
    // How many rows the vertical lines run along, the cut-off one included. An area of 1000 with
    // rows of 180 gives 6, or fewer if the grid ends sooner.
    const int last_row = std::min(rows() - m_top_row, area.height / m_row_height + 1);
    const int bottom = area.top + std::max(0, last_row) * m_row_height - TwipsPerPixel;
    for (int c = 0; c < cols(); ++c) {
        x += m_col_widths[static_cast<std::size_t>(c)];
        painter.draw_line({ x - TwipsPerPixel, area.top }, { x - TwipsPerPixel, bottom }, kGridLine);
    }
    painter.pop_clip();
    // Drawn after the clip is removed, because the bar lies outside the cell area.
    if (has_scroll_bar())
        ScrollBar(scroll_bar_rect().translated(r.left, r.top), rows(), visible_rows(), m_top_row).paint(painter);
    paint_border(painter);
}

void Grid::check_col(int col) const
{
    if (col < 0 || col >= cols())
        throw std::out_of_range("column " + std::to_string(col) + " outside the grid " + name());
}

void Grid::check_cell(int row, int col) const
{
    if (row < 0 || row >= rows())
        throw std::out_of_range("row " + std::to_string(row) + " outside the grid " + name());
    check_col(col);
}

}
