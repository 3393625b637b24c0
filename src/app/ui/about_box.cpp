/*
 * Builds the program information window and shows it in the middle of the primary screen. The
 * constructor creates every widget once and places it in a grid; showing the box later just sizes,
 * moves and raises it. The product name and version live in their widgets, which the accessors
 * write and read directly.
 */
#include "app/ui/about_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

namespace {

constexpr const char* kCaption = "Program Info";
constexpr const char* kProductName = "TRUNOVO ";
constexpr const char* kVersion = "6.30";
constexpr const char* kRights =
    "Trunovo CNC machining simulator\n"
    "Copyright (c) the Trunovo project\n"
    "For teaching and training in CNC machining.";
constexpr const char* kCredit =
    "Written by the Trunovo developers for the students and teachers who use it.";

// The object name lets a caller find the label with findChild, and the parent deletes it.
// fromLatin1 turns each byte into one character, so captions must stay within Latin-1.
QLabel* FieldLabel(const char* name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPlainTextEdit* Memo(const char* name, const char* text, QWidget* parent) {
    auto* memo = new QPlainTextEdit(QString::fromLatin1(text), parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // Caps the height in pixels; longer text scrolls inside the memo instead of stretching the
    // fixed-size box.
    memo->setMaximumHeight(70);
    return memo;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // The box isn't modal, so without this hint a click on the main window could cover it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // A null icon would give an empty pixmap, so the style's computer icon stands in when the
    // application has set none.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_ComputerIcon)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));

    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("NameLabel"));
    QFont bold = nameLabel_->font();
    bold.setBold(true);
    nameLabel_->setFont(bold);
    nameLabel_->setStyleSheet(QStringLiteral("color: red;"));
    // Must follow the creation of nameLabel_, which the setter dereferences.
    SetProductName(kProductName);

    versionEdit_ = new QLineEdit(QString::fromLatin1(kVersion), this);
    versionEdit_->setObjectName(QStringLiteral("VersionEdit"));
    versionEdit_->setReadOnly(true);
    rights_ = Memo("Memo1", kRights, this);
    credit_ = Memo("Memo2", kCredit, this);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 and 1, beside the name and version; the OK button below spans all
    // three columns.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(FieldLabel("ProductName", "Product Name", this), 0, 1);
    layout->addWidget(nameLabel_, 0, 2);
    layout->addWidget(FieldLabel("Version", "Version", this), 1, 1);
    layout->addWidget(versionEdit_, 1, 2);
    layout->addWidget(FieldLabel("Copyright", "Copyright", this), 2, 1);
    layout->addWidget(rights_, 2, 2);
    layout->addWidget(FieldLabel("Comments", "Comments", this), 3, 1);
    layout->addWidget(credit_, 3, 2);
    layout->addWidget(okButton_, 4, 0, 1, 3, Qt::AlignHCenter);
    // A dialog border: the box keeps the size of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::SetProductName(const std::string& name) { nameLabel_->setText(platform::ToQt(name)); }

std::string AboutBox::VersionText() const { return platform::FromQt(versionEdit_->text()); }

void AboutBox::ShowCentred() {
    // The size must be settled first, because the move uses rect(). A 400 x 300 box on a 1920 x
    // 1040 area at the origin goes to (959, 519) - (199, 149) = (760, 370).
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
}

}  // namespace trunovo::app
