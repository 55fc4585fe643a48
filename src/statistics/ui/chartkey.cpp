#include "statistics/ui/chartkey.h"

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>

#include <algorithm>

namespace numora {

namespace {
constexpr int Spacing = 6;   // between a mark and its name
constexpr int EntryGap = 18; // between one entry and the next on a line
constexpr int Margin = 4;
} // namespace

ChartKey::ChartKey(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartKey"));
    // The key continues the chart's ground below it.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChartKey::SetChart(QChart* chart) {
    entries_.clear();
    if (chart && chart->legend()->alignment() == Qt::AlignBottom) {
        for (QLegendMarker* marker : chart->legend()->markers()) {
            if (!marker->isVisible() || marker->label().isEmpty())
                continue;
            Entry entry{marker->label(), Mark::Box, marker->brush(), marker->pen()};
            if (qobject_cast<QScatterSeries*>(marker->series()))
                entry.Shape = Mark::Dot;
            else if (qobject_cast<QLineSeries*>(marker->series()))
                entry.Shape = Mark::Line;
            entries_ << entry;
        }
        chart->legend()->setVisible(false);
    }
    setVisible(!entries_.isEmpty());
    setAccessibleName(QStringLiteral("Key: ") + Names().join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QStringList ChartKey::Names() const {
    QStringList names;
    for (const Entry& entry : entries_)
        names << entry.Name;
    return names;
}

int ChartKey::MarkWidth() const {
    return fontMetrics().height() * 2;
}

int ChartKey::EntryWidth(const Entry& entry) const {
    return MarkWidth() + Spacing + fontMetrics().horizontalAdvance(entry.Name);
}

QList<QRect> ChartKey::Places(int width) const {
    QList<QRect> places;
    const int line = fontMetrics().height() + 4;
    // Each line is centred, as the chart's own legend is.
    QList<int> lineStarts;
    int x = 0, y = Margin;
    const int usable = std::max(1, width - 2 * Margin);
    for (const Entry& entry : entries_) {
        const int w = std::min(EntryWidth(entry), usable);
        if (x > 0 && x + w > usable) {
            x = 0;
            y += line;
        }
        if (x == 0)
            lineStarts << static_cast<int>(places.size());
        places << QRect(x, y, w, line);
        x += w + EntryGap;
    }
    lineStarts << static_cast<int>(places.size());
    for (qsizetype l = 0; l + 1 < lineStarts.size(); ++l) {
        const int first = lineStarts[l], end = lineStarts[l + 1];
        const int used = places[end - 1].right() + 1;
        const int shift = Margin + std::max(0, (usable - used) / 2);
        for (int i = first; i < end; ++i)
            places[i].translate(shift, 0);
    }
    return places;
}

int ChartKey::heightForWidth(int width) const {
    if (entries_.isEmpty())
        return 0;
    const QList<QRect> places = Places(width);
    return places.last().bottom() + 1 + Margin;
}

QSize ChartKey::sizeHint() const {
    int width = 2 * Margin;
    for (const Entry& entry : entries_)
        width += EntryWidth(entry) + EntryGap;
    return {width, heightForWidth(width)};
}

QSize ChartKey::minimumSizeHint() const {
    // Narrow enough to wrap to one entry a line: the names, not the key, set the chart's width.
    int widest = 0;
    for (const Entry& entry : entries_)
        widest = std::max(widest, EntryWidth(entry));
    return {std::min(widest + 2 * Margin, 120), heightForWidth(widest + 2 * Margin)};
}

void ChartKey::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void ChartKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> places = Places(width());
    const int markWidth = MarkWidth();
    const int size = fontMetrics().height() * 2 / 3;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const QRect place = places[i];
        const QRect mark(place.left(), place.top(), markWidth, place.height());
        const QPoint centre = mark.center();
        painter.save();
        switch (entry.Shape) {
        case Mark::Line: {
            QPen pen = entry.Pen;
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(mark.left() + 1, centre.y(), mark.right() - 1, centre.y());
            break;
        }
        case Mark::Dot:
            painter.setPen(entry.Pen);
            painter.setBrush(entry.Brush);
            painter.drawEllipse(QPointF(centre), size / 2.0, size / 2.0);
            break;
        case Mark::Box:
            painter.setPen(entry.Pen.style() == Qt::NoPen ? QPen(entry.Brush.color()) : entry.Pen);
            painter.setBrush(entry.Brush);
            painter.drawRect(QRectF(centre.x() - size / 2.0, centre.y() - size / 2.0, size, size));
            break;
        }
        painter.restore();
        painter.setPen(palette().color(QPalette::Text));
        const QRect text(mark.right() + 1 + Spacing, place.top(), place.width() - markWidth - Spacing,
                         place.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(entry.Name, Qt::ElideRight, text.width()));
    }
}

} // namespace numora
