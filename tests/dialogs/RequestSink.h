// A stand-in main window that records the operations pages ask it for,
// connected as the main window connects them: queued.
#pragma once

#include "platform/TemplateDialog.h"
#include "ui/dialogs/OperationPage.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

namespace fixture {

inline constexpr tw::DialogTemplate kSinkTemplate{
    9001, tw::DialogFrame::MainWindow, "Sink", 100, 40, {}, {}};

struct Request {
    CalcOp op;
    bool inverse;
    bool operator==(const Request&) const = default;
};

class RequestSink : public tw::TemplateDialog {
public:
    RequestSink() : tw::TemplateDialog(kSinkTemplate) {}

    void Watch(COperationPage& page) {
        connect(
            &page, &COperationPage::operationRequested, this,
            [this](CalcOp op, bool inverse) {
                received.push_back({op, inverse});
            },
            Qt::QueuedConnection);
    }

    // What has arrived so far, without delivering anything still queued.
    const std::vector<Request>& Arrived() const { return received; }
    // Delivers what is queued and hands it over.
    std::vector<Request> Deliver() {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(received, {});
    }

private:
    std::vector<Request> received;
};

} // namespace fixture
