#pragma once

#include "templates/ui/TemplWindow.h"

class QCheckBox;
class QListWidget;

// "Drum Beat Templates": drum-beat templates (sent as one edit-buffer load
// while "Auto Send" is ticked) and the drum-beat functions: lane resets and
// step duplications of the current drum beat. It floats over the drum beat
// editor.
class TemplateS : public TemplWindow {
    Q_OBJECT
public:
    static TemplateS* instance();
    static TemplateS* existing();

    // Runs the function of a row's text; any other text does nothing.
    void SetFunction(const QByteArray& name);
    // A click on a row (-1 below the last one).
    void List21_CellClick(int row);

    QCheckBox* AutoL = nullptr;
    QListWidget* List21 = nullptr;

protected:
    bool autoSend() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit TemplateS(QWidget* parent);
};
