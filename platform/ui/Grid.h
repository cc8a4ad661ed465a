#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/GridCells.h"
#include "platform/ui/ScrollBar.h"

#include <span>
#include <string>
#include <vector>

namespace ui {

// A grid of text cells, Rows by Cols, counted from 0, with no fixed rows or
// columns: row 0 and column 0 hold data. One cell is current (Row, Col); Text
// reads and writes it. A press over a cell makes it current before MouseDown
// and MouseUp run; a press that hits no cell (the border, the strip below the
// last whole row on view, the blank strip right of the last column) leaves the
// current cell as it was. Rows beyond the grid's height are reached with a
// vertical scroll bar at its right edge (a press on the bar scrolls and selects
// nothing).
class Grid final : public Control {
public:
    Grid(Control* parent, std::string name);

    int rows() const { return m_cells.rows(); }
    // A smaller number drops the rows beyond it, a larger one adds empty rows.
    void set_rows(int);
    int cols() const { return m_cells.cols(); }
    void set_cols(int);
    int row() const { return m_row; }
    void set_row(int);
    int col() const { return m_col; }
    void set_col(int);

    // The current cell's text.
    std::string text() const;
    void set_text(std::string_view);
    void set_text(long long number);
    // Any cell, for reading back.
    std::string cell(int row, int col) const;
    // Cells 0 to cells.size() - 1 of `row` at once, the rest of the row as it
    // was: what as many writes of Text, column by column, would leave, the
    // current cell on the last one written included. Throws std::out_of_range
    // for a row outside the grid or more cells than columns.
    void set_row_cells(int row, std::span<const CellValue> cells);

    int col_width(int col) const;
    void set_col_width(int col, int twips);
    Alignment col_alignment(int col) const;
    // 0 left, 1 right, 2 centred.
    void set_col_alignment(int col, int alignment);
    int row_height() const { return m_row_height; }
    void set_row_height(int twips);

    // Scrolling: the first row on view, and how many whole rows fit.
    int top_row() const { return m_top_row; }
    void set_top_row(int);
    int visible_rows() const;
    bool has_scroll_bar() const;
    Rect scroll_bar_rect() const; // relative to the grid
    // The cell under p (relative to the grid): false outside every cell. Only
    // the rows wholly on view have cells to hit.
    bool cell_at(Point p, int& row, int& col) const;
    // Whether the last press on the grid hit a cell and so made it current:
    // false before the first press and after a press on no cell or on the
    // scroll bar. What a release picks is the current cell only while this
    // holds; Row, Col and Text keep their meaning either way.
    bool has_pressed_cell() const { return m_pressed_cell; }

    bool can_take_focus() const override { return true; }
    bool is_scroll_bar_at(Point) const override;
    void paint(Painter&) const override;
    void default_mouse_down(const MouseEvent&) override;
    void default_mouse_move(const MouseEvent&) override;
    void default_key_down(int key_code, int shift) override;
    // Scrolls as the scroll bar does: the current cell stays.
    void default_mouse_wheel(int rows) override;

private:
    void check_cell(int row, int col) const;
    void check_col(int col) const;
    // The area of the cells (inside the border, left of the scroll bar),
    // relative to the grid.
    Rect cell_area() const;
    void scroll_into_view(int row);
    // A change of what the grid shows: the first since the grid was last
    // painted asks the host for a repaint, the others only mark it. A fill
    // writes thousands of cells and the window paints once.
    void mark_dirty();

    // Rows by columns; Rows and Cols are these.
    GridCells m_cells;
    mutable bool m_repaint_asked { false };
    int m_row { 0 };
    int m_col { 0 };
    std::vector<int> m_col_widths;
    std::vector<Alignment> m_col_alignments;
    int m_row_height { 180 };
    int m_top_row { 0 };
    bool m_pressed_cell { false };
    ThumbDrag m_thumb_drag;
};

}
