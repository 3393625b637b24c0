/*
 * Builds and drives the control's screen window: text lines with fields laid over them, the
 * position display, the ISO editor, two keypads with their lamps, and the program directory. The
 * constructor builds the widgets once, in a fixed order, and files the lines, fields and keys
 * under their names so that later code can find them. Most methods change the shared panel, grid
 * or lamp state and then call Refresh, which copies that state into the widgets. The block fields
 * and PromptLine are the exception: they are written directly, and Refresh leaves their text
 * alone. Lengths on the screen come from the character size of the grid font, so that font is
 * measured before the widgets are placed.
 */
#include "panels/heidenhain/ui/crt_form.h"

#include <algorithm>
#include <optional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "panels/heidenhain/dialogue/entry_field.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "panels/heidenhain/screen/help_contexts.h"
#include "panels/heidenhain/ui/crt_widgets.h"
#include "platform/ui/declared_fonts.h"

namespace trunovo::heidenhain {

namespace {

// A face of the screen by its family name; the names map to the declared
// faces at start-up (platform/ui/declared_fonts.h).
QFont FontOf(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    // Sized in pixels rather than points, so text keeps its proportion to the pixel geometry of
    // the keys and rows whatever the display's resolution setting.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

constexpr std::array<services::HeidenhainPart, 5> kParts = {
    services::HeidenhainPart::HeidenPanel, services::HeidenhainPart::Heiden155, services::HeidenhainPart::StkeyPanel,
    services::HeidenhainPart::ISOPanel, services::HeidenhainPart::Heid155PosForm};

// The enumerator's value is the slot in parts_, so the enumerators have to stay within that
// array's size.
std::size_t PartIndex(services::HeidenhainPart part) { return static_cast<std::size_t>(part); }

// A key's cell in its keypad: the standard keypad's grid, the 155
// keypad's column beside the soft keys with its mode row along the bottom,
// and the soft-key and ISO blocks' grid.
QRect CellOf(Keypad pad, int row, int column) {
    // The result is relative to the pad's own frame, not to the window. On the standard keypad row
    // 4, column 3 gives x = 4 + 3 * 34 = 106 and y = 30 + 4 * 38 = 182.
    switch (pad) {
        case Keypad::Standard: return {4 + column * 34, 30 + row * 38, 34, 38};
        case Keypad::K155:
            // Rows 0 to 6 end at 8 + 7 * 29 = 211, so the mode row at 218 clears them. Any row
            // from 7 up lands on that one mode row, where the columns are 46 wide and start from
            // the left edge.
            return row < 7 ? QRect(246 + column * 32, 8 + row * 29, 32, 29) : QRect(4 + column * 46, 218, 46, 48);
        case Keypad::Softkeys:
        case Keypad::Iso: break;
    }
    // Soft keys and ISO keys have frames of their own, so their grid starts at 0, 0; the frame's
    // offset inside the 155 keypad is added by whoever needs it.
    return {column * 34, row * 29, 34, 29};
}

// The mouse entering a control, or moving over the ISO keypad's own
// background, names the control's help topic.
class HelpContextWatch final : public QObject {
public:
    // Keeps a reference to the help number, which must therefore outlive this object. The parent
    // owns the watch, so nobody has to delete it.
    HelpContextWatch(QObject* parent, int& helpContext) : QObject(parent), helpContext_(helpContext) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The topic is looked up by object name, so renaming a watched widget changes the help it
        // gets.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            PanelMouseMove(watched->objectName().toStdString(), helpContext_);
        // The base class does not filter the event out, so the key still receives it and behaves
        // as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    int& helpContext_;
};

// The block shared by the soft keys and the ISO keys: seven cells by seven rows, 238 by 203
// pixels. Its right edge at 4 + 238 = 242 stays clear of the 155 key column, which starts at 246.
constexpr int kSoftKeyLeft = 4, kSoftKeyTop = 8, kSoftKeyWidth = 7 * 34, kSoftKeyHeight = 7 * 29;

}  // namespace

CrtFonts DefaultCrtFonts() {
    CrtFonts f;
    f.Fixedsys = FontOf("Fixedsys", 13, false);
    // The hint steers Qt to a typewriter face if the family cannot be found. The layout multiplies
    // column numbers by the width of one "A", so a proportional substitute would shift the fields
    // off their columns.
    f.Fixedsys.setStyleHint(QFont::TypeWriter);
    f.Fixedsys.setFixedPitch(true);
    f.System = FontOf("System", 15, true);
    f.Arial = FontOf("Arial", 32, false);
    f.ArialBold = f.Arial;
    f.ArialBold.setBold(true);
    f.Keys = FontOf(platform::kGeneralFace, 8, true);
    return f;
}

CrtForm::CrtForm(const CrtFormParts& parts, QWidget* owner, const CrtFonts& fonts)
    : QMainWindow(owner, Qt::Window), p_(parts), fonts_(fonts) {
    setObjectName(QStringLiteral("TCrtForm"));
    setWindowTitle(QStringLiteral("HEIDENHAIN CNC CONTROL"));
    // Everything is built here, so a constructed form already has its lines, keys and parts in
    // place.
    FormCreate();
}

// The callback captures this form, so it is unhooked before the form goes; a key press arriving
// later would otherwise call into a destroyed object.
CrtForm::~CrtForm() { p_.Keys.OnPressed = nullptr; }

// --- creation ----------------------------------------------------------------

void CrtForm::FormCreate() {
    // The form's font is the grid's, yellow, on a black window.
    gridFont_ = fonts_.Fixedsys;
    gridColour_ = Qt::yellow;
    Paint(this, Qt::black, Qt::yellow);
    // Measured before anything is built, because the client height just below and the rows placed
    // later are multiples of this character height.
    const QFontMetrics metrics(gridFont_);
    CrtScreenState& s = p_.Screen;
    s.CrtCharHeight = metrics.height();
    s.CrtCharWidth = metrics.horizontalAdvance(QLatin1Char('A'));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    Paint(client_, Qt::black, Qt::yellow);
    client_->setFont(gridFont_);
    client_->setFixedSize(kCrtClientWidth, CrtClientHeight(kHeidenPanelHeight, s.CrtCharHeight));
    setCentralWidget(client_);

    // The order matters from here on. The Build calls fill the name maps that the placing calls
    // read. PlaceStandardRows gives the lines their positions, which the field, axis letter, ISO
    // and directory layouts then take over. The lamps exist only once the keypads are built.
    BuildScreen();
    BuildPositionDisplay();
    BuildIsoParts();
    BuildKeypads();
    PlaceStandardRows();
    LayOutCrtLines();
    LayOutAxisLetters();
    PlaceIsoParts();
    PlaceDirectory();
    ApplyCrtFonts();
    ShowLamps();
    BuildMenu();
    WatchHelpContexts();

    move(x(), 0);
    adjustSize();
    // The window is locked to the size its contents ask for, since the children are placed at
    // fixed coordinates and would not follow a resize.
    setFixedSize(sizeHint());
    s.CrtFormHeight = height();
    // Hooked up last, so that Refresh cannot be reached from a key before all the widgets it
    // touches exist.
    p_.Keys.OnPressed = [this] { Refresh(); };
}

void CrtForm::WatchHelpContexts() {
    // One watch serves all the controls, as it tells them apart by the name of the widget the
    // event came from.
    auto* watch = new HelpContextWatch(this, p_.Screen.HelpContext);
    for (const auto& [name, key] : keys_) key->installEventFilter(watch);
    incJogTable_->installEventFilter(watch);
    QWidget* iso = Part(services::HeidenhainPart::ISOPanel);
    // Without tracking, Qt reports mouse moves only while a button is held, and moving from an ISO
    // key back onto the background would leave that key's topic in force.
    iso->setMouseTracking(true);
    iso->installEventFilter(watch);
}

QLabel* CrtForm::AddLine(const char* name, QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setTextFormat(Qt::PlainText);
    // Filed by name for the many lookups with [], which would quietly add a null entry for a name
    // that was not built. A line has to be created before any code places or paints it.
    lines_[name] = line;
    // SetLook also records the colours and font, which SetFore and the prompt methods read back
    // later. Fields are added to the line after this call, so they take its look only from a later
    // SetLook.
    SetLook(line, gridFont_, Qt::black, gridColour_);
    return line;
}

// The field becomes a child of the line, so its coordinates count from the line's left edge, and
// hiding or moving the line takes the field along.
QLineEdit* CrtForm::AddField(const std::string& name, QLabel* line) {
    auto* field = new QLineEdit(line);
    field->setObjectName(Qs(name));
    field->setFrame(false);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setTextMargins(0, 0, 0, 0);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    // The field only displays: clicks and moves pass through to the line beneath, and with no
    // focus policy it does not take the keyboard from the window.
    field->setAttribute(Qt::WA_TransparentForMouseEvents);
    fields_[name] = field;
    // The coordinates show a point as a comma: each pass turns the first
    // point, and writing the text back runs the handler again.
    if (HasCommaDisplay(name)) {
        // For a text with two points such as "1.2.3" the first pass leaves "1,2.3" and the second
        // "1,2,3"; the third finds no point and stops. The field is also the connection's context,
        // so the link ends with it.
        QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
            if (const auto shown = CommaOnce(text.toStdString())) field->setText(Qs(*shown));
        });
    }
    return field;
}

