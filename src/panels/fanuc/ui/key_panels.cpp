/*
 * Builds grids of panel keys and passes their mouse events on by key name. BuildKeyGroup lays out
 * one grid with a single hover watch for all of it, MakeKey wires each button, and the button and
 * its twin face, if TwinFaceOf names one, are entered in the caller's map. Each handler may be
 * left empty, as it is tested before it is called.
 */
#include "panels/fanuc/ui/key_panels.h"

#include <QEvent>
#include <QGridLayout>

namespace trunovo::fanuc {

namespace {

// The mouse passing over a key sets the help topic F1 opens.
class KeyHoverWatch final : public QObject {
public:
    KeyHoverWatch(QObject* parent, std::function<void(const std::string&)> hover)
        : QObject(parent), hover_(std::move(hover)) {}
    // Only observes: the base filter returns false, so the key still handles the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key names its topic as the mouse enters it; a key panel's
        // background (tracked) as the mouse moves over it.
        const bool over = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
        if (over && hover_) hover_(watched->objectName().toStdString());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const std::string&)> hover_;
};

QToolButton* MakeKey(QWidget* parent, const std::string& name, const QString& caption, QSize size,
                     const PanelKeyEvents& events, KeyHoverWatch* watch) {
    auto* key = new QToolButton(parent);
    key->setObjectName(QString::fromStdString(name));
    key->setText(caption);
    key->setFixedSize(size);
    key->setFocusPolicy(Qt::NoFocus);
    key->installEventFilter(watch);
    // The functions and the name are copied in, because the caller's own may be gone by the time
    // of a click.
    QObject::connect(key, &QToolButton::clicked, key, [events, name] {
        if (events.Click) events.Click(name);
    });
    QObject::connect(key, &QToolButton::pressed, key, [events, name] {
        if (events.Press) events.Press(name);
    });
    QObject::connect(key, &QToolButton::released, key, [events, name] {
        if (events.Release) events.Release(name);
    });
    return key;
}

}  // namespace

// BuildKeyGroup takes an empty result as "no second face".
std::string TwinFaceOf(const std::string& name) {
    if (name == "SinglBlock" || name == "BlockDelet" || name == "OptStop") return name + "1";
    if (name == "TrvrsOff") return "TrvrsOn";
    return {};
}

QWidget* BuildKeyGroup(QWidget* parent, const QString& name, const std::vector<PanelKeyRow>& rows, QSize keySize,
                       const PanelKeyEvents& events, std::map<std::string, QToolButton*>& buttons) {
    auto* group = new QWidget(parent);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    auto* watch = new KeyHoverWatch(group, events.Hover);
    // Without tracking, Qt sends mouse moves only while a button is held down.
    group->setMouseTracking(true);
    group->installEventFilter(watch);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const PanelKey& spec = rows[r][c];
            const QString caption = QString::fromUtf8(spec.Caption.c_str());
            QToolButton* key = MakeKey(group, spec.Name, caption, keySize, events, watch);
            grid->addWidget(key, static_cast<int>(r), static_cast<int>(c));
            buttons[spec.Name] = key;
            const std::string twin = TwinFaceOf(spec.Name);
            if (twin.empty()) continue;
            // The lit (or "on") face stands in the same place, hidden.
            QToolButton* face = MakeKey(group, twin, caption, keySize, events, watch);
            // The lit selector in KeyStyleSheet reads this property; it is set before the face is
            // first shown, so the style is right from the start.
            face->setProperty("lit", true);
            face->hide();
            // A grid cell can hold several widgets and a hidden one takes no room, so changing
            // faces is a matter of visibility.
            grid->addWidget(face, static_cast<int>(r), static_cast<int>(c));
            buttons[twin] = face;
        }
    }
    return group;
}

// The lit rule stands last: it is as specific as the pressed and disabled ones, so it wins over
// them on a lit face.
QString KeyStyleSheet() {
    return QStringLiteral(
        "QToolButton { background: #3b4047; color: #f0f0f0; border: 1px solid #1c1f22; border-radius: 3px;"
        " font-size: 9px; font-weight: bold; }"
        "QToolButton:pressed { background: #5a6470; }"
        "QToolButton:disabled { background: #2f7d32; color: #e8ffe8; }"
        "QToolButton[lit=\"true\"] { background: #c98a12; color: #101010; }");
}

}  // namespace trunovo::fanuc
