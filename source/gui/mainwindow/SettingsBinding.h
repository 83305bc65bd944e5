#pragma once

#include "project/MainSettings.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace velmora {

// Keeps the setting controls of a window and a TMainSettings in step, matched by the
// catalogue's names: showModel() puts the model into the controls after a load or a new
// project; every edit in a control reaches the model at once.
class SettingsBinding : public QObject
{
    Q_OBJECT

public:
    // Binds every control of window whose objectName is a setting's name.
    SettingsBinding(QWidget *window, TMainSettings *model, QObject *parent = nullptr);

    void setModel(TMainSettings *model);
    TMainSettings *model() const { return m_model; }

    // Model to controls. Every value shows as the model holds it, and the model keeps it until the
    // user edits its control.
    void showModel();
    // Refills the suggestions of cboFormMailer from the model, keeping the address.
    void showFormMailerItems();

    QWidget *control(const QString &name) const;
    // Settings of the catalogue without a control of their kind in the window.
    QStringList unboundSettings() const;

Q_SIGNALS:
    // A setting changed through its control (not through showModel).
    void settingEdited(const QString &name);

private:
    void bind(const TMainSettings::Setting &setting, QWidget *widget);
    void controlEdited(const TMainSettings::Setting &setting);
    void show(const TMainSettings::Setting &setting);

    TMainSettings *m_model;
    QHash<QString, QPointer<QWidget>> m_controls;
    QStringList m_unbound;
    bool m_showing = false;
};

} // namespace velmora
