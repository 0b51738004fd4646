#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

// The rename dialog for a preset or drum beat of the user bank ("BB", "SEQ")
// or for either half of a library entry ("LBP", "LBD"). The dialog only takes
// the name; its buttons' actions store it and rewrite the lists that show it.
class RenameX : public QDialog {
    Q_OBJECT
public:
    explicit RenameX(QWidget* parent = nullptr);

    // Asks for a new name for record index of the kind, starting from name,
    // and returns when the dialog has closed.
    static void ShowMe(const QByteArray& name, const QByteArray& kind, int index);

    // Shows the dialog modally: the confirmed text, or nothing for Cancel or
    // the close box.
    static std::optional<QByteArray> editName(const QByteArray& name);

    // OK and Cancel for the request held in A____A::RenTxTType / RenTxTNo.
    static void PushButton2_Action(const QByteArray& text);
    static void PushButton1_Action();

    QLineEdit* EditF = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
};
