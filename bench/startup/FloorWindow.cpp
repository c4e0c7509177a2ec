// The floor of the start-up benchmark: a plain Qt Widgets window of the main window's size
// holding as many ordinary widgets as it, page by page, with nothing of the program's own:
// no component layer, pictures, font substitutions or locale reading.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

// What one page of the main window holds.
struct PageContents
{
    int panels = 0;
    int labels = 0;
    int edits = 0;
    int buttons = 0;
    int shapes = 0;
    int images = 0;
    int memos = 0;
    int richTexts = 0;
};

const QString kParagraph = QStringLiteral(
    "A few lines of plain explanatory text, as long as a memo of the window holds, so that "
    "the text layout of the floor does the same kind of work. It wraps over several lines "
    "in a narrow box and scrolls when it is longer than the box is high.");

// Places the widgets of a page in rows, as a designed page would.
void fill(QWidget* page, const PageContents& contents)
{
    int y = 4;
    const auto place = [&](QWidget* w, int height) {
        w->setGeometry(8 + (y / 300) * 150, y % 300, 140, height);
        y += height + 2;
    };
    for (int i = 0; i < contents.panels; ++i) {
        auto* panel = new QFrame(page);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        place(panel, 12);
    }
    for (int i = 0; i < contents.images; ++i) {
        place(new QLabel(page), 40);
    }
    for (int i = 0; i < contents.labels; ++i) {
        place(new QLabel(QStringLiteral("Label %1 text").arg(i), page), 16);
    }
    for (int i = 0; i < contents.edits; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("0"), page);
        edit->setAlignment(Qt::AlignRight);
        place(edit, 20);
    }
    for (int i = 0; i < contents.buttons; ++i) {
        place(new QPushButton(QStringLiteral("&Button %1").arg(i), page), 24);
    }
    for (int i = 0; i < contents.shapes; ++i) {
        auto* shape = new QFrame(page);
        shape->setFrameShape(QFrame::Box);
        place(shape, 12);
    }
    for (int i = 0; i < contents.memos; ++i) {
        auto* memo = new QPlainTextEdit(kParagraph + QLatin1Char('\n') + kParagraph, page);
        memo->setReadOnly(true);
        place(memo, 90);
    }
    for (int i = 0; i < contents.richTexts; ++i) {
        auto* rich = new QTextBrowser(page);
        rich->setPlainText(kParagraph);
        place(rich, 90);
    }
}

QTabWidget* tabs(QWidget* parent, int pages, const PageContents& each)
{
    auto* control = new QTabWidget(parent);
    for (int i = 0; i < pages; ++i) {
        auto* page = new QWidget;
        fill(page, each);
        control->addTab(page, QStringLiteral("Page &%1").arg(i + 1));
    }
    return control;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(600, 393);

    auto* banner = new QFrame(&window);
    banner->setGeometry(0, 0, 600, 41);
    for (int i = 0; i < 3; ++i) {
        new QLabel(QStringLiteral("Banner"), banner);
    }

    // The three top pages, with the counts of the main window's pages.
    auto* top = new QTabWidget(&window);
    top->setGeometry(0, 41, 600, 352);

    auto* leasing = new QWidget;
    fill(leasing, {.panels = 3, .labels = 21, .buttons = 4, .shapes = 3});
    auto* wizard = new QStackedWidget(leasing);
    wizard->setGeometry(160, 0, 420, 300);
    const PageContents wizardPages[] = {
        {.panels = 2, .labels = 1, .images = 1, .memos = 1},
        {.panels = 2, .labels = 6, .edits = 1},
        {.panels = 2, .labels = 6, .edits = 1},
        {.panels = 2, .labels = 7, .edits = 3},
        {.panels = 2, .labels = 4, .edits = 1},
        {.panels = 2, .labels = 5, .edits = 2, .memos = 1},
        {.panels = 2, .labels = 7, .edits = 2},
        {.panels = 2, .labels = 2, .memos = 1},
        {.panels = 2, .labels = 2, .memos = 1},
    };
    for (const PageContents& contents : wizardPages) {
        auto* page = new QWidget;
        fill(page, contents);
        wizard->addWidget(page);
    }
    top->addTab(leasing, QStringLiteral("&Leasing"));

    auto* buying = new QWidget;
    fill(buying, {.panels = 3, .images = 1, .memos = 1});
    QTabWidget* calculators =
        tabs(buying, 2, {.panels = 2, .labels = 7, .edits = 6, .buttons = 2, .shapes = 1});
    calculators->setGeometry(290, 0, 300, 320);
    top->addTab(buying, QStringLiteral("B&uying"));

    auto* about = new QWidget;
    fill(about, {.panels = 3, .labels = 16, .images = 1, .richTexts = 1});
    top->addTab(about, QStringLiteral("Ab&out"));

    window.show();
    return QApplication::exec();
}
