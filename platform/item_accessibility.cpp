/*
 * Gives screen readers each Item through a Qt accessibility factory: an item gets an interface
 * with no children that reports its name, description, role by isGraphic, invisibility when hidden
 * and its place on the screen. A window gets an interface whose children are its widgets followed
 * by its items.
 */
#include "platform/item_accessibility.h"

#include "platform/item.h"
#include "platform/window.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

class ItemAccessible : public QAccessibleObject {
public:
    explicit ItemAccessible(Item* item) : QAccessibleObject(item), item_(item) {}

    QAccessibleInterface* parent() const override {
        // The parent is the window's interface, which lists this item among its children through
        // WindowAccessible's child and indexOfChild.
        return QAccessible::queryAccessibleInterface(&item_->window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return item_->accessibleName();
        case QAccessible::Description:
            return item_->accessibleDescription();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override {
        return item_->isGraphic() ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !item_->isShown();
        return state;
    }
    QRect rect() const override {
        const QRect place = item_->geometry();
        // The geometry is in the window's logical pixels while screen readers take global
        // coordinates, so the corner is mapped and the size is kept.
        return QRect(item_->window().mapToGlobal(place.topLeft()), place.size());
    }

private:
    Item* item_;
};

// The window's widgets first, then its items from back to front.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(Window* window)
        : QAccessibleWidget(window, QAccessible::Window), window_(window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(window_->items().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto& items = window_->items();
        // Item indices follow the widget children: with 3 widgets, index 3 is the first item, and
        // index 3 plus the item count is out of range and gives null.
        const auto item = static_cast<std::size_t>(index - widgets);
        return item < items.size() ? QAccessible::queryAccessibleInterface(items[item]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& items = window_->items();
        // Looked up among the items first; a child that is not an item falls back to the widget
        // numbering, which comes before the items.
        const auto found = std::find(items.begin(), items.end(), child->object());
        if (found == items.end())
            return QAccessibleWidget::indexOfChild(child);
        return QAccessibleWidget::childCount() +
               static_cast<int>(std::distance(items.begin(), found));
    }

private:
    Window* window_;
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* item = qobject_cast<Item*>(object))
        return new ItemAccessible(item);
    if (auto* window = qobject_cast<Window*>(object))
        return new WindowAccessible(window);
    return nullptr;
}

} // namespace

void installItemAccessibility() {
    // A function-local static runs the installation once, however many windows call this.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace platform
