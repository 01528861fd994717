#pragma once

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class TButton;
class TMemo;

namespace Ui {
class TForm1;
}

// The main window: a panel with the explanatory label and the three command
// buttons, and the editing area below. Built from Unit1.ui, which also binds
// each button's OnClick to its handler; the handlers, in Unit1.cpp, are the
// same on every platform.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Owner = nullptr);
    ~TForm1() override;

    // What a handler gets as Sender: the clicked button.
    using SenderObject = QObject;

    QFrame* Panel1;
    QLabel* Label1;
    TMemo* Memo1;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;

public slots:
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);

private:
    std::unique_ptr<Ui::TForm1> Layout;
};

// The main window, once it has been created.
extern TForm1* Form1;
