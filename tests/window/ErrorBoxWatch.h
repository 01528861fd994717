#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

// An error box as the user saw it.
struct SeenBox {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality;
    bool BusyCursor;  // the busy cursor still showed over the box
};

// Runs Action; if a modal message box comes up meanwhile, reads it and
// closes it with its OK button. Gives back the box, if one was shown.
std::optional<SeenBox> WatchForErrorBox(const std::function<void()>& Action);
