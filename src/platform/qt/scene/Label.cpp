/*
 * Fits a plain or HTML text into its room, from the set size downwards, and paints it. A change to
 * its shape emits `reshaped`, which runs `invalidate`; that typesets at once only when the item's
 * own size depends on the result. Otherwise the work waits until `paint` or `cut` calls `typeset`.
 * Whether `document_` exists decides between the HTML path and the plain one, whose result is in
 * `lines_`. `extent_` and `cut_` describe the latest typesetting and are current only while
 * `typeset_` is true.
 */
#include "Label.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <cmath>

namespace quorvo {

namespace {

constexpr qreal unbounded = 1e6;
// The smallest text that the look allows: a whole text shrinks no further before it takes more room.
constexpr int captionSize = 10;

qreal lineHeight(int size) {
    return size * 1.25;
}

}  // namespace

Label::Label(QQuickItem* parent) : PaintedItem(parent) {
    // The properties write straight to their members, so this signal is the only word of a change.
    connect(this, &Label::reshaped, this, &Label::invalidate);
}

void Label::setText(const QString& text) {
    // While HTML is shown `text_` may hold an older plain text, so being equal to it does not mean
    // that nothing changes.
    if (!document_ && text == text_) return;
    document_.reset();
    text_ = text;
    emit textChanged();
    emit reshaped();
}

void Label::setHtml(const QString& html) {
    document_ = std::make_unique<QTextDocument>();
    document_->setDocumentMargin(0);
    document_->setIndentWidth(size_);
    document_->setUseDesignMetrics(true);
    // The style sheet applies only to HTML set after it, so it must come before `setHtml`.
    document_->setDefaultStyleSheet("p, ul, ol { margin-top: 0; margin-bottom: 9px }");
    document_->setHtml(html);
    emit textChanged();
    emit reshaped();
}

bool Label::cut() {
    typeset();
    return cut_;
}

void Label::componentComplete() {
    PaintedItem::componentComplete();
    // Earlier calls did nothing, as the properties were still arriving one by one. This is the
    // first measuring.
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

qreal Label::roomShown() const {
    if (widthValid()) return width();
    return room_ > 0 ? room_ : unbounded;
}

int Label::smallestSize() const {
    // A size of 13 with `minSize` 10 may go down to 10; with neither `minSize` nor `whole` it
    // stays at 13. A text set smaller than the limit is not enlarged.
    if (minSize_ > 0) return std::min(minSize_, size_);
    return whole_ ? std::min(captionSize, size_) : size_;
}

void Label::invalidate() {
    if (!isComponentComplete() || measuring_) return;
    const int before = shownSize_;
    {
        // Setting the implicit size can change the geometry, which calls `invalidate` again; the
        // flag stops that round.
        const QScopedValueRollback measuring(measuring_, true);
        typeset_ = false;
        update();
        const bool severalLines = wrap_ || document_;
        if (!widthValid() || (severalLines && !heightValid())) {
            typeset();
            setImplicitSize(std::ceil(extent_.width()), std::ceil(extent_.height()));
        } else {
            // The height follows the set size, not the shrunk one, so no typesetting is needed:
            // size 13 gives 16.25, rounded up to 17.
            setImplicitHeight(std::ceil(lineHeight(size_)));
        }
    }
    // Outside the measuring, so that what reads the size may move this text.
    if (shownSize_ != before) emit resized();
}

void Label::typeset() {
    // The flag is raised before the work, and only `invalidate` lowers it, so further calls cost
    // nothing.
    if (std::exchange(typeset_, true)) return;
    int size = size_;
    if (document_) {
        size = typesetHtml();
    } else {
        // The text layout breaks lines at a line separator, not at a newline. Without wrapping a
        // newline becomes a space.
        const QString text = QString(text_).replace(u'\n', wrap_ ? QChar(QChar::LineSeparator) : QChar(u' '));
        while ((cut_ = !typesetPlain(text, size, roomShown())) && size > smallestSize()) --size;
        if (cut_ && !whole_) {
            elide(text, size);
        } else if (cut_ && !widthValid()) {
            // Past its smallest size a whole text takes the width it needs, and the names beside it yield.
            typesetPlain(text, size, unbounded);
            cut_ = false;
        } else if (cut_) {
            // Its box is fixed: smaller is better than cut.
            while ((cut_ = !typesetPlain(text, size, roomShown())) && size > 1) --size;
        }
    }
    shownSize_ = size;
}

bool Label::typesetPlain(const QString& text, int size, qreal room) {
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
        // A line that starts between two letters has split a word. That counts as not fitting
        // while a smaller size is left, and is accepted at the smallest.
        brokenWord |= start > 0 && text[start - 1].isLetter() && text[start].isLetter();
        // Roboto's capitals are centred on a line whose baseline lies 0.355 of the size below the middle.
        line.setPosition({0, extent_.height() + lineHeight(size) / 2 + size * 0.355 - line.ascent()});
        extent_ = {std::max(extent_.width(), line.naturalTextWidth()), extent_.height() + lineHeight(size)};
    }
    lines_->endLayout();

    const bool mayShrink = size > smallestSize();
    // One pixel over is forgiven. A single line at the smallest size passes however low the box
    // is, since dropping lines could not help.
    const bool tooHigh = heightValid() && extent_.height() > height() + 1 && (mayShrink || lines_->lineCount() > 1);
    return extent_.width() <= room + 0.5 && !tooHigh && !(brokenWord && mayShrink);
}

void Label::elide(const QString& text, int size) {
    // In a height of 40 at size 13, 41 / 16.25 gives 2 whole lines. The text before the last of
    // them is kept, and all the rest is joined into one line and elided.
    const int fitting = wrap_ && heightValid() ? static_cast<int>((height() + 1) / lineHeight(size)) : 1;
    const int start = lines_->lineAt(std::clamp(fitting, 1, lines_->lineCount()) - 1).textStart();
    const QString rest = text.mid(start).replace(QChar::LineSeparator, u' ');
    QString head = text.left(start);
    // The separator forces the break where it was, so the elided rest gets a line of its own.
    if (start > 0 && !head.endsWith(QChar::LineSeparator)) head = head.trimmed() + QChar::LineSeparator;
    const qreal room = roomShown();
    typesetPlain(head + QFontMetricsF(fontOf(size)).elidedText(rest, Qt::ElideRight, room), size, room);
}

int Label::typesetHtml() {
    QTextOption option(static_cast<Qt::Alignment>(align_));
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
    // Only a declared height can make HTML shrink, and only if `minSize` is set; at that size it
    // stops, with `cut_` still true if it is too high.
    for (int size = size_;; --size) {
        document_->setDefaultFont(fontOf(size));
        document_->setTextWidth(widthValid() ? width() : -1);
        extent_ = {document_->idealWidth(), document_->size().height()};
        cut_ = heightValid() && extent_.height() > height() + 1;
        if (!cut_ || minSize_ == 0 || size <= minSize_) return size;
    }
}

void Label::paint(QPainter& painter) {
    typeset();
    const qreal spare = height() - extent_.height();
    const qreal top = valign_ == Qt::AlignTop ? 0 : valign_ == Qt::AlignBottom ? spare : spare / 2;
    if (document_) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, color_);
        // When the text is higher than the item `top` may be negative. HTML then starts at the
        // upper edge, so that its beginning stays in view.
        painter.translate(0, std::max(top, 0.0));
        document_->documentLayout()->draw(&painter, context);
        return;
    }
    painter.setPen(color_);
    for (int index = 0; index < lines_->lineCount(); ++index) {
        const QTextLine line = lines_->lineAt(index);
        // Letter spacing also follows the last letter, and is added back so that it does not push
        // the text off centre: width 100, text 62 and spacing 2 leave 40, or 20 on each side.
        const qreal free = width() - line.naturalTextWidth() + spacing_;
        line.draw(&painter, {align_ == Qt::AlignRight ? free : align_ == Qt::AlignHCenter ? free / 2 : 0, top});
    }
}

}  // namespace quorvo
