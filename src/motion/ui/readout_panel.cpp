/*
 * Builds a two-column grid of captions and read-out controls and lets callers reach each control
 * by its ReadoutField. Field is the one place that maps a field to its widget; Text, SetText and
 * Focused go through it and then handle an entry or a label by its actual type. Text crosses this
 * boundary as Latin-1 bytes in both directions.
 */
#include "motion/ui/readout_panel.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/declared_fonts.h"

namespace trunovo::motion {

namespace {

// The main window names its Y and Z fields Y_Axes and Z_Axes.
QString ControlName(ReadoutField field) {
    if (field == ReadoutField::Y_AXes) return QStringLiteral("Y_Axes");
    if (field == ReadoutField::Z_AXes) return QStringLiteral("Z_Axes");
    return QString::fromLatin1(ReadoutFieldName(field));
}

}  // namespace

ReadoutPanel::ReadoutPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SwitchPanel"));
    // Fixed pitch, so the right-aligned numbers keep their columns.
    const QFont font = platform::FixedPitchFont();
    auto* layout = new QGridLayout(this);
    int row = 0;
    // The caption and its control share one row; row advances only with the second addWidget. The
    // position labels take rows 0 to 2 and the entries rows 3 to 5. The panel, as parent, owns the
    // widgets.
    const auto addEdit = [&](const char* caption, ReadoutField field) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(ControlName(field));
        edit->setFont(font);
        layout->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        layout->addWidget(edit, row++, 1);
        return edit;
    };
    const auto addLabel = [&](const char* caption, ReadoutField field) {
        auto* label = new QLabel(this);
        label->setObjectName(ControlName(field));
        label->setFont(font);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        layout->addWidget(label, row++, 1);
        return label;
    };
    x_ = addLabel("X", ReadoutField::X_Axes);
    y_ = addLabel("Y", ReadoutField::Y_AXes);
    z_ = addLabel("Z", ReadoutField::Z_AXes);
    feed_ = addEdit("F", ReadoutField::FeedLabel);
    speed_ = addEdit("S", ReadoutField::Speedlabel);
    tool_ = addEdit("T", ReadoutField::ToolLabel);
}

QWidget* ReadoutPanel::Field(ReadoutField field) const {
    switch (field) {
        case ReadoutField::FeedLabel: return feed_;
        case ReadoutField::ToolLabel: return tool_;
        case ReadoutField::Speedlabel: return speed_;
        case ReadoutField::X_Axes: return x_;
        case ReadoutField::Y_AXes: return y_;
        case ReadoutField::Z_AXes: return z_;
        // A null result is a normal answer: qobject_cast passes it on as null, so Text returns an
        // empty string and SetText does nothing.
        default: return nullptr;
    }
}

std::string ReadoutPanel::Text(ReadoutField field) const {
    QWidget* widget = Field(field);
    // Latin-1 gives one byte per character; a typed character outside that set does not survive
    // the conversion.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toLatin1().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toLatin1().toStdString();
    return {};
}

void ReadoutPanel::SetText(ReadoutField field, const std::string& text) {
    // The length is passed along, so the text need not end at a zero byte.
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QWidget* widget = Field(field);
    // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for the user's own
    // edits.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(shown);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(shown);
}

bool ReadoutPanel::Focused(ReadoutField field) const {
    const QWidget* widget = Field(field);
    return widget != nullptr && widget->hasFocus();
}

}  // namespace trunovo::motion
