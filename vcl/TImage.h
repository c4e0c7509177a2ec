#pragma once
// A picture drawn at its own size from the control's top-left corner and cut off at the
// control's edges, never stretched.

#include "TControl.h"

#include <QWidget>

namespace vcl {

class TImage : public QWidget, public TControl
{
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    QString Picture() const { return m_picture; }
    // The picture, by resource path (an SVG).
    void setPicture(const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
};

} // namespace vcl
