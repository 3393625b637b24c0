#pragma once
// The program list's rows: a list model over 8-bit text lines. The view
// asks only for the rows it paints, so a program of any length is shown in
// one step rather than as one widget item a line.
#include <QAbstractListModel>

#include <string>
#include <vector>

#include "shared/text/run_lines.h"

namespace trunovo::app {

class ProgramLinesModel final : public QAbstractListModel {
public:
    explicit ProgramLinesModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The lines are taken over; the old ones are given back at once.
    void SetLines(std::vector<std::string> lines);
    // Shows the run's lines where they are, without a copy; they outlive
    // the model's use of them, and LinesChanged is called after every
    // change of them.
    void ShowLinesOf(const shared::RunLines& lines);
    void LinesChanged();
    shared::LinesView Lines() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> lines_;
    const shared::RunLines* shown_ = nullptr;  // nothing: lines_ are shown
    // The number of rows, kept until the lines change: the view asks it for
    // every row it places and every index it makes, and the run's lines
    // count them in the editor each time (a pause at AUTO in proportion to
    // the program's length). Negative: not yet counted.
    mutable int rows_ = -1;
};

}  // namespace trunovo::app