void CrtForm::BuildScreen() {
    for (const char* name : {"PromptLine1", "PromptLine"}) AddLine(name, client_);
    // The entry box is a direct child of the prompt line. Its position is therefore relative to
    // that line, and SetLook on the line restyles the box too.
    lcdPanel155_ = AddField("LcdPanel155", lines_["PromptLine"]);
    lcdPanel155_->hide();
    for (const char* name : kEditLines) {
        QLabel* line = AddLine(name, client_);
        // Two edit lines of five fields hold the ten cells of the entry buffer;
        // HighlightEntryField and ShowEntryBufferCleared rely on that split.
        for (int k = 0; k < 5; ++k) AddField(LineFieldName(name, k), line);
        line->hide();
    }
    for (const char* name : kLinePanels) {
        QLabel* line = AddLine(name, client_);
        for (int k = 0; k < 5; ++k) AddField(LineFieldName(name, k), line);
    }
    AddLine("CrtLine0", client_);
    for (const FieldLine& crt : CrtFieldLines()) {
        QLabel* line = AddLine(crt.Line, client_);
        for (const NamedField& field : crt.Fields) AddField(field.Name, line);
    }
    errorPanel_ = AddLine("ErrorPanel", client_);
    errorPanel_->hide();
    // The rule and the datum and centre lines are in the bold "System" face.
    for (const char* name : {"CrtLine0", "CrtLine1", "CrtLine4"})
        SetLook(lines_[name], fonts_.System, Qt::black, gridColour_);
}

void CrtForm::BuildPositionDisplay() {
    auto* form = new QWidget(client_);
    form->setObjectName(QStringLiteral("Heid155PosForm"));
    Paint(form, Qt::black, Qt::yellow);
    parts_[PartIndex(services::HeidenhainPart::Heid155PosForm)] = form;
    // Creates a label on the position display and files it in lines_, which is how SetText finds a
    // read-out that is not an edit field.
    const auto label = [&](const char* name, const QFont& font, Qt::Alignment align) {
        auto* l = new QLabel(form);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(align | Qt::AlignVCenter);
        Paint(l, Qt::black, Qt::yellow);
        lines_[name] = l;
        return l;
    };
    constexpr std::array<const char*, 3> letters = {"LabelX", "LabelY", "LabelZ"};
    constexpr std::array<const char*, 3> signs = {"LabelXSign", "LabelYSign", "LabelZsign"};
    constexpr std::array<const char*, 3> values = {"X_axes155", "Y_axes155", "Z_Axes155"};
    constexpr std::array<const char*, 3> captions = {"X", "Y", "Z"};
    const QFontMetrics bold(fonts_.ArialBold);
    const int rowHeight = bold.height();
    const int letterWidth = bold.horizontalAdvance(QLatin1Char('X')) + 6;
    const int signWidth = bold.horizontalAdvance(QLatin1Char('+')) + 6;
    // Has to match the width PlaceStandardRows gives this form, as the value columns are measured
    // back from its right edge.
    const int formWidth = kCrtClientWidth - 20;
    // "ACTL." in the top left corner, the letters right of it.
    QLabel* actual = label("Label9", fonts_.System, Qt::AlignLeft);
    actual->setText(QStringLiteral("ACTL."));
    const QFontMetrics system(fonts_.System);
    actual->setGeometry(4, 0, system.horizontalAdvance(actual->text()) + 4, system.height());
    // The three columns are chained: the letters start after the "ACTL." caption, the signs after
    // the letters, and the values take what is left. A wider caption font thus narrows the values
    // rather than overlapping them.
    const int letterLeft = actual->x() + actual->width() + 4;
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = static_cast<int>(i) * rowHeight;
        axisLetters_[i] = label(letters[i], fonts_.ArialBold, Qt::AlignHCenter);
        axisLetters_[i]->setText(QString::fromLatin1(captions[i]));
        axisLetters_[i]->setGeometry(letterLeft, top, letterWidth, rowHeight);
        // The sign stands two letter widths from the letter's left.
        signLabels_[i] = label(signs[i], fonts_.ArialBold, Qt::AlignHCenter);
        signLabels_[i]->setGeometry(letterLeft + 2 * letterWidth, top, signWidth, rowHeight);
        values155_[i] = label(values[i], fonts_.Arial, Qt::AlignRight);
        const int valueLeft = letterLeft + 2 * letterWidth + signWidth;
        // The value ends 8 pixels short of the form's right edge. Being right-aligned, it keeps
        // its last digit in place as the number of digits changes.
        values155_[i]->setGeometry(valueLeft, top, formWidth - valueLeft - 8, rowHeight);
    }
}

