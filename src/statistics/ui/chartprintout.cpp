#include "statistics/ui/chartprintout.h"

#include "statistics/ui/chartbuilder.h"
#include "statistics/ui/chartkey.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace numora {

namespace {

QFont PrintFont(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool IsNumber(const QVariant& key) {
    switch (key.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Lays the pages out from the top of `area` down, starting a new page when a block does not fit.
class PageWriter {
public:
    PageWriter(QPainter& painter, const QRectF& area, const std::function<bool()>& newPage)
        : painter_(painter), area_(area), newPage_(newPage), y_(area.top()) {}

    QPainter& Painter() { return painter_; }
    const QRectF& Area() const { return area_; }
    double Y() const { return y_; }
    void Down(double by) { y_ += by; }
    bool Fresh() const { return y_ == area_.top(); }

    bool Next() {
        if (!newPage_())
            return false;
        y_ = area_.top();
        return true;
    }

    // Makes room for `height`, on a new page if this one is too full; false when none could start.
    bool Room(double height) {
        if (y_ + height <= area_.bottom() || Fresh())
            return true;
        return Next();
    }

    // A paragraph wrapped to the page's width.
    bool Text(const QString& text, const QFont& font) {
        const QFontMetricsF metrics(font, painter_.device());
        const QRectF box = metrics.boundingRect(QRectF(area_.left(), 0, area_.width(), 1e6),
                                                Qt::TextWordWrap | Qt::AlignLeft, text);
        if (!Room(box.height()))
            return false;
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(area_.left(), y_, area_.width(), box.height()),
                          Qt::TextWordWrap | Qt::AlignLeft, text);
        y_ += box.height();
        return true;
    }

private:
    QPainter& painter_;
    QRectF area_;
    const std::function<bool()>& newPage_;
    double y_;
};

// The table in columns as wide as their widest cell, numbers to the right, a line under the headings
// and every other row shaded; its headings start every page it continues on.
bool PaintTable(PageWriter& page, const ChartTable& table) {
    if (table.Headers.isEmpty())
        return true;
    QPaintDevice* device = page.Painter().device();
    double points = 9;
    QList<double> widths;
    double gap = 0;
    // A table wider than the page takes a smaller font, down to a readable least.
    for (;; points -= 0.5) {
        const QFontMetricsF plain(PrintFont(points), device);
        const QFontMetricsF bold(PrintFont(points, true), device);
        gap = plain.horizontalAdvance(QStringLiteral("MM"));
        widths.clear();
        double total = 0;
        for (qsizetype c = 0; c < table.Headers.size(); ++c) {
            double width = bold.horizontalAdvance(table.Headers[c]);
            for (const QList<TableCell>& row : table.Rows)
                width = std::max(width, c < row.size() ? plain.horizontalAdvance(row[c].Text) : 0.0);
            widths << width;
            total += width + (c > 0 ? gap : 0);
        }
        if (total <= page.Area().width() || points <= 6)
            break;
    }
    QList<bool> right;
    for (qsizetype c = 0; c < table.Headers.size(); ++c)
        right << (!table.Rows.isEmpty() && c < table.Rows.first().size() &&
                  IsNumber(table.Rows.first()[c].SortKey));
    const QFont plain = PrintFont(points), bold = PrintFont(points, true);
    const double rowHeight = QFontMetricsF(plain, device).lineSpacing() * 1.3;
    QPainter& painter = page.Painter();

    const auto drawRow = [&](const QStringList& texts, const QFont& font, bool shaded) {
        const double y = page.Y();
        if (shaded)
            painter.fillRect(QRectF(page.Area().left(), y, page.Area().width(), rowHeight),
                             QColor(0xee, 0xee, 0xee));
        painter.setFont(font);
        painter.setPen(Qt::black);
        double x = page.Area().left();
        for (qsizetype c = 0; c < texts.size() && c < widths.size(); ++c) {
            painter.drawText(QRectF(x, y, widths[c], rowHeight),
                             Qt::AlignVCenter | (right[c] ? Qt::AlignRight : Qt::AlignLeft), texts[c]);
            x += widths[c] + gap;
        }
        page.Down(rowHeight);
    };
    const auto drawHeadings = [&] {
        drawRow(table.Headers, bold, false);
        painter.setPen(QPen(Qt::black, std::max(1.0, rowHeight / 20)));
        painter.drawLine(QPointF(page.Area().left(), page.Y()), QPointF(page.Area().right(), page.Y()));
        page.Down(rowHeight * 0.2);
    };
    // The headings never stand alone at the foot of a page.
    if (!page.Room(rowHeight * 3.2))
        return false;
    drawHeadings();
    for (qsizetype r = 0; r < table.Rows.size(); ++r) {
        if (page.Y() + rowHeight > page.Area().bottom()) {
            if (!page.Next())
                return false;
            drawHeadings();
        }
        QStringList texts;
        for (const TableCell& cell : table.Rows[r])
            texts << cell.Text;
        drawRow(texts, plain, r % 2 == 1);
    }
    return true;
}

} // namespace

bool PaintChartPrintout(const ChartPrintout& printout, QPainter& painter, const QRectF& area,
                        const std::function<bool()>& newPage) {
    PageWriter page(painter, area, newPage);
    const double space = QFontMetricsF(PrintFont(10), painter.device()).lineSpacing() * 0.8;
    for (qsizetype i = 0; i < printout.Heading.size(); ++i) {
        if (!page.Text(printout.Heading[i], i == 0 ? PrintFont(14, true) : PrintFont(10)))
            return false;
    }
    page.Down(space);
    if (!printout.Chart.isNull()) {
        // Across the page, but leaving at least half of the first page to the findings and table.
        const QSizeF size = QSizeF(printout.Chart.size())
                                .scaled(QSizeF(area.width(), area.height() * 0.5), Qt::KeepAspectRatio);
        if (!page.Room(size.height()))
            return false;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF(area.left() + (area.width() - size.width()) / 2, page.Y(), size.width(), size.height()),
            printout.Chart);
        page.Down(size.height() + space);
    }
    for (const QString& sentence : printout.Sentences) {
        if (!page.Text(sentence, PrintFont(10)))
            return false;
        page.Down(space / 3);
    }
    page.Down(space);
    return PaintTable(page, printout.Table);
}

QImage ChartPicture(const QList<QChart*>& charts, QSize size, double scale) {
    QPalette light;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        light.setColor(role, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        light.setColor(role, Qt::black);
    // Laid out as the window lays its charts out, but never on screen.
    auto host = std::make_unique<QWidget>();
    host->setAttribute(Qt::WA_DontShowOnScreen);
    host->setPalette(light);
    host->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(host.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QChart* chart : charts) {
        FollowPalette(chart, light);
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        auto* view = new QChartView(chart, host.get());
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        auto* key = new ChartKey(host.get());
        key->SetChart(chart);
        column->addWidget(view, 1);
        column->addWidget(key);
        row->addLayout(column, 1);
    }
    host->resize(size);
    host->show();
    host->layout()->activate();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    host->render(&painter);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace numora
