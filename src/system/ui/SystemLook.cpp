/*
 * Builds one label from a layout row: text, alignment, a system font of the row's size and weight,
 * text colour and place, all set before it is returned under the given parent.
 */
#include "system/ui/SystemLook.h"

#include "app/ui/UiFont.h"
#include "editor/ui/CapLabel.h"

namespace SystemLook {

CapLabel* label(QWidget* parent, const LMainLayout::Control& c)
{
    auto* l = new CapLabel(parent);
    l->setText(QString::fromLatin1(c.text));
    switch (c.align) {
    case LMainLayout::Align::Center: l->setAlignment(Qt::AlignCenter); break;
    case LMainLayout::Align::Right: l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case LMainLayout::Align::Left: l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    }
    l->setFont(UiFont::system(c.size, c.bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(c.colour));
    l->setPalette(p);
    l->setGeometry(c.left, c.top, c.width, c.height);
    // A negative index gives the bare name; otherwise, for example, name "ParL" with index 3
    // becomes "ParL(3)".
    l->setObjectName(c.index < 0 ? QString::fromLatin1(c.name)
                                 : QStringLiteral("%1(%2)").arg(QString::fromLatin1(c.name)).arg(c.index));
    return l;
}

} // namespace SystemLook