void CrtForm::BuildIsoParts() {
    isoEditor_ = new QWidget(client_);
    isoEditor_->setObjectName(QStringLiteral("ISOEditor"));
    Paint(isoEditor_, Qt::black, gridColour_);
    // The names count from 1 to 8 while the state's array counts from 0, so ShowIsoScreen adds
    // one. These labels are painted directly and have no entry in looks_, so SetFore has no
    // recorded look to build on.
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "ISOLine_" + std::to_string(k);
        auto* line = new QLabel(isoEditor_);
        line->setObjectName(Qs(name));
        line->setTextFormat(Qt::PlainText);
        Paint(line, Qt::black, gridColour_);
        lines_[name] = line;
    }
    isoEditor_->hide();
    isoEditPanel_ = new QWidget(client_);
    isoEditPanel_->setObjectName(QStringLiteral("ISOEditPanel"));
    Paint(isoEditPanel_, Qt::black, gridColour_);
    constexpr std::array<const char*, 4> editNames = {"ISOEditLine_A", "ISOEditLine_B", "ISOEditLine_C",
                                                      "ISOEditLine_D"};
    for (std::size_t i = 0; i < editNames.size(); ++i) {
        auto* line = new QLabel(isoEditPanel_);
        line->setObjectName(QString::fromLatin1(editNames[i]));
        line->setTextFormat(Qt::PlainText);
        Paint(line, Qt::black, gridColour_);
        lines_[editNames[i]] = line;
        isoEditLines_[i] = line;
    }
    isoEditPanel_->hide();
    // Parented to the client rather than to the edit panel, so its position has to be worked out
    // in client coordinates, and its stacking and visibility are handled separately from the
    // panel's.
    isoLcdPanel_ = new QLabel(client_);
    isoLcdPanel_->setObjectName(QStringLiteral("ISOLcdPanel"));
    lines_["ISOLcdPanel"] = isoLcdPanel_;
    // A child of the entry field, so it moves with it and can appear only while the entry field
    // itself is shown.
    isoLcdChar_ = new QLabel(QStringLiteral("0"), isoLcdPanel_);
    isoLcdChar_->setObjectName(QStringLiteral("ISOLcdChar"));
    lines_["ISOLcdChar"] = isoLcdChar_;
    isoLcdChar_->hide();
    isoLcdPanel_->hide();
}

void CrtForm::BuildKeypads() {
    auto* standard = new QFrame(client_);
    standard->setObjectName(QStringLiteral("HeidenPanel"));
    standard->setFrameShape(QFrame::Panel);
    standard->setFrameShadow(QFrame::Raised);
    Paint(standard, QColor(0x8c, 0x90, 0x94), Qt::black);
    auto* k155 = new QFrame(client_);
    k155->setObjectName(QStringLiteral("Heiden155"));
    k155->setFrameShape(QFrame::Panel);
    k155->setFrameShadow(QFrame::Raised);
    Paint(k155, QColor(0x5c, 0x64, 0x6c), Qt::black);
    auto* soft = new QFrame(k155);
    soft->setObjectName(QStringLiteral("StkeyPanel"));
    Paint(soft, QColor(0x48, 0x50, 0x58), Qt::black);
    auto* iso = new QFrame(k155);
    iso->setObjectName(QStringLiteral("ISOPanel"));
    Paint(iso, QColor(0x40, 0x48, 0x70), Qt::black);
    // Registered before the check box is placed further down, since PlaceIncJogTable finds its
    // keypad through parts_.
    parts_[PartIndex(services::HeidenhainPart::HeidenPanel)] = standard;
    parts_[PartIndex(services::HeidenhainPart::Heiden155)] = k155;
    parts_[PartIndex(services::HeidenhainPart::StkeyPanel)] = soft;
    parts_[PartIndex(services::HeidenhainPart::ISOPanel)] = iso;

    // Both keypads along the window's bottom; the dialect shows one.
    const int clientHeight = client_->height();
    standard->setGeometry(0, clientHeight - kHeidenPanelHeight, kCrtClientWidth, kHeidenPanelHeight);
    k155->setGeometry(0, clientHeight - kHeiden155Height, kCrtClientWidth, kHeiden155Height);
    soft->setGeometry(kSoftKeyLeft, kSoftKeyTop, kSoftKeyWidth, kSoftKeyHeight);
    // The ISO keys take exactly the soft keys' rectangle; which of the two frames is seen depends
    // on visibility alone.
    iso->setGeometry(kSoftKeyLeft, kSoftKeyTop, kSoftKeyWidth, kSoftKeyHeight);
    k155->hide();
    iso->hide();

    // The standard keypad's entry field and the 145's position read-outs.
    lcdPanel_ = new QLineEdit(standard);
    lcdPanel_->setObjectName(QStringLiteral("LcdPanel"));
    lcdPanel_->setReadOnly(true);
    lcdPanel_->setFocusPolicy(Qt::NoFocus);
    lcdPanel_->setFont(gridFont_);
    Paint(lcdPanel_, QColor(0x10, 0x20, 0x10), QColor(0x60, 0xff, 0x60));
    lcdPanel_->setGeometry(4, 4, 110, 22);
    // Each read-out is 82 wide with a gap of 4, so they start at 118, 204 and 290. The entry field
    // before them ends at 4 + 110 = 114.
    int left = 118;
    for (const char* name : {"x_axes", "y_axes", "z_axes"}) {
        auto* value = new QLabel(standard);
        value->setObjectName(QString::fromLatin1(name));
        value->setFont(gridFont_);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Paint(value, QColor(0x10, 0x20, 0x10), QColor(0x60, 0xff, 0x60));
        value->setGeometry(left, 4, 82, 22);
        lines_[name] = value;
        left += 86;
    }
    incJogTable_ = new QCheckBox(QStringLiteral("Inc Jog Table"), standard);
    incJogTable_->setObjectName(QStringLiteral("IncJogtable"));
    incJogTable_->setFont(fonts_.Keys);
    PlaceIncJogTable();

    for (const KeyCap& cap : KeyCaps()) {
        QWidget* pad = standard;
        if (cap.Pad == Keypad::K155) pad = k155;
        if (cap.Pad == Keypad::Softkeys) pad = soft;
        if (cap.Pad == Keypad::Iso) pad = iso;
        const QRect cell = CellOf(cap.Pad, cap.Row, cap.Column);
        auto* key = new QToolButton(pad);
        key->setObjectName(QString::fromLatin1(cap.Name));
        key->setText(QString::fromUtf8(cap.Caption));
        key->setFont(fonts_.Keys);
        key->setFocusPolicy(Qt::NoFocus);
        // The key leaves the top 8 pixels of its cell free for a lamp and one pixel at the other
        // sides. In a standard cell of 34 by 38 it comes to 32 by 29.
        key->setGeometry(cell.left() + 1, cell.top() + 8, cell.width() - 2, cell.height() - 9);
        Paint(key, QColor(0xd8, 0xd8, 0xd0), Qt::black);
        keys_[cap.Name] = key;
        // Copied out of the table entry so that the click handler holds plain values of its own
        // and no reference to the loop variable.
        const PanelKey sends = cap.Sends;
        const char digit = cap.DigitChar;
        QObject::connect(key, &QToolButton::clicked, this, [this, sends, digit] { p_.Keys.Press(sends, digit); });
        // Keys without a lamp leave no widget behind, so a lamp that belongs to no key keeps a
        // null slot in lamps_.
        if (!cap.Led) continue;
        // A lamp is lit while it is enabled.
        auto* lamp = new QFrame(pad);
        lamp->setObjectName(QString::fromLatin1(LampName(*cap.Led)));
        // Centred above the key: in a 34 wide cell it starts at 17 - 6 = 11 and is 12 wide. It
        // covers pixels 2 to 6 from the top, just clear of the key, which starts at 8.
        lamp->setGeometry(cell.left() + cell.width() / 2 - 6, cell.top() + 2, 12, 5);
        // The style sheet ties the colour to the enabled state, so ShowLamps switches a lamp by
        // enabling or disabling it and never repaints it.
        lamp->setStyleSheet(QStringLiteral("QFrame { background: #ff3020; } QFrame:disabled { background: #3a2420; }"));
        lamps_[static_cast<std::size_t>(*cap.Led)] = lamp;
    }
    const QAbstractButton* linear = keys_["ButtonL155"];
    const QAbstractButton* circle = keys_["Cr"];
    // The original places are remembered because PlaceLinearMoveKey moves the keys about and must
    // be able to put them back. Both names have to be in the key table, or these pointers would be
    // null.
    linearKeyPlace_ = linear->pos();
    circleKeyPlace_ = circle->pos();
}

