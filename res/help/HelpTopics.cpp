#include "res/help/HelpTopics.h"

#include "engine/OperationTable.h"

#include <string>
#include <vector>

namespace res {
namespace {

constexpr const char* kMainWindowPage = ":/help/main.html";
constexpr int kMainWindowTemplate = 102;
constexpr const char* kViewPage = ":/help/view.html";
constexpr const char* kConventionsPage = ":/help/conventions.html";
constexpr const char* kIdentifyPage = ":/help/identify.html";

// The help pages are compiled in under this prefix.
std::string PageResource(std::string_view page) {
    std::string resource = ":/help/";
    resource.append(page);
    return resource;
}

// The main window's topic, then one per operation that can fail, read from
// the operation table: its error's help id opens its help page.
class Topics {
public:
    Topics() {
        for (const OperationDescription& op : Operations()) {
            if (op.helpId != 0) {
                m_resources.push_back(PageResource(op.helpPage));
            }
        }
        m_table.push_back({tw::HelpContextForDialog(kMainWindowTemplate), kMainWindowPage});
        m_table.push_back({kViewHelpContext, kViewPage});
        m_table.push_back({kConvertHelpContext, kConventionsPage});
        m_table.push_back({kIdentifyHelpContext, kIdentifyPage});
        std::size_t next = 0;
        for (const OperationDescription& op : Operations()) {
            if (op.helpId != 0) {
                m_table.push_back(
                    {tw::HelpContextForMessage(op.helpId), m_resources[next++].c_str()});
            }
        }
    }

    std::span<const tw::HelpTopic> Table() const { return m_table; }

private:
    std::vector<std::string> m_resources; // complete before `table` points into it
    std::vector<tw::HelpTopic> m_table;
};

} // namespace

std::span<const tw::HelpTopic> HelpTopicTable() {
    static const Topics topics;
    return topics.Table();
}

} // namespace res
