#pragma once

#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "PaintedItem.h"

namespace quorvo {

/// A text. It takes the width and height that it needs unless they are declared, or up to `room` in place of a declared
/// width; where it lacks the room it shrinks down to `minSize`, and is then cut with an ellipsis. A `whole` text, such
/// as a figure, a question or an answer, is never cut: given a room it shrinks down to the caption size and past that
/// takes the width it needs, so that a name beside it yields; in a box of fixed size it shrinks for as long as it must.
/// It is typeset only when drawn or measured, which keeps long lists quick to fill.
class Label : public PaintedItem {
    Q_OBJECT
    /// Apart from the other properties, so that a binding on the text does not hear a change of size.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(int size MEMBER size_ NOTIFY reshaped)
    Q_PROPERTY(int minSize MEMBER minSize_ NOTIFY reshaped)
    Q_PROPERTY(bool bold MEMBER bold_ NOTIFY reshaped)
    Q_PROPERTY(bool medium MEMBER medium_ NOTIFY reshaped)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY reshaped)
    Q_PROPERTY(bool whole MEMBER whole_ NOTIFY reshaped)
    /// The most width that a text of no declared width takes before it shrinks.
    Q_PROPERTY(qreal room MEMBER room_ NOTIFY reshaped)
    /// The size that a measured text, one without a declared width, is drawn at: for what goes beside it.
    Q_PROPERTY(int shownSize READ shownSize NOTIFY resized)
    /// Between letters.
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY reshaped)
    Q_PROPERTY(int align MEMBER align_ NOTIFY reshaped)
    Q_PROPERTY(int valign MEMBER valign_ NOTIFY changed)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// Without the markup.
    QString text() const { return document_ ? document_->toPlainText() : text_; }
    void setText(const QString& text);
    void setHtml(const QString& html);
    /// True when some of the text is not shown.
    bool cut();
    int shownSize() const { return shownSize_; }

    void paint(QPainter& painter) override;

signals:
    void reshaped();
    void textChanged();
    void resized();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QFont fontOf(int size) const;
    /// The width that the text is fitted into.
    qreal roomShown() const;
    int smallestSize() const;
    void invalidate();
    void typeset();
    /// False when the text does not fit.
    bool typesetPlain(const QString& text, int size, qreal room);
    void elide(const QString& text, int size);
    /// Gives the size it has chosen.
    int typesetHtml();

    QString text_;
    QColor color_{0xF6, 0xEE, 0xDF};
    int size_ = 13;
    int minSize_ = 0;
    bool bold_ = false;
    bool medium_ = false;
    bool wrap_ = false;
    bool whole_ = false;
    qreal room_ = 0;
    qreal spacing_ = 0;
    int align_ = Qt::AlignLeft;
    int valign_ = Qt::AlignVCenter;

    std::unique_ptr<QTextLayout> lines_;
    std::unique_ptr<QTextDocument> document_;
    QSizeF extent_;
    int shownSize_ = 0;
    bool typeset_ = false;
    bool cut_ = false;
    bool measuring_ = false;
};

}  // namespace quorvo