// --- geometry -------------------------------------------------------------------

void CrtForm::PlaceStandardRows() {
    const int h = p_.Screen.CrtCharHeight;
    const int unit = ColumnUnit(kCrtClientWidth);
    // Rows are given in character heights and start one column unit in. With a height of 16, row 3
    // begins at y = 48.
    for (const ElementRow& row : StandardRows()) lines_[row.Name]->setGeometry(unit, row.Row * h, 30 * unit, h);
    errorPanel_->setGeometry(unit, 0, 29 * unit, h);
    lcdPanel155_->setGeometry(20 * unit, 0, 8 * unit, h);
    for (const FieldLine& crt : CrtFieldLines())
        for (const NamedField& field : crt.Fields)
            fields_[field.Name]->setGeometry(field.Place.Left * unit, 0, field.Place.Width * unit, h);
    // The later field of an overlapping pair lies on top.
    for (const FieldLine& crt : CrtFieldLines())
        for (const NamedField& field : crt.Fields) fields_[field.Name]->raise();
    // The position display covers rows 4 to 11 and is raised above the lines there. The error
    // panel is raised after it so that a message is not hidden behind it.
    QWidget* form = parts_[PartIndex(services::HeidenhainPart::Heid155PosForm)];
    form->setGeometry(10, 4 * h, kCrtClientWidth - 20, 8 * h);
    form->raise();
    errorPanel_->raise();
}

void CrtForm::LayOutCrtLines() {
    CrtScreenState& s = p_.Screen;
    // These fields are laid out in widths of one character, not in the column units of the
    // standard rows, so that text columns and field edges agree.
    s.CrtCharWidth = QFontMetrics(gridFont_).horizontalAdvance(QLatin1Char('A'));
    const auto place = [&](const char* name) {
        const auto& places = LineFieldPlaces(name);
        // Taken from the line as already placed, so PlaceStandardRows must have run first. The
        // field is as tall as its line.
        const int h = lines_[name]->height();
        for (int k = 0; k < 5; ++k) {
            const FieldPlace& f = places[static_cast<std::size_t>(k)];
            fields_[LineFieldName(name, k)]->setGeometry(f.Left * s.CrtCharWidth, 0, f.Width * s.CrtCharWidth, h);
        }
    };
    for (const char* name : kLinePanels) place(name);
    for (const char* name : kEditLines) place(name);
}

void CrtForm::LayOutAxisLetters() {
    const int h = p_.Screen.CrtCharHeight;
    constexpr std::array<const char*, 3> names = {"Panelx", "Panely", "PanelZ"};
    constexpr std::array<const char*, 3> captions = {"X", "Y", "Z"};
    // The order X, Y, Z is shared with axisLetters_ and with the axis index HighlightSelectedAxis
    // uses. The X letter takes its place from DatumZedit, and X and Y share CrtLine2.
    const std::array<QLineEdit*, 3> values = {fields_["DatumZedit"], fields_["YposEDit"], fields_["ZposEdit"]};
    const std::array<QLabel*, 3> rows = {lines_["CrtLine2"], lines_["CrtLine2"], lines_["Crtline3"]};
    for (std::size_t i = 0; i < 3; ++i) {
        // The labels are made on the first call only; calling again just moves them to where the
        // fields now stand.
        if (axisPanels_[i] == nullptr) {
            axisPanels_[i] = new QLabel(QString::fromLatin1(captions[i]), client_);
            axisPanels_[i]->setObjectName(QString::fromLatin1(names[i]));
            axisPanels_[i]->setAlignment(Qt::AlignCenter);
            axisPanels_[i]->setFont(gridFont_);
            lines_[names[i]] = axisPanels_[i];
            Paint(axisPanels_[i], Qt::black, HighlightColour());
            axisPanels_[i]->hide();
        }
        // The value's place inside its line, taken as a place in the
        // window: the letter stands one column unit before the value.
        axisPanels_[i]->setGeometry(values[i]->x(), rows[i]->y(), p_.Screen.CrtCharWidth + 3, h);
        axisPanels_[i]->raise();
    }
}

void CrtForm::PlaceIsoParts() {
    const int h = p_.Screen.CrtCharHeight;
    const QLabel* prompt = lines_["PromptLine"];
    // Eight rows from row 2. The edit panel below takes four rows from row 3, so it lies over part
    // of the editor instead of beside it.
    isoEditor_->setGeometry(prompt->x(), 2 * h, prompt->width(), 8 * h);
    for (int k = 1; k <= 8; ++k) lines_["ISOLine_" + std::to_string(k)]->setGeometry(0, (k - 1) * h, kCrtClientWidth, h);
    isoEditPanel_->setGeometry(isoEditor_->x(), 3 * h, isoEditor_->width(), 4 * h);
    for (std::size_t i = 0; i < isoEditLines_.size(); ++i)
        isoEditLines_[i]->setGeometry(0, static_cast<int>(i) * h, isoEditPanel_->width(), h);
    // The screen's fixed-pitch font: the entry field lies over a word by
    // counting columns of CrtCharWidth.
    for (int k = 1; k <= 8; ++k) lines_["ISOLine_" + std::to_string(k)]->setFont(gridFont_);
    for (QLabel* line : isoEditLines_) line->setFont(gridFont_);
    const int w = p_.Screen.CrtCharWidth;
    isoLcdPanel_->setFont(gridFont_);
    isoLcdPanel_->resize(12 * w, h);
    isoLcdChar_->setFont(gridFont_);
    isoLcdChar_->setAlignment(Qt::AlignCenter);
    isoLcdChar_->setGeometry(w, 0, w, h);
    Paint(isoLcdPanel_, HighlightColour(), Qt::black);
    Paint(isoLcdChar_, HighlightColour(), Qt::black);
    // The entry field and the edit line have different parents, so the panel's and the line's
    // positions are added to get a place in the client.
    isoLcdPanel_->move(isoEditPanel_->pos() + isoEditLines_[0]->pos());
    isoLcdPanel_->raise();
    if (QWidget* iso = parts_[PartIndex(services::HeidenhainPart::ISOPanel)]) iso->move(4, 8);
}

void CrtForm::LayOutIsoScreen() {
    // Places the widgets first, because the panel's row and height stored below are read back from
    // them: y = 3 * h gives top row 3, and a height of 4 * h gives 4 rows.
    PlaceIsoParts();
    ProgramGridState& grid = p_.Grid.State();
    grid.Iso.IsoWordIndex = 1;
    p_.Panel.DialogueStep = 1;
    shared::ClearIsoEditLines(p_.Panel);
    grid.IsoScreen.EditPanelTop = isoEditPanel_->y() / p_.Screen.CrtCharHeight;
    grid.IsoScreen.EditPanelRows = isoEditPanel_->height() / p_.Screen.CrtCharHeight;
    // The line counts from 0 but the column from 1, so this is the first character of the first
    // edit line.
    grid.IsoScreen.EntryLine = 0;
    grid.IsoScreen.EntryColumn = 1;
    Refresh();
}

