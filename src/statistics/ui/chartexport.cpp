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

QString CouldNotWrite(const QString& path) {
    return QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
}
} // namespace

QString ChartExportFilter() {
    return QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

bool ExportChart(QWidget* view, const QString& path, const QString& title, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QSize size = view->size();
    bool ok = false;
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setTitle(title);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (painter.begin(&svg)) {
            Draw(view, painter, QRectF(QPointF(0, 0), size));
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
            Draw(view, painter, QRectF(QPointF(0, 0), fitted));
            ok = painter.end();
        }
    } else {
        QImage image(size * PictureScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(view, painter, QRectF(image.rect()));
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
