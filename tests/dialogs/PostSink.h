// A stand-in main window that records the codes posted to it.
#pragma once

#include "platform/PostedCommand.h"
#include "platform/TemplateDialog.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

namespace fixture {

inline constexpr tw::DialogTemplate kSinkTemplate{
    9001, tw::DialogFrame::MainWindow, "Sink", 100, 40, {}, {}};

class PostSink : public tw::TemplateDialog {
public:
    PostSink() : tw::TemplateDialog(kSinkTemplate) { tw::SetMainWindow(this); }
    ~PostSink() override { tw::SetMainWindow(nullptr); }

    // What has arrived so far, without delivering anything still queued.
    const std::vector<tw::PostedCommand>& Arrived() const { return received; }
    // Delivers what is queued and hands it over.
    std::vector<tw::PostedCommand> Deliver() {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(received, {});
    }

protected:
    void OnPostedCommand(const tw::PostedCommand& command) override { received.push_back(command); }

private:
    std::vector<tw::PostedCommand> received;
};

} // namespace fixture
