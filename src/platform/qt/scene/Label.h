#pragma once

#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "PaintedItem.h"

namespace quorvo {

/// A text. It takes the width and height that it needs unless they are declared; inside a declared size it shrinks
/// down to `minSize`, and is then cut with an ellipsis. It is typeset only when drawn or measured, which keeps long
/// lists quick to fill.
class Label : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY reshaped)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(int size MEMBER size_ NOTIFY reshaped)
    Q_PROPERTY(int minSize MEMBER minSize_ NOTIFY reshaped)
    Q_PROPERTY(bool bold MEMBER bold_ NOTIFY reshaped)
    Q_PROPERTY(bool medium MEMBER medium_ NOTIFY reshaped)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY reshaped)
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

    void paint(QPainter& painter) override;

signals:
    void reshaped();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QFont fontOf(int size) const;
    void invalidate();
    void typeset();
    /// False when the text does not fit.
    bool typesetPlain(const QString& text, int size);
    void elide(const QString& text, int size);
    void typesetHtml();

    QString text_;
    QColor color_{0xF6, 0xEE, 0xDF};
    int size_ = 13;
    int minSize_ = 0;
    bool bold_ = false;
    bool medium_ = false;
    bool wrap_ = false;
    qreal spacing_ = 0;
    int align_ = Qt::AlignLeft;
    int valign_ = Qt::AlignVCenter;

    std::unique_ptr<QTextLayout> lines_;
    std::unique_ptr<QTextDocument> document_;
    QSizeF extent_;
    bool typeset_ = false;
    bool cut_ = false;
    bool measuring_ = false;
};

}  // namespace quorvo
