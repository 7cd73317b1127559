#pragma once
// The window-modal alert: while one is shown the window takes no other input. The shell hands
// alerts in; the first button acts, and the answer runs once. Alerts that arrive while one is
// shown wait their turn. Owned by the bridge; main thread only.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "app/shell.hpp"

namespace vornix {

class Bridge;

class AlertArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by App")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(bool critical READ critical NOTIFY changed)

  public:
    explicit AlertArea(Bridge& bridge);

    void show(const Alert& alert, std::function<void(AlertAnswer)> answer);
    // Forgets every alert without answering: the window is going away.
    void drop();

    int revision() const { return revision_; }
    bool shown() const { return !pending_.empty(); }
    QString message() const;
    QString detail() const;
    QStringList buttons() const;
    bool critical() const;

    // The pressed button; -1 for a dismissal without a button.
    Q_INVOKABLE void answer(int button);
    // Escape: the "Cancel" button when there is one.
    Q_INVOKABLE void cancel();

  Q_SIGNALS:
    void changed();

  private:
    struct Pending {
        Alert alert;
        std::function<void(AlertAnswer)> answer;
    };

    Bridge& bridge_;
    std::deque<Pending> pending_;
    int revision_ = 0;
};

}  // namespace vornix