void CrtForm::ShowIsoScreen() {
    // Puts the ISO state on the screen: rows and columns are turned into pixels here and nowhere
    // else, so other methods change only the state and call Refresh.
    const IsoScreenState& iso = p_.Grid.State().IsoScreen;
    const int h = p_.Screen.CrtCharHeight;
    const int w = p_.Screen.CrtCharWidth;
    for (std::size_t k = 0; k < iso.Lines.size(); ++k) {
        QLabel* line = lines_["ISOLine_" + std::to_string(k + 1)];
        Paint(line, Qt::black, iso.Lines[k].Highlighted ? HighlightColour() : TextColour());
        line->setText(Qs(iso.Lines[k].Text));
    }
    for (std::size_t i = 0; i < isoEditLines_.size(); ++i) {
        Paint(isoEditLines_[i], Qt::black, HighlightColour());
        isoEditLines_[i]->setText(Qs(p_.Panel.IsoEditLines[i]));
    }
    // Set before the entry field is placed, since that position is derived from the panel's. A
    // negative row count gives a panel of no height.
    isoEditPanel_->setGeometry(isoEditPanel_->x(), iso.EditPanelTop * h, isoEditPanel_->width(),
                               std::max(iso.EditPanelRows, 0) * h);
    isoEditPanel_->setVisible(iso.EditPanelVisible);
    // The entry field over the cursor word: column c of an edit line lies
    // c - 1 characters from the line's left edge.
    const QLabel* editLine = isoEditLines_[static_cast<std::size_t>(std::clamp(iso.EntryLine, 0, kIsoEditLines - 1))];
    const QPoint lineAt = isoEditPanel_->pos() + editLine->pos();
    // With 8 pixel characters, column 5 starts 8 * (5 - 1) = 32 pixels into the line. Column 0 is
    // treated as 1, and an entry width of 0 still gives a field one character wide.
    isoLcdPanel_->setGeometry(lineAt.x() + w * (std::max(iso.EntryColumn, 1) - 1), lineAt.y(),
                              std::max(iso.EntryWidth, 1) * w, h);
    isoLcdPanel_->setText(Qs(iso.EntryText));
    isoLcdChar_->setGeometry(w * std::max(iso.PendingZeroColumn, 0), 0, w, h);
    isoLcdChar_->setVisible(iso.PendingZeroVisible);
    isoLcdPanel_->setVisible(p_.Panel.IsoLcdPanelVisible);
    if (iso.EditPanelVisible) isoEditPanel_->raise();
    // The stacking is rebuilt on each call: edit panel, then entry field, then the error panel, so
    // a message covers both.
    isoLcdPanel_->raise();
    if (p_.Panel.ErrorPanelVisible) errorPanel_->raise();
}

void CrtForm::PlaceDirectory() {
    // The list and the bar are created on the first call; later calls only fit them to the lines
    // again.
    if (directory_ == nullptr) {
        directory_ = new QListWidget(client_);
        directory_->setObjectName(QStringLiteral("Heid155ListBox"));
        directory_->setFont(gridFont_);
        directory_->setFrameShape(QFrame::NoFrame);
        directory_->setSelectionMode(QAbstractItemView::NoSelection);
        directory_->setUniformItemSizes(true);
        directory_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        directory_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Paint(directory_, Qt::black, Qt::yellow);
        directory_->hide();
        highlightBar_ = new QLabel(client_);
        highlightBar_->setObjectName(QStringLiteral("HighLightBar"));
        highlightBar_->hide();
    }
    const QLabel* prompt = lines_["PromptLine1"];
    const QLabel* first = lines_["Line1a"];
    directory_->setGeometry(prompt->x(), first->y(), first->width(), 8 * p_.Screen.CrtCharHeight);
    // The bar keeps its own y here and takes only its column and size; ShowProgramDirectory sets
    // the row.
    highlightBar_->setGeometry(prompt->x(), highlightBar_->y(), prompt->width() / 2, prompt->height());
}

// --- looks --------------------------------------------------------------------------

bool CrtForm::Is145() const { return p_.Around.Dialect() == shared::ControlType::Heidenhain145; }
// Both colours are read from the screen state at each call, so a change shows the next time
// something is painted with them.
QColor CrtForm::TextColour() const { return ColourOf(p_.Screen.CrtTextColour); }
QColor CrtForm::HighlightColour() const { return ColourOf(p_.Screen.CrtHighlightColour); }

// The one place where a line's look changes, and looks_ records it so that later calls can keep a
// part of it. The fields on the line take the font in any case, but the colours only if they have
// none of their own.
void CrtForm::SetLook(QLabel* line, const QFont& font, const QColor& back, const QColor& fore) {
    looks_[line] = {back, fore, font};
    line->setFont(font);
    Paint(line, back, fore);
    for (QLineEdit* field : line->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        field->setFont(font);
        if (!ownColour_[field]) Paint(field, back, fore);
    }
}

void CrtForm::SetFore(QLabel* line, const QColor& fore) {
    // Copied first, because SetLook overwrites the very entry these values come from.
    const Look look = looks_[line];
    SetLook(line, look.Font, look.Back, fore);
}

void CrtForm::PaintField(QLineEdit* field, const QColor& back, const QColor& fore) {
    // The mark shields the field from its line's colours until HighlightEntryField on the 145 or
    // ShowEntryBufferCleared takes it off again.
    ownColour_[field] = true;
    Paint(field, back, fore);
}

void CrtForm::ApplyCrtFonts(services::PanelColour text, services::PanelColour highlight) {
    p_.Screen.CrtTextColour = text;
    p_.Screen.CrtHighlightColour = highlight;
    ApplyCrtFonts();
}

void CrtForm::ApplyCrtFonts() {
    gridColour_ = TextColour();
    const auto takeGridFont = [this](const char* name) {
        QLabel* line = lines_[name];
        // The line's background is kept, so only the font and the text colour change. Lines meant
        // to stand out get the highlight colour afterwards, through SetFore.
        SetLook(line, gridFont_, looks_[line].Back, gridColour_);
    };
    takeGridFont("PromptLine");
    takeGridFont("PromptLine1");
    SetFore(lines_["PromptLine1"], HighlightColour());
    takeGridFont("Line1a");
    takeGridFont("Line1b");
    for (const char* name : {"Line2a", "Line2b"}) {
        takeGridFont(name);
        SetFore(lines_[name], HighlightColour());
    }
    SetFore(lines_["StatusLine"], TextColour());
    for (const char* name : {"Line3a", "Line3b", "Line4a", "Line4b", "EditLinea", "EditLineb"}) takeGridFont(name);
}

// --- prompts and the entry field ---------------------------------------------------------

void CrtForm::ShowPrompt(const std::string& text) {
    QLabel* line = lines_["PromptLine"];
    // Inverse video: the bar takes the highlight colour and the text goes black. The entry box is
    // moved afterwards, since its place depends on the new text and the line's font.
    SetLook(line, looks_[line].Font, HighlightColour(), Qt::black);
    line->setText(Qs(text));
    PlaceLcdPanel155();
}

