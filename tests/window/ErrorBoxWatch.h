#pragma once

#include <QMessageBox>
#include <QString>

#include <QWidget>

#include <functional>
#include <optional>

// An error box as the user saw it.
struct SeenBox {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality;
    bool BusyCursor;        // the busy cursor still showed over the box
    const QWidget* Owner;   // the window the box belongs to
    bool TransientForOwner; // the windowing system is told so: the box's window is transient for the owner's
    bool MinimiseButton;
};

// Runs Action; if a modal message box comes up meanwhile, reads it, runs
// WhileShown (if given) with the box, and closes it with its OK button.
// Gives back the box, if one was shown.
std::optional<SeenBox> WatchForErrorBox(const std::function<void()>& Action,
                                        const std::function<void(QMessageBox&)>& WhileShown = {});
