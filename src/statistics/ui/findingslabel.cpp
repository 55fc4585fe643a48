#include "statistics/ui/findingslabel.h"

#include <QEvent>

namespace numora {

void FindingsLabel::SetFindings(const QString& text) {
    heights_.clear();
    setText(text);
}

int FindingsLabel::heightForWidth(int width) const {
    const auto known = heights_.constFind(width);
    if (known != heights_.cend())
        return *known;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

QSize FindingsLabel::sizeHint() const {
    // The width a wrapped label prefers, about eighty characters of its font.
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().averageCharWidth() * 80 + margins.left() + margins.right() + 2 * margin();
    return {width, heightForWidth(width)};
}

QSize FindingsLabel::minimumSizeHint() const {
    // Any width will do, the height follows it; at least a line of text.
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 20 + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

void FindingsLabel::changeEvent(QEvent* event) {
    // What the text needs depends on its font and style as much as on the text itself.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        heights_.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace numora
