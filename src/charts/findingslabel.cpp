#include "charts/findingslabel.h"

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
