#pragma once

#include <QApplication>

// The one event filter of its kind on the whole application, installed the
// first time it is asked for and owned by the application; nullptr while
// there is no application yet.
template <typename Filter> Filter* anwendungsFilter()
{
    static Filter* filter = nullptr;
    if (!filter && qApp) {
        filter = new Filter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}