void CrtForm::PlaceLcdPanel155() {
    // The entry box on the prompt line stands after the prompt's text (a
    // character's room between), never over it: "DELETE PGM ? ENT=YES  NO
    // ENT=NO" runs past the box's usual place.
    QLabel* line = lines_["PromptLine"];
    const int unit = ColumnUnit(kCrtClientWidth);
    const QFontMetrics metrics(line->font());
    const int afterText = metrics.horizontalAdvance(line->text()) + metrics.horizontalAdvance(QLatin1Char(' '));
    const int left = std::max(20 * unit, afterText);
    // With a unit of 12 on a 360 pixel line the usual place is 240. Text ending at 250 moves the
    // box to 250 at its full 96 pixels; text ending at 300 leaves it only 60. However long the
    // prompt, the box keeps at least one unit of width.
    lcdPanel155_->setGeometry(left, 0, std::max(unit, std::min(8 * unit, line->width() - left)), line->height());
}

void CrtForm::NumberLinesBelowEntry(int first) {
    int number = first;
    for (const char* name : {"Line3a", "Line4a"}) {
        // Field 0 of a line holds the block number. With first = 12, Line3a shows " 12" and Line4a
        // " 13"; the count goes on even where a line is empty.
        QLineEdit* numberField = fields_[LineFieldName(name, 0)];
        // A line that shows no row keeps its empty number.
        if (!numberField->text().isEmpty()) numberField->setText(Qs(" " + std::to_string(number)));
        ++number;
    }
}

// Given in the window's coordinates, not the client's, so it can be used for placing things
// against the window itself.
int CrtForm::ErrorLineBottom() const { return errorPanel_->mapTo(this, QPoint(0, errorPanel_->height())).y(); }

void CrtForm::ShowRowsAroundEntry(int row) {
    const interpreter::HeidenhainGrid& rows = p_.Grid.State().Rows;
    // Rows row - 2 and row - 1 above, then row + 1 and row + 2 below: the
    // empty row itself is left out.
    interpreter::HeidenhainDisplay display = interpreter::HeidenhainRowsAround(rows, row - 1);
    const interpreter::HeidenhainDisplay below = interpreter::HeidenhainRowsAround(rows, row);
    // The second display is centred on the empty row itself, so its last two lines are the rows
    // after it. For row 5 the screen shows rows 3 and 4 above, then 6 and 7.
    display.Lines[2] = below.Lines[2];
    display.Lines[3] = below.Lines[3];
    ShowHeidenhainDisplay(display);
}

void CrtForm::ShowPrompt1(const std::string& text) {
    QLabel* line = lines_["PromptLine1"];
    SetLook(line, looks_[line].Font, Qt::black, HighlightColour());
    // The prompt remembered is what the line shows.
    line->setText(Qs(text));
    // Stored in the panel state before Refresh, which writes the state's prompt back to this line
    // and would otherwise bring back the old text.
    shared::ShowPrompt1(p_.Panel, line->text().toStdString());
    Refresh();
}

void CrtForm::ShowCrtError(const std::string& text) {
    // Only state is set; Refresh shows and raises the panel. The message stays up for as long as
    // ErrorPanelVisible is set.
    p_.Grid.State().CrtErrorText = text;
    p_.Panel.CrtErrorShown = true;
    p_.Panel.ErrorPanelVisible = true;
    Refresh();
}

void CrtForm::ClearPrompt() {
    QLabel* line = lines_["PromptLine"];
    SetLook(line, looks_[line].Font, Qt::black, looks_[line].Fore);
    line->clear();
}

// Marks the cell being entered and copies the whole entry buffer into the edit lines. A column
// that matches no field leaves nothing marked on the 155 style of screen, but the texts are still
// written.
void CrtForm::HighlightEntryField(int column) {
    const std::array<QLabel*, 2> editLines = {lines_["EditLinea"], lines_["EditLineb"]};
    const std::optional<EntryField> marked = EntryFieldOfColumn(column);
    const auto field = [&](int line, int k) { return fields_[LineFieldName(kEditLines[static_cast<std::size_t>(line)], k)]; };
    if (Is145()) {
        // The whole block one bar in inverse video.
        for (int line = 0; line < 2; ++line) {
            // The fields' own colours are given up first; otherwise SetLook would skip them and
            // leave gaps in the bar.
            for (int k = 0; k < 5; ++k) ownColour_[field(line, k)] = false;
            SetLook(editLines[static_cast<std::size_t>(line)], looks_[editLines[0]].Font, TextColour(), Qt::black);
        }
    } else {
        // All ten fields go back to highlight on black before one is inverted, so the mark from
        // the previous column does not stay behind.
        for (int line = 0; line < 2; ++line)
            for (int k = 0; k < 5; ++k) PaintField(field(line, k), Qt::black, HighlightColour());
        if (marked) PaintField(field(marked->Line, marked->Field), HighlightColour(), Qt::black);
    }
    const HeidenhainGridRow& buffer = p_.Grid.State().Buffer;
    for (int cell = 0; cell < 10; ++cell) field(cell / 5, cell % 5)->setText(Qs(buffer[static_cast<std::size_t>(cell)]));
}

void CrtForm::ShowEntryBufferCleared() {
    // Shows the buffer as it stands and does not empty it, so the caller clears it first. Any mark
    // left by HighlightEntryField goes.
    const HeidenhainGridRow& buffer = p_.Grid.State().Buffer;
    for (std::size_t line = 0; line < kEditLines.size(); ++line) {
        QLabel* edit = lines_[kEditLines[line]];
        for (int k = 0; k < 5; ++k) {
            QLineEdit* field = fields_[LineFieldName(kEditLines[line], k)];
            ownColour_[field] = false;
            field->setText(Qs(buffer[line * 5 + static_cast<std::size_t>(k)]));
        }
        // Called after the loop has dropped the fields' own colours, so that the line's colours
        // reach all five.
        SetLook(edit, looks_[edit].Font, Qt::black, HighlightColour());
    }
}

std::string CrtForm::EntryText() const { return p_.Panel.LcdPanel; }
void CrtForm::SetEntryText(const std::string& text) {
    // The text goes through the panel state rather than into the widget, so the state and the
    // lamps follow it; Refresh then copies the result to the screen.
    LcdPanelChange(p_.Panel, p_.Lamps, text);
    Refresh();
}

// --- line panels --------------------------------------------------------------------------

void CrtForm::ShowCrtLinePanels() {
    for (const char* name : kLinePanels) lines_[name]->show();
    // The edit lines' visibility lives in the panel state because Refresh applies it each time,
    // whereas the line panels are shown and hidden directly.
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = false;
    Refresh();
}

void CrtForm::SwitchCrtToEditLines() {
    for (const char* name : kLinePanels) lines_[name]->hide();
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = true;
    Refresh();
}

void CrtForm::ShowCrtLinePanels145() {
    // On the 145 the line panels and the edit lines appear and disappear together, unlike the pair
    // of methods above, which swap one for the other. Other dialects are left untouched.
    if (!Is145()) return;
    for (const char* name : kLinePanels) lines_[name]->show();
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = true;
    Refresh();
}

void CrtForm::HideCrtLinePanels145() {
    if (!Is145()) return;
    for (const char* name : kLinePanels) lines_[name]->hide();
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = false;
    Refresh();
}

