#pragma once

#include <QBrush>
#include <QList>
#include <QPen>
#include <QStringList>
#include <QWidget>

class QChart;

namespace numora {

// The names of a chart's series, each after its mark, on as many lines as the width needs. Qt
// Charts keeps a legend below the chart on one line and cuts its names short ("Fair ran…") when
// they do not fit; this key takes the chart's place for that legend, and hides it.
class ChartKey : public QWidget {
    Q_OBJECT
public:
    explicit ChartKey(QWidget* parent = nullptr);

    // Reads the marks of the chart's legend, as they are coloured now. A legend beside the chart
    // keeps its names whole, so it stays and the key shows nothing.
    void SetChart(QChart* chart);
    QStringList Names() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Mark { Box, Line, Dot };
    struct Entry {
        QString Name;
        Mark Shape = Mark::Box;
        QBrush Brush;
        QPen Pen;
    };
    // Where each entry goes at `width`, rows wrapped between entries.
    QList<QRect> Places(int width) const;
    int EntryWidth(const Entry& entry) const;
    int MarkWidth() const;

    QList<Entry> entries_;
};

} // namespace numora
