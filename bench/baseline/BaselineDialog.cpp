// The start-up baseline: the least a Qt 6 Widgets program with a dialog of a
// few line edits and buttons costs to show its window. bench/startup.sh
// compares Turnwise with it.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Baseline"));
    auto* grid = new QGridLayout(&dialog);
    const char* labels[] = {"A", "B", "Result"};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[row])), row, 0);
        grid->addWidget(new QLineEdit, row, 1, 1, 3);
    }
    const char* buttons[] = {"Add", "Subtract", "Close"};
    for (int column = 0; column < 3; ++column) {
        grid->addWidget(new QPushButton(QString::fromLatin1(buttons[column])), 3, column + 1);
    }
    dialog.show();
    return application.exec();
}
