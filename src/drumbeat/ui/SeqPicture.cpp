/*
 * Paints its picture at its top left and nothing else; with no picture it paints nothing, and the
 * parent shows through around it.
 */
#include "drumbeat/ui/SeqPicture.h"

#include <QPainter>

SeqPicture::SeqPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void SeqPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void SeqPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter g(this);
    g.drawImage(0, 0, m_picture);
}
