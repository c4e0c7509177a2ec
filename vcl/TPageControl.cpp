#include "TPageControl.h"

#include "FocusFrame.h"
#include "TApplication.h"
#include "TTabSheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace vcl {
namespace {

// The page area inside the control's frame, below the tab row when there is one.
constexpr int kFrame = 4;
constexpr int kTabRowHeight = 23;
constexpr int kTabsTop = kTabRowHeight + kFrame;
constexpr int kNoTabsTop = 6;

// The captions carry their own spaces, so a tab is as wide as its caption and a small margin.
class TabRow : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        const QString caption = QString(tabText(index)).remove(QLatin1Char('&'));
        size.setWidth(fontMetrics().horizontalAdvance(caption) + 8);
        return size;
    }
};

} // namespace

TPageControl::TPageControl(QWidget* parent)
    : QWidget(parent), TControl(this, true), m_tabs(new TabRow(this))
{
    setTabStop(true);
    setFocusPolicy(Qt::NoFocus);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_tabs);
    // The style marks the focused tab by a faint tint only.
    ShowFocusFrame(m_tabs, [tabs = m_tabs] { return tabs->tabRect(tabs->currentIndex()); });
    connect(m_tabs, &QTabBar::currentChanged, this, &TPageControl::userSelectedTab);
}

void TPageControl::addPage(QWidget* page)
{
    auto* sheet = qobject_cast<TTabSheet*>(page);
    if (sheet == nullptr || m_pages.contains(sheet)) {
        return;
    }
    if (sheet->parentWidget() != this) {
        sheet->setParent(this);
    }
    m_pages.append(sheet);
    if (m_active < 0) {
        m_active = 0;
    }
    sheet->setVisible(m_pages.size() - 1 == m_active);
    rebuildTabs();
}

TTabSheet* TPageControl::Pages(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

int TPageControl::IndexOf(const TTabSheet* page) const
{
    return static_cast<int>(m_pages.indexOf(const_cast<TTabSheet*>(page)));
}

TTabSheet* TPageControl::ActivePage() const
{
    return Pages(m_active);
}

void TPageControl::setActivePage(TTabSheet* page)
{
    setActivePageIndex(IndexOf(page));
}

void TPageControl::setActivePageIndex(int index)
{
    if (index < 0 || index >= m_pages.size()) {
        return;
    }
    showPage(index);
    const int tab = tabOfPage(index);
    if (tab >= 0 && m_tabs->currentIndex() != tab) {
        m_updatingTabs = true;
        m_tabs->setCurrentIndex(tab);
        m_updatingTabs = false;
    }
}

void TPageControl::showPage(int index)
{
    if (index == m_active) {
        return;
    }
    TTabSheet* old = ActivePage();
    TTabSheet* page = m_pages[index];
    // The focus leaves a page that is hidden: to the new page's first control, else the tabs.
    QWidget* focus = QApplication::focusWidget();
    const bool focusOnOldPage = old != nullptr && focus != nullptr && old->isAncestorOf(focus);
    m_active = index;
    page->show();
    page->raise();
    if (focusOnOldPage) {
        if (TControl* first = TControl::FirstTabStop(page)) {
            first->Widget()->setFocus(Qt::OtherFocusReason);
        } else if (m_tabs->isVisible()) {
            m_tabs->setFocus(Qt::OtherFocusReason);
        } else {
            window()->setFocus(Qt::OtherFocusReason);
        }
    }
    if (old != nullptr) {
        old->hide();
    }
}

void TPageControl::userSelectedTab(int tab)
{
    if (m_updatingTabs || tab < 0 || tab >= m_tabPages.size()) {
        return;
    }
    showPage(m_tabPages[tab]);
    Guard([this] { Q_EMIT Change(); });
}

int TPageControl::tabOfPage(int page) const
{
    return static_cast<int>(m_tabPages.indexOf(page));
}

bool TPageControl::anyTabVisible() const
{
    return std::any_of(m_pages.begin(), m_pages.end(),
                       [](const TTabSheet* p) { return p->TabVisible(); });
}

void TPageControl::rebuildTabs()
{
    m_updatingTabs = true;
    while (m_tabs->count() > 0) {
        m_tabs->removeTab(0);
    }
    m_tabPages.clear();
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i]->TabVisible()) {
            const int tab = m_tabs->addTab(m_pages[i]->Caption());
            // Read without the padding that sets the tab's width.
            m_tabs->setAccessibleTabName(
                tab, QString(m_pages[i]->Caption()).remove(QLatin1Char('&')).simplified());
            m_tabPages.append(i);
        }
    }
    const int tab = tabOfPage(m_active);
    if (tab >= 0) {
        m_tabs->setCurrentIndex(tab);
    }
    m_updatingTabs = false;
    m_tabs->setVisible(!m_tabPages.isEmpty());
    layoutPages();
}

void TPageControl::layoutPages()
{
    m_tabs->setGeometry(2, 2, width() - 4, kTabRowHeight);
    const QRect client = ClientRect();
    for (TTabSheet* page : m_pages) {
        page->setGeometry(client);
    }
    update();
}

void TPageControl::PageChanged(TTabSheet*)
{
    rebuildTabs();
}

bool TPageControl::CanTabFocus() const
{
    return TControl::CanTabFocus() && m_tabs->isVisible();
}

QRect TPageControl::ClientRect() const
{
    const int top = anyTabVisible() ? kTabsTop : kNoTabsTop;
    return QRect(kFrame, top, width() - 2 * kFrame, height() - top - kFrame);
}

void TPageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = anyTabVisible() ? kTabRowHeight + 1 : 0;
    option.rect = QRect(0, top, width(), height() - top);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabs->isVisible() ? m_tabs->sizeHint() : QSize();
    option.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab reach here from the focused control inside the page
    // control, and switch pages as a tab click does. A control without tabs leaves them to
    // the page control around it.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tab || !(event->modifiers() & Qt::ControlModifier) || !m_tabs->isVisible() ||
        m_tabs->count() < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    const int count = m_tabs->count();
    for (int step = 1; step < count; ++step) {
        const int next = ((m_tabs->currentIndex() + (back ? -step : step)) % count + count) % count;
        if (m_tabs->isTabEnabled(next)) {
            m_tabs->setCurrentIndex(next);
            break;
        }
    }
    event->accept();
}

void TPageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

} // namespace vcl
