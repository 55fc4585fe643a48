#include "statistics/ui/chartexport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

namespace numora {

namespace {
// Pictures are drawn at twice the window's size, so they stay sharp when printed or enlarged.
constexpr int PictureScale = 2;

// Draws the widget and its children into `target`, scaled to fill it; on a vector device the
// charts stay vectors.
void Draw(QWidget* widget, QPainter& painter, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / widget->width(), target.height() / widget->height());
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

// The heading above the chart, in the widget's colours and font, the title in bold.
int HeadingHeight(const QWidget* widget, const QStringList& lines) {
    return lines.isEmpty() ? 0 : widget->fontMetrics().lineSpacing() * int(lines.size()) + 12;
}

void DrawHeading(const QWidget* widget, const QStringList& lines, QPainter& painter, const QRectF& target) {
    painter.save();
    painter.fillRect(target, widget->palette().color(QPalette::Base));
    painter.setPen(widget->palette().color(QPalette::Text));
    const qreal spacing = widget->fontMetrics().lineSpacing();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QFont font = widget->font();
        font.setBold(i == 0);
        painter.setFont(font);
        const QRectF line(target.left() + 8, target.top() + 6 + spacing * qreal(i), target.width() - 16,
                          spacing);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    painter.restore();
}

// The heading and the chart below it, filling `target`.
void DrawPage(QWidget* widget, const QStringList& lines, QPainter& painter, const QRectF& target) {
    const qreal scale = target.width() / widget->width();
    const qreal heading = HeadingHeight(widget, lines) * scale;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    DrawHeading(widget, lines, painter, QRectF(0, 0, widget->width(), HeadingHeight(widget, lines)));
    painter.restore();
    Draw(widget, painter,
         QRectF(target.left(), target.top() + heading, target.width(), target.height() - heading));
}

QString CouldNotWrite(const QString& path) {
    return QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
}
} // namespace

QString ChartExportFilter() {
    return QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

bool ExportChart(QWidget* view, const QString& path, const QStringList& lines, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString title = lines.value(0);
    const QSize size = view->size() + QSize(0, HeadingHeight(view, lines));
    bool ok = false;
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setTitle(title);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (painter.begin(&svg)) {
            DrawPage(view, lines, painter, QRectF(QPointF(0, 0), size));
            ok = painter.end();
        }
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setTitle(title);
        pdf.setCreator(title);
        pdf.setPageOrientation(size.width() >= size.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
        QPainter painter;
        if (painter.begin(&pdf)) {
            // The chart fills the page at its own shape.
            const QRect page = painter.viewport();
            const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
            DrawPage(view, lines, painter, QRectF(QPointF(0, 0), fitted));
            ok = painter.end();
        }
    } else {
        QImage image(size * PictureScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawPage(view, lines, painter, QRectF(image.rect()));
        painter.end();
        ok = image.save(path, "PNG");
    }
    if (ok && QFileInfo(path).size() > 0)
        return true;
    if (error)
        *error = CouldNotWrite(path);
    return false;
}

} // namespace numora
