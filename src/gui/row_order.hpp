#pragma once
// Keeps a list view's rows in row order among its content item's children. Screen readers take
// a list's rows in that order, and a list view leaves it as it made its delegates or took them
// from its pool, so after scrolls and model changes the rows would be read out of order. The
// children's paint order changes with it, which draws nothing differently: rows do not overlap.
// Created by QML (RowList); main thread only.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace vornix {

class RowOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list view's content item, whose children with an `index` property are its rows.
    Q_PROPERTY(QQuickItem* content READ content WRITE set_content NOTIFY contentChanged)

  public:
    QQuickItem* content() const { return content_; }
    void set_content(QQuickItem* content);

    // Sorts on the next pass of the event loop, once however often it is asked before then.
    Q_INVOKABLE void sortLater();

  Q_SIGNALS:
    void contentChanged();

  private:
    void sort();

    QPointer<QQuickItem> content_;
    bool pending_ = false;
};

}  // namespace vornix
