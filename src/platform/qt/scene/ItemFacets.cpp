/*
 * Adapts labels, text inputs and pictures to the display layer's interfaces for them. Each factory
 * at the end tests the item, by a cast for labels and pictures and through the `editor` property
 * for inputs, and gives null when the test fails. A facet holds plain references and owns no item,
 * so the item must outlive it. Calls mostly become property writes on the item. Typing comes back
 * the other way: the editor's signal passes through a relay, the text is trimmed to its limit, and
 * then `edited` is called.
 */
#include "ItemFacets.h"

#include <QInputMethod>
#include <QSignalMapper>

#include "Images.h"
#include "Label.h"
#include "platform/Letters.h"

namespace quorvo {

namespace {

class LabelFacet final : public TextVisual {
public:
    explicit LabelFacet(Label& label) : label_(label) {}

    std::string text() const override { return label_.text().toStdString(); }
    void setText(std::string_view text) override { label_.setText(toQString(text)); }
    void setHtml(std::string_view html) override { label_.setHtml(toQString(html)); }
    void setColor(std::uint32_t rgb) override { label_.setProperty("color", QColor::fromRgb(rgb)); }
    void setFontSize(int size) override { label_.setProperty("size", size); }
    void setCentred() override { label_.setProperty("align", int{Qt::AlignHCenter}); }

private:
    Label& label_;
};

/// Qt Quick's text input has no public class, so it is reached through its properties.
class EditorFacet final : public InputVisual {
public:
    EditorFacet(QQuickItem& editor, const QQuickItem& stage) : editor_(editor), stage_(stage) {
        // With no public class the signal can only be named by a string, and a string connection
        // needs a slot, not a lambda. The mapper supplies the slot, and it passes on only senders
        // that have a mapping; the 0 is not used.
        relay_.setMapping(&editor, 0);
        QObject::connect(&editor, SIGNAL(textEdited()), &relay_, SLOT(map()));
        // With the relay as context the connection ends together with the facet. Trimming comes
        // first, so that `edited` finds the text already within the limit.
        QObject::connect(&relay_, &QSignalMapper::mappedInt, &relay_, [this] {
            keepWithinLongest();
            edited();
        });
    }

    std::string text() const override { return editor_.property("text").toString().toStdString(); }
    void setText(std::string_view text) override {
        editor_.setProperty("text", toQString(text));
        // `textEdited` reports only the user's changes, so a text set here must be noted by hand,
        // or the next keystroke would be compared with an older one.
        before_ = text;
        if (!editor_.hasFocus()) editor_.setProperty("cursorPosition", 0);
    }
    void setColor(std::uint32_t rgb) override { editor_.setProperty("color", QColor::fromRgb(rgb)); }
    void setMasked(bool masked) override { editor_.setProperty("masked", masked); }

    void setKeyboard(Keyboard keyboard) override {
        const auto hint = keyboard == Keyboard::Email     ? Qt::ImhEmailCharactersOnly
                          : keyboard == Keyboard::Contact ? Qt::ImhDialableCharactersOnly
                                                          : Qt::ImhNone;
        editor_.setProperty("inputMethodHints", static_cast<int>(hint));
    }

    void setLongest(std::size_t characters) override { longest_ = characters; }

    void setFocused(bool focused) override {
        editor_.setFocus(focused);
        // The caret goes to the end for typing on, and back to the start on leaving, so that a
        // long text shows its beginning.
        editor_.setProperty("cursorPosition", focused ? editor_.property("length") : 0);
    }

    void placeCaret(Point onStage) override {
        const QPointF local = editor_.mapFromItem(&stage_, QPointF(onStage.x, onStage.y));
        // The query goes to whichever object has the focus, so the editor must have it before this
        // call. Without a valid answer the caret stays.
        const auto query = QInputMethod::queryFocusObject(Qt::ImCursorPosition, local);
        if (query.isValid()) editor_.setProperty("cursorPosition", query);
    }

private:
    /// Qt's own limit counts halves of a character, and would cut one in two.
    void keepWithinLongest() {
        const std::string after = text();
        if (longest_ > 0 && characterCount(after) > longest_) {
            const Edit kept = keptWithin(before_, after, longest_);
            editor_.setProperty("text", toQString(kept.text));
            // `caret` counts UTF-8 bytes but the editor counts UTF-16 units, so the text before
            // the caret is converted and measured: after a lone "é", 2 bytes become position 1.
            editor_.setProperty("cursorPosition",
                                QString::fromUtf8(kept.text.data(), static_cast<qsizetype>(kept.caret)).size());
            before_ = kept.text;
        } else {
            before_ = after;
        }
    }

    QQuickItem& editor_;
    const QQuickItem& stage_;
    QSignalMapper relay_;
    std::size_t longest_ = 0;
    /// The text before the player's latest change.
    std::string before_;
};

class ImageFacet final : public PictureVisual {
public:
    explicit ImageFacet(PictureItem& item) : item_(item) {}

    std::optional<Size> show(ByteView file) override {
        // The byte array only borrows the caller's memory, which must stay valid until `decode`
        // returns.
        item_.setImage(PictureItem::decode(
            QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()))));
        if (!item_.ready()) return std::nullopt;
        return Size{item_.implicitWidth(), item_.implicitHeight()};
    }
    void clear() override { item_.setImage({}); }

private:
    PictureItem& item_;
};

}  // namespace

// An item without the property yields an invalid variant, which converts to null.
QQuickItem* editorOf(const QQuickItem& item) {
    return item.property("editor").value<QQuickItem*>();
}

std::unique_ptr<TextVisual> textFacet(QQuickItem& item) {
    auto* label = qobject_cast<Label*>(&item);
    return label ? std::make_unique<LabelFacet>(*label) : nullptr;
}

std::unique_ptr<InputVisual> inputFacet(QQuickItem& item, const QQuickItem& stage) {
    QQuickItem* editor = editorOf(item);
    return editor ? std::make_unique<EditorFacet>(*editor, stage) : nullptr;
}

std::unique_ptr<PictureVisual> pictureFacet(QQuickItem& item) {
    auto* picture = qobject_cast<PictureItem*>(&item);
    return picture ? std::make_unique<ImageFacet>(*picture) : nullptr;
}

}  // namespace quorvo
