/*
 * Shows the graphics page as live widgets that are built once and filled anew whenever the window
 * is shown. Build makes the menu, the panels and their contents; FormShow then asks the sources
 * for fonts, texts and sizes, has LayOutPrintPage work out layout_, and moves the panels to it.
 * The two Compose methods read layout_, so they run only after it is set. Printing is handed on:
 * the menu's handlers pass the page widget or the listing to a callback, and nothing is printed
 * while that callback is unset.
 */
#include "lessons/ui/print_form.h"

#include <cmath>

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::lessons {

namespace {

QRect PageRect(const PageBox& b) { return QRect(b.Left, b.Top, b.Width, b.Height); }

QFrame* MakePagePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QPlainTextEdit* MakePageMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    // Each line takes exactly the font's height, as the panels are sized.
    memo->document()->setDocumentMargin(0);
    // The memo is part of the page that is printed, and a scroll bar would take room from its
    // text.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

QString JoinPageLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << platform::ToQt(line);
    return out.join(QLatin1Char('\n'));
}

}  // namespace

// The sources are kept by reference and asked again at each showing, so they must outlive the
// form.
TPrintForm::TPrintForm(PrintPageSources& sources, QWidget* parent)
    : QWidget(parent, Qt::Window), sources_(sources) {
    setObjectName(QStringLiteral("TPrintForm"));
    setWindowTitle(QStringLiteral("PRINT FORM"));
    Build();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp(kPrintFormHelpContext);
    });
}

TPrintForm::~TPrintForm() = default;

void TPrintForm::Build() {
    menuBar_ = new QMenuBar(this);
    // The bar has to stay inside the window: FormShow takes its height from the screen's and
    // places the page below it.
    menuBar_->setNativeMenuBar(false);
    const std::pair<const char*, const char*> items[] = {
        {"PrintGraphics1", "&Print Graphics"}, {"PrintCncProgram1", "Print &Cnc Program"}, {"Quit1", "&Quit"}};
    for (const auto& [name, caption] : items) {
        QAction* item = menuBar_->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
    }
    // The actions are children of the menu bar, which the window's recursive search reaches. The
    // names must match the table above, or there is nothing to connect.
    connect(findChild<QAction*>(QStringLiteral("PrintGraphics1")), &QAction::triggered, this,
            [this] { PrintGraphics1Click(); });
    connect(findChild<QAction*>(QStringLiteral("PrintCncProgram1")), &QAction::triggered, this,
            [this] { PrintCncProgram1Click(); });
    connect(findChild<QAction*>(QStringLiteral("Quit1")), &QAction::triggered, this, [this] { Quit1Click(); });

    // The page: white, the picture first so that the panels above it stay
    // in front where it is moved up under them.
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("Page"));
    body_->setAutoFillBackground(true);
    QPalette white = body_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    body_->setPalette(white);
    QFrame* main = MakePagePanel(body_, "MainImagePanel");
    image1_ = new QLabel(main);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    title_ = new QLabel(MakePagePanel(body_, "TitlePanel"));
    title_->setObjectName(QStringLiteral("TitleText"));
    title_->setAlignment(Qt::AlignCenter);
    QFrame* details = MakePagePanel(body_, "JobDetailsPanel");
    memo_ = MakePageMemo(details, "Memo1");
    name_ = new QLineEdit(details);
    name_->setObjectName(QStringLiteral("NameEDit"));
    toolList_ = MakePageMemo(MakePagePanel(body_, "ToolListPanel"), "Toollist");
    toolImage_ = new QLabel(MakePagePanel(body_, "ToolingPanel"));
    toolImage_->setObjectName(QStringLiteral("ToolImage"));
}

// Gives null for a name that Build did not set. The callers here use the result unchecked, so
// their names and Build's must change together.
QWidget* TPrintForm::Panel(const char* name) const { return body_->findChild<QWidget*>(QString::fromLatin1(name)); }

void TPrintForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// Order matters: the fonts are settled first because the layout is measured from them, then the
// panels are placed, and the pictures are drawn last to the sizes the layout gave.
void TPrintForm::FormShow() {
    title_->setText(platform::ToQt("TRUNOVO " + sources_.Message(kMsgPrintTitle)));
    QFont font = sources_.EditorFont();
    // The page keeps the editor's typeface but takes 8 points, whatever size the editor uses. The
    // title gets its own bold font, so it does not follow the one set on the window.
    font.setPointSize(8);
    setFont(font);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSize(12);
    title_->setFont(bold);
    const QFontMetrics letters(font);
    const std::vector<std::string> tools = sources_.ToolLibrary();

    PrintPageMetrics m;
    m.LetterWidth = letters.horizontalAdvance(QLatin1Char('A'));
    m.LetterHeight = letters.height();
    // Rounded up so that a fractional line height does not cut the last rows: 12.3 counts as 13.
    m.LineHeight = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    m.ScreenHeight = sources_.ScreenHeight();
    // What the menu bar leaves of the screen: 1080 with a bar of 22 gives 1058.
    m.ClientHeight = m.ScreenHeight - menuBar_->sizeHint().height();
    m.TitleHeight = QFontMetrics(bold).height() + 8;
    m.ToolCount = static_cast<int>(tools.size());
    m.ToolLibraryListHeight = sources_.ToolLibraryListHeight();
    layout_ = LayOutPrintPage(m);
    move(0, 0);
    resize(layout_.Width, layout_.Height);
    menuBar_->setGeometry(0, 0, layout_.Width, menuBar_->sizeHint().height());
    // Uses the height the menu bar was given on the line before, so the two calls cannot be
    // swapped.
    body_->setGeometry(0, menuBar_->height(), layout_.Width, m.ClientHeight);

    const std::pair<const char*, const PageBox*> panels[] = {{"TitlePanel", &layout_.Title},
                                                             {"JobDetailsPanel", &layout_.JobDetails},
                                                             {"ToolListPanel", &layout_.ToolList},
                                                             {"ToolingPanel", &layout_.Tooling},
                                                             {"MainImagePanel", &layout_.MainImage}};
    for (const auto& [name, box] : panels) {
        QWidget* panel = Panel(name);
        panel->setGeometry(PageRect(*box));
        // Each panel's content fills it, measured from the panel's own corner. The name field is
        // left out because it lies over the memo in the same panel.
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != name_) child->setGeometry(0, 0, box->Width, box->Height);
    }
    Panel("ToolingPanel")->show();
    // The place is relative to JobDetailsPanel, the field's parent. Raising it keeps it above the
    // memo, which covers the whole panel.
    name_->setGeometry(PageRect(layout_.NameEdit));
    name_->raise();

    memo_->setPlainText(JoinPageLines(JobDetailLines(sources_.Details())));
    toolList_->setPlainText(JoinPageLines(ToolListLines(tools)));
    const QColor background = sources_.BackgroundColour();
    ComposeToolPictures(background);
    ComposeMainPicture(background);
}

// Draws the tools into one picture the size of the tooling panel. ToolPicturePlaces has to give a
// place for each tool, as both lists are read with the same index.
void TPrintForm::ComposeToolPictures(const QColor& background) {
    // An image with no width or height is null and cannot be painted on, so each side is at least
    // 1.
    QImage picture(std::max(1, layout_.Tooling.Width), std::max(1, layout_.Tooling.Height), QImage::Format_RGB32);
    picture.fill(background);
    const std::vector<QImage> tools = sources_.ToolPictures();
    const QSize panel = sources_.ToolPicturePanel();
    const std::vector<PageBox> places = ToolPicturePlaces(static_cast<int>(tools.size()), panel.width(), panel.height());
    QPainter painter(&picture);
    // A tool without a picture leaves its place in the background colour, and the later tools keep
    // theirs.
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (!tools[i].isNull()) painter.drawImage(PageRect(places[i]), tools[i]);
    // The painter must let go of the image before it is turned into a pixmap.
    painter.end();
    toolImage_->setPixmap(QPixmap::fromImage(picture));
}

// The panel may end up at another place and size than layout_.MainImage, since PlaceMainPicture
// decides from the picture's sources. layout_ itself is not changed, so Layout() still gives the
// planned box.
void TPrintForm::ComposeMainPicture(const QColor& background) {
    QWidget* panel = Panel("MainImagePanel");
    panel->hide();
    const MainPicturePlacement place = PlaceMainPicture(sources_.MainPicture(), layout_.MainImage, layout_.Width);
    QImage picture(std::max(1, place.Panel.Width), std::max(1, place.Panel.Height), QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    const QImage plan = sources_.PlanPicture();
    if (!plan.isNull()) painter.drawImage(PageRect(place.Plan), plan);
    const QImage side = sources_.SidePicture();
    // A side width of 0 means that the placement has no room set for a side picture, so none is
    // drawn.
    if (place.Side.Width > 0 && !side.isNull()) painter.drawImage(PageRect(place.Side), side);
    painter.end();
    panel->setGeometry(PageRect(place.Panel));
    image1_->setGeometry(0, 0, place.Panel.Width, place.Panel.Height);
    image1_->setPixmap(QPixmap::fromImage(picture));
    panel->lower();
    panel->show();
}

// Without a printer the program's printing offers a PDF file instead.
void TPrintForm::PrintGraphics1Click() {
    if (OnPrintPage) OnPrintPage(*body_);
}

// The listing goes out in the editor's font at its full size, not in the 8 points of the graphics
// page.
void TPrintForm::PrintCncProgram1Click() {
    const std::vector<std::string> program = sources_.ProgramLines();
    // The listing is put together here, not in the second editor, which
    // may hold the post-processor's output.
    if (OnPrintListing) OnPrintListing(ListingLines(program), sources_.EditorFont(), sources_.JobTitle());
}

}  // namespace trunovo::lessons