void CrtForm::ClearCrtLinePanels() {
    shared::ClearCrtLinePanels(p_.Panel);
    Refresh();
}

// Takes away the list and its bar only. The program lines, position display and ISO editor that
// ShowProgramDirectory hid stay hidden until they are shown again separately.
void CrtForm::HideProgramDirectory() {
    directory_->hide();
    highlightBar_->hide();
}

void CrtForm::ShowProgramDirectory(const std::array<std::string, 16>& entries, int selected) {
    // The directory stands where the program lines were.
    SetLinePanelsVisible(false);
    // The position display and the ISO editor share rows with the directory, so they make way for
    // it too.
    Part(services::HeidenhainPart::Heid155PosForm)->hide();
    isoEditor_->hide();
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = false;
    // Done before the layout below, which divides the list's height into rows and uses its width.
    PlaceDirectory();
    // Eight rows of two columns in the screen's fixed-pitch font: the left
    // column's entry padded past half the prompt line's width (where the
    // bar of the right column begins), then the right column's.
    const QLabel* prompt = lines_["PromptLine1"];
    const int charWidth = std::max(1, p_.Screen.CrtCharWidth);
    // Rounded up to whole characters: a 360 pixel prompt line with 8 pixel characters gives (180 +
    // 7) / 8 = 23, so the right column starts at pixel 184, inside the bar's right half. The
    // minimum of 2 leaves room for one character and a blank.
    const std::size_t half = static_cast<std::size_t>(std::max(2, (prompt->width() / 2 + charWidth - 1) / charWidth));
    const int rowHeight = directory_->height() / 8;
    directory_->clear();
    for (std::size_t row = 0; row < 8; ++row) {
        // Cut to one character less than the column, so at least one blank parts a long name from
        // the right column.
        std::string left = entries[row].substr(0, half - 1);
        left.resize(half, ' ');
        // The sixteen entries run down the left column and then down the right: row 3 shows
        // entries 3 and 11.
        auto* item = new QListWidgetItem(Qs(left + entries[row + 8]), directory_);
        // Fixed row heights keep the list's rows in step with the bar, which is placed by counting
        // rows.
        item->setSizeHint(QSize(directory_->width(), rowHeight));
    }
    // Laid out now rather than at the next turn of the event loop, so the
    // page is right for whatever draws the window next.
    directory_->doItemsLayout();
    // Expects a selection from 0 to 15. Entry 11 gives row 3 in the right column.
    const int row = selected % 8;
    const bool right = selected >= 8;
    // The bar covers the entry: its row of the list's eight, in the
    // left half of the prompt line's width or the right one.
    highlightBar_->setGeometry(prompt->x() + (right ? prompt->width() / 2 : 0),
                               directory_->y() + row * rowHeight, prompt->width() / 2,
                               highlightBar_->height());
    highlightBar_->setText(Qs(entries[static_cast<std::size_t>(std::clamp(selected, 0, 15))]));
    directory_->show();
    highlightBar_->show();
    highlightBar_->raise();
    Refresh();
}

// Takes rows of characters, not pixels, and leaves the panel hidden at its new place;
// ShowIsoScreen does the conversion.
void CrtForm::PlaceIsoEditPanel(int top, int rows) {
    IsoScreenState& iso = p_.Grid.State().IsoScreen;
    iso.EditPanelTop = top;
    iso.EditPanelRows = rows;
    iso.EditPanelVisible = false;
    Refresh();
}

void CrtForm::HideIsoEditPanel() {
    p_.Grid.State().IsoScreen.EditPanelVisible = false;
    Refresh();
}

bool CrtForm::IncJogTableChecked() const { return incJogTable_->isChecked(); }

void CrtForm::ShowHeidenhainDisplay(const interpreter::HeidenhainDisplay& display) {
    const int cw = p_.Screen.CrtCharWidth;
    for (std::size_t pair = 0; pair < display.Lines.size(); ++pair) {
        const interpreter::HeidenhainDisplayLine& line = display.Lines[pair];
        for (int k = 0; k < 5; ++k) {
            // Each display line fills two neighbouring entries of kLinePanels, so their order has
            // to stay a, b, a, b. The texts go straight into the fields, past the panel state.
            fields_[LineFieldName(kLinePanels[2 * pair], k)]->setText(Qs(line.A[static_cast<std::size_t>(k)]));
            fields_[LineFieldName(kLinePanels[2 * pair + 1], k)]->setText(Qs(line.B[static_cast<std::size_t>(k)]));
        }
        // A cycle's name split after 12 characters ("POCKET MILLI", "NG")
        // is shown whole: its field reaches over the next one.
        const char* name = kLinePanels[2 * pair];
        const std::optional<std::string> whole = SplitCycleName(line.A);
        const auto& places = LineFieldPlaces(name);
        QLineEdit* nameField = fields_[LineFieldName(name, 2)];
        QLineEdit* restField = fields_[LineFieldName(name, 3)];
        // For example, places of 12 and 6 characters give one field of 18 for a split name. The
        // geometry is set for each line on each call, so a field widened for one block returns to
        // its own width with the next.
        const int width = places[2].Width + (whole ? places[3].Width : 0);
        nameField->setGeometry(places[2].Left * cw, 0, width * cw, nameField->height());
        if (whole) {
            nameField->setText(Qs(*whole));
            restField->clear();
        }
        // Hidden while the name is whole, because it would otherwise lie over the widened field.
        restField->setVisible(!whole);
    }
    // The run sets the compensation lamps as it reads the blocks.
    ShowLamps();
}

// Brings the widgets into line with the state and can be called at any time after building. A
// widget text that is also kept in the state must be changed there, or the next call here undoes
// it.
void CrtForm::Refresh() {
    const shared::HeidenhainPanelState& s = p_.Panel;
    lines_["PromptLine1"]->setText(Qs(s.Prompt1));
    errorPanel_->setText(Qs(p_.Grid.State().CrtErrorText));
    if (s.ErrorPanelVisible) {
        SetLook(errorPanel_, gridFont_, HighlightColour(), Qt::black);
        errorPanel_->show();
        errorPanel_->raise();
    } else {
        errorPanel_->hide();
    }
    for (std::size_t i = 0; i < kLinePanels.size(); ++i) lines_[kLinePanels[i]]->setText(Qs(s.CrtLinePanels[i]));
    lines_["EditLinea"]->setText(Qs(s.EditLinea));
    lines_["EditLineb"]->setText(Qs(s.EditLineb));
    lines_["EditLinea"]->setVisible(s.EditLineaVisible);
    lines_["EditLineb"]->setVisible(s.EditLinebVisible);
    // The block being entered stands over the line pair it shares rows
    // with; the error panel stays on top of everything.
    for (const char* name : kEditLines)
        if (lines_[name]->isVisibleTo(client_)) lines_[name]->raise();
    // Raised a second time because the edit lines have just been brought to the front.
    if (s.ErrorPanelVisible) errorPanel_->raise();
    // The last M code, as the G and M code window hands it on.
    if (QLineEdit* mcode = Field("McodeEdit")) mcode->setText(Qs(s.McodeEdit));
    lcdPanel_->setText(Qs(s.LcdPanel));
    lcdPanel155_->setText(Qs(s.LcdPanel155));
    lcdPanel155_->setVisible(s.LcdPanel155Visible);
    ShowIsoScreen();
    ShowLamps();
}

