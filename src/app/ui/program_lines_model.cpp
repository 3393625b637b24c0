/*
 * Feeds item views with a program's text, either lines the model owns or a vector held elsewhere,
 * with shown_ pointing at whichever is current.
 */
#include "app/ui/program_lines_model.h"

namespace trunovo::app {

void ProgramLinesModel::SetLines(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    shown_ = &lines_;
    endResetModel();
}

void ProgramLinesModel::ShowLinesOf(const std::vector<std::string>& lines) {
    beginResetModel();
    lines_ = {};
    // Only the address is kept, so the caller's vector must outlive its display, and LinesChanged
    // must follow a change to it.
    shown_ = &lines;
    endResetModel();
}

void ProgramLinesModel::LinesChanged() {
    if (shown_ == &lines_) return;
    beginResetModel();
    endResetModel();
}

int ProgramLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_->size());
}

QVariant ProgramLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const std::string& line = (*shown_)[static_cast<std::size_t>(index.row())];
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace trunovo::app
