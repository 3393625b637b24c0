#pragma once
// A panel's character screen (PosPanel): every element of the laid-out
// screen as a child of the screen or of its sub-panel (the title line, the
// status lines, the position box, the soft-key labels, the G/M lists, the
// MDI page), in the screen's font and colours, showing the panel's record.
#include <array>
#include <optional>

#include <QFont>
#include <QWidget>

#include "interpreter/state/machine_displays.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/ui/screen_text.h"

namespace trunovo::fanuc {

class CharacterScreen final : public QWidget {
public:
    CharacterScreen(QWidget* parent, const PanelVariant& variant, const QFont& font, const QFont& largeFont);

    ScreenText* Part(ScreenPart part) const { return parts_[static_cast<std::size_t>(part)]; }
    ScreenText* ModalLabel() const { return modalLabel_; }

    // Places, colours, fills and shows or hides every element as the
    // model's record says.
    void ShowModel(const PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal);
    // One read-out field again.
    void ShowReadout(const PanelWindowState& state, motion::ReadoutField field);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The sub-panel an element stands in, if any.
    std::optional<ScreenPart> ContainerOf(ScreenPart part) const;
    void Place(const ScreenLayout& layout);
    void Colour(const PanelWindowState& state);
    void Fill(const PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal);
    void ShowParts(const PanelWindowModel& model);
    void SetShown(ScreenPart part, bool shown);

    const PanelVariant& variant_;
    QFont font_;
    QFont large_;
    QColor background_ = Qt::black;
    std::array<ScreenText*, kScreenPartCount> parts_{};
    // The 21i MDI modal line's label, filling its panel.
    ScreenText* modalLabel_ = nullptr;
};

// The fields of the record a read-out field is shown in.
std::optional<ScreenPart> ScreenPartOf(motion::ReadoutField field);

}  // namespace trunovo::fanuc
