#include "ui/PageTabs.h"

// The pages are not built yet: the tab control stays empty.
void CPageTabs::SetUp(QTabWidget*) {}

void CPageTabs::TearDown() {}
