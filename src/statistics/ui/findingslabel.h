#pragma once

#include <QHash>
#include <QLabel>

namespace numora {

// The findings of a page: wrapped, selectable text. Such a label is laid out as a text document for
// every width a layout asks about, and a window's layout asks about the same few widths again and
// again; this one answers each width once per text.
class FindingsLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void SetFindings(const QString& text);
    int heightForWidth(int width) const override;
    // A wrapped label's own hints lay its text out twice more for every new text, once a word to a
    // line; these ask only heightForWidth, whose answers are kept.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<int, int> heights_;
};

} // namespace numora
