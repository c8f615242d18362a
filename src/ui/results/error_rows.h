#pragma once

// The error list as the main window currently shows it (after any sorting), for windows that
// step through its rows.

namespace lorvane::ui {

class ErrorRows {
public:
    virtual ~ErrorRows() = default;

    virtual int RowCount() const = 0;
    // The position in CheckResults::AllErrors() of the error a row shows.
    virtual int ErrorIndexAt(int row) const = 0;
    // Selects the row, gives the list the focus and scrolls the row into view.
    virtual void SelectRow(int row) = 0;
};

}  // namespace lorvane::ui