// --- lamps ----------------------------------------------------------------------------------

void CrtForm::ShowLamps() {
    for (std::size_t i = 0; i < kLampCount; ++i) {
        QFrame* lamp = lamps_[i];
        // Lamps without a key have no widget.
        if (lamp == nullptr) continue;
        const Lamp which = static_cast<Lamp>(i);
        lamp->setEnabled(p_.Lamps.Lit(which));
        // The 155 lamps are shown or hidden as a group, apart from being lit. The others are not
        // touched, so they keep their visibility.
        if (IsLamp155(which)) lamp->setVisible(p_.Lamps.Leds155Shown());
    }
}

void CrtForm::ClearModeLeds() {
    p_.Lamps.ClearModeLeds();
    ShowLamps();
}

void CrtForm::ClearAxisLeds() {
    p_.Lamps.ClearAxisLeds();
    ShowLamps();
}

void CrtForm::ShowLeds155() {
    p_.Lamps.ShowLeds155(true);
    ShowLamps();
}

void CrtForm::HideLeds155() {
    p_.Lamps.ShowLeds155(false);
    ShowLamps();
}

void CrtForm::HighlightSelectedAxis() {
    // All three axes go back to normal first, on both the position display and the screen lines,
    // so at most one stays inverted. With no axis selected the method ends there.
    for (std::size_t i = 0; i < 3; ++i) {
        Paint(axisLetters_[i], Qt::black, HighlightColour());
        Paint(axisPanels_[i], Qt::black, HighlightColour());
    }
    const std::optional<int> axis = p_.Lamps.SelectedAxis();
    if (!axis) return;
    const auto i = static_cast<std::size_t>(*axis);
    Paint(axisLetters_[i], HighlightColour(), Qt::black);
    Paint(axisPanels_[i], HighlightColour(), Qt::black);
}

// --- the window as the menu drives it ---------------------------------------------------------

QWidget* CrtForm::Part(services::HeidenhainPart part) const { return parts_[PartIndex(part)]; }

void CrtForm::SetPartVisible(services::HeidenhainPart part, bool visible) {
    Part(part)->setVisible(visible);
    // The check box follows the keypad on show, so its place is worked out again after each change
    // of visibility.
    PlaceIncJogTable();
}

// The "Inc Jog Table" box stands on the keypad on show: in the free row of
// the 145 keypad, or on the 155 keypad in the free bottom row of its soft
// keys (and of the ISO keys), since the 155, 355 and ISO hand-wheel entry
// reads it.
void CrtForm::PlaceIncJogTable() {
    QWidget* standard = Part(services::HeidenhainPart::HeidenPanel);
    // Tests isHidden rather than isVisible: before the window is first shown its children are not
    // visible, yet only the ones put away are hidden.
    QWidget* pad = standard->isHidden() ? Part(services::HeidenhainPart::Heiden155) : standard;
    if (incJogTable_->parentWidget() != pad) {
        incJogTable_->setParent(pad);
        // Qt hides a widget when it gets a new parent, so it has to be shown again.
        incJogTable_->show();
    }
    // The box becomes a child of the whole 155 keypad, not of the soft-key frame, so the frame's
    // offset is added: 0, 174 becomes 4, 182.
    const QRect cell = pad == standard ? CellOf(Keypad::Standard, 4, 3)
                                       : CellOf(Keypad::Softkeys, 6, 0).translated(kSoftKeyLeft, kSoftKeyTop);
    // On the standard keypad the box starts at 110, 190, and on the 155 at 8, 184; both are 4 * 34
    // - 8 = 128 wide.
    incJogTable_->setGeometry(cell.left() + 4, cell.top() + (pad == standard ? 8 : 2), 4 * cell.width() - 8, 24);
    // On the 155 keypad the soft-key and ISO frames are siblings covering the same spot and would
    // otherwise lie over the box.
    incJogTable_->raise();
}

// Tells whether the part has been put away, not whether it can be seen, so it also holds while the
// window is closed or its parent is hidden.
bool CrtForm::PartVisible(services::HeidenhainPart part) const { return !Part(part)->isHidden(); }

void CrtForm::SetCaption(const std::string& caption) { setWindowTitle(Qs(caption)); }

void CrtForm::PlaceLinearMoveKey(bool atCircleCentreKey) {
    QAbstractButton* linear = keys_["ButtonL155"];
    QAbstractButton* circle = keys_["Cr"];
    // Starts from the remembered place, so repeated calls in either direction give the same
    // layout. The circle key is hidden while the linear key stands on its spot, which keeps clicks
    // from being ambiguous.
    circle->move(circleKeyPlace_);
    if (atCircleCentreKey) {
        linear->move(circleKeyPlace_);
        circle->hide();
    } else {
        linear->move(linearKeyPlace_);
        circle->show();
    }
}

// Includes the window's borders, which matches SetWindowLeft: move also places the outer frame.
int CrtForm::FrameWidth() const { return frameGeometry().width(); }

void CrtForm::SetWindowLeft(int left) { move(left, y()); }

void CrtForm::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed only when a help handler is set; otherwise it goes on to the base class like
    // the other keys.
    if (event->key() == Qt::Key_F1 && OnHelp) {
        OnHelp();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// --- controls by name ---------------------------------------------------------------------

QLabel* CrtForm::Line(const std::string& name) const {
    // An unknown name gives null, and unlike [] the lookup adds nothing to the map. Field and Key
    // work the same way.
    const auto it = lines_.find(name);
    return it == lines_.end() ? nullptr : it->second;
}

QLineEdit* CrtForm::Field(const std::string& name) const {
    const auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second;
}

QAbstractButton* CrtForm::Key(const std::string& name) const {
    const auto it = keys_.find(name);
    return it == keys_.end() ? nullptr : it->second;
}

// Null for a lamp that no key on the keypads carries.
QFrame* CrtForm::LampControl(Lamp lamp) const { return lamps_[static_cast<std::size_t>(lamp)]; }

// --- read-outs --------------------------------------------------------------------------------

std::string CrtForm::Text(motion::ReadoutField field) const {
    const std::string name = motion::ReadoutFieldName(field);
    // A read-out may be an edit field or a label. Fields are tried first, here and in SetText, so
    // both reach the same control; a name found in neither reads as empty text and is ignored when
    // written.
    if (const QLineEdit* edit = Field(name)) return edit->text().toStdString();
    if (const QLabel* label = Line(name)) return label->text().toStdString();
    return {};
}

void CrtForm::SetText(motion::ReadoutField field, const std::string& text) {
    const std::string name = motion::ReadoutFieldName(field);
    if (QLineEdit* edit = Field(name))
        edit->setText(Qs(text));
    else if (QLabel* label = Line(name))
        label->setText(Qs(text));
}

bool CrtForm::FieldShown(motion::ReadoutField field) const {
    using F = motion::ReadoutField;
    // These three stand on the 155 position display, so they count as shown only while that part
    // is. The remaining read-outs are reported as shown without a check of their widgets.
    if (field == F::X_axes155 || field == F::Y_axes155 || field == F::Z_Axes155)
        return PartVisible(services::HeidenhainPart::Heid155PosForm);
    return true;
}

}  // namespace trunovo::heidenhain
