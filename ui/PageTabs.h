// The operation pages inside the main window's tab control: set-up, switching
// and tear-down.
#pragma once

class QTabWidget;

class CPageTabs {
public:
    // Creates the Vectors, Scalars and Rotations pages inside `tabControl`,
    // one tab item each in that order, and shows the Vectors page.
    void SetUp(QTabWidget* tabControl);
    // Destroys the three page windows and deletes the page objects.
    void TearDown();
};
