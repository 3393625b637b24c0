/*
 * Serves program lines to a list view, either the model's own or a run's lines read in place, with
 * the row count cached in rows_ until the next reset.
 */
#include "app/ui/editor/program_lines_model.h"

namespace trunovo::app {

void ProgramLinesModel::SetLines(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    shown_ = nullptr;
    rows_ = -1;
    endResetModel();
}

void ProgramLinesModel::ShowLinesOf(const shared::RunLines& lines) {
    beginResetModel();
    lines_ = {};
    shown_ = &lines;
    rows_ = -1;
    endResetModel();
}

// Own lines change only through SetLines, which resets by itself.
void ProgramLinesModel::LinesChanged() {
    if (shown_ == nullptr) return;
    beginResetModel();
    rows_ = -1;
    endResetModel();
}

shared::LinesView ProgramLinesModel::Lines() const {
    return shown_ != nullptr ? shared::LinesView(*shown_) : shared::LinesView(lines_);
}

int ProgramLinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Counted once after each reset; an empty program caches 0, which is distinct from the
    // uncounted -1.
    if (rows_ < 0) rows_ = static_cast<int>(Lines().size());
    return rows_;
}

QVariant ProgramLinesModel::data(const QModelIndex& index, int role) const {
    // Also refuses rows past the end, since Lines() is indexed directly below.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const std::string line = Lines()[static_cast<std::size_t>(index.row())];
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace trunovo::app
