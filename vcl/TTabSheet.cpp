#include "TTabSheet.h"

#include "TPageControl.h"

#include <QPainter>

namespace vcl {

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent), TControl(this, true)
{
    setParentColor(true);
    setFocusPolicy(Qt::NoFocus);
}

TPageControl* TTabSheet::PageControl() const
{
    return qobject_cast<TPageControl*>(parentWidget());
}

void TTabSheet::setCaption(const QString& caption)
{
    m_caption = caption;
    if (TPageControl* control = PageControl()) {
        control->PageChanged(this);
    }
}

void TTabSheet::setTabVisible(bool visible)
{
    m_tabVisible = visible;
    if (TPageControl* control = PageControl()) {
        control->PageChanged(this);
    }
}

int TTabSheet::PageIndex() const
{
    const TPageControl* control = PageControl();
    return control ? control->IndexOf(this) : -1;
}

void TTabSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color(), palette()));
}

void TTabSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Realign();
}

void TTabSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Realign();
}

} // namespace vcl
