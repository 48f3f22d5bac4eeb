#include "Label.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <cmath>

namespace quorvo {

namespace {

constexpr qreal unbounded = 1e6;

qreal lineHeight(int size) {
    return size * 1.25;
}

}  // namespace

Label::Label(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &Label::reshaped, this, &Label::invalidate);
}

void Label::setText(const QString& text) {
    if (!document_ && text == text_) return;
    document_.reset();
    text_ = text;
    emit reshaped();
}

void Label::setHtml(const QString& html) {
    document_ = std::make_unique<QTextDocument>();
    document_->setDocumentMargin(0);
    document_->setIndentWidth(size_);
    document_->setUseDesignMetrics(true);
    document_->setDefaultStyleSheet("p, ul, ol { margin-top: 0; margin-bottom: 9px }");
    document_->setHtml(html);
    emit reshaped();
}

bool Label::cut() {
    typeset();
    return cut_;
}

void Label::componentComplete() {
    PaintedItem::componentComplete();
    invalidate();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    PaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) invalidate();
}

QFont Label::fontOf(int size) const {
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(std::max(size, 1));
    font.setWeight(bold_ ? QFont::Bold : medium_ ? QFont::Medium : QFont::Normal);
    // Hinting would fit the glyphs to the reference size, not to the size shown.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (spacing_ != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing_);
    return font;
}

void Label::invalidate() {
    if (!isComponentComplete() || measuring_) return;
    const QScopedValueRollback measuring(measuring_, true);
    typeset_ = false;
    update();
    const bool severalLines = wrap_ || document_;
    if (!widthValid() || (severalLines && !heightValid())) {
        typeset();
        setImplicitSize(std::ceil(extent_.width()), std::ceil(extent_.height()));
    } else {
        setImplicitHeight(std::ceil(lineHeight(size_)));
    }
}

void Label::typeset() {
    if (std::exchange(typeset_, true)) return;
    if (document_) return typesetHtml();

    const QString text = QString(text_).replace(u'\n', wrap_ ? QChar(QChar::LineSeparator) : QChar(u' '));
    int size = size_;
    while ((cut_ = !typesetPlain(text, size)) && minSize_ > 0 && size > minSize_) --size;
    if (cut_) elide(text, size);
}

bool Label::typesetPlain(const QString& text, int size) {
    const qreal room = widthValid() ? width() : unbounded;
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    lines_ = std::make_unique<QTextLayout>(text, fontOf(size));
    lines_->setTextOption(option);
    lines_->setCacheEnabled(true);

    extent_ = {0, 0};
    bool brokenWord = false;
    lines_->beginLayout();
    for (QTextLine line = lines_->createLine(); line.isValid(); line = lines_->createLine()) {
        line.setLineWidth(room);
        const int start = line.textStart();
        brokenWord |= start > 0 && text[start - 1].isLetter() && text[start].isLetter();
        // Roboto's capitals are centred on a line whose baseline lies 0.355 of the size below the middle.
        line.setPosition({0, extent_.height() + lineHeight(size) / 2 + size * 0.355 - line.ascent()});
        extent_ = {std::max(extent_.width(), line.naturalTextWidth()), extent_.height() + lineHeight(size)};
    }
    lines_->endLayout();

    const bool mayShrink = minSize_ > 0 && size > minSize_;
    const bool tooHigh = heightValid() && extent_.height() > height() + 1 && (mayShrink || lines_->lineCount() > 1);
    return extent_.width() <= room + 0.5 && !tooHigh && !(brokenWord && mayShrink);
}

void Label::elide(const QString& text, int size) {
    const int fitting = wrap_ && heightValid() ? static_cast<int>((height() + 1) / lineHeight(size)) : 1;
    const int start = lines_->lineAt(std::clamp(fitting, 1, lines_->lineCount()) - 1).textStart();
    const QString rest = text.mid(start).replace(QChar::LineSeparator, u' ');
    QString head = text.left(start);
    if (start > 0 && !head.endsWith(QChar::LineSeparator)) head = head.trimmed() + QChar::LineSeparator;
    const qreal room = widthValid() ? width() : unbounded;
    typesetPlain(head + QFontMetricsF(fontOf(size)).elidedText(rest, Qt::ElideRight, room), size);
}

void Label::typesetHtml() {
    QTextOption option(static_cast<Qt::Alignment>(align_));
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
    for (int size = size_;; --size) {
        document_->setDefaultFont(fontOf(size));
        document_->setTextWidth(widthValid() ? width() : -1);
        extent_ = {document_->idealWidth(), document_->size().height()};
        cut_ = heightValid() && extent_.height() > height() + 1;
        if (!cut_ || minSize_ == 0 || size <= minSize_) return;
    }
}

void Label::paint(QPainter& painter) {
    typeset();
    const qreal spare = height() - extent_.height();
    const qreal top = valign_ == Qt::AlignTop ? 0 : valign_ == Qt::AlignBottom ? spare : spare / 2;
    if (document_) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, color_);
        painter.translate(0, std::max(top, 0.0));
        document_->documentLayout()->draw(&painter, context);
        return;
    }
    painter.setPen(color_);
    for (int index = 0; index < lines_->lineCount(); ++index) {
        const QTextLine line = lines_->lineAt(index);
        const qreal free = width() - line.naturalTextWidth() + spacing_;
        line.draw(&painter, {align_ == Qt::AlignRight ? free : align_ == Qt::AlignHCenter ? free / 2 : 0, top});
    }
}

}  // namespace quorvo
