// No two parts of the window code reach each other in a loop. A part is a
// header and its source file together (HistoryWindow.h and .cpp), so a
// source calling into a part whose source calls back counts as a loop even
// when no header includes another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;

// "ui/view/ViewHost" for ui/view/ViewHost.h and ui/view/ViewHost.cpp.
std::string PartOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// Each part of ui/ and the parts of ui/ its files include.
Graph IncludesUnder(const fs::path& root) {
    Graph graph;
    for (const auto& file : fs::recursive_directory_iterator(root / "ui")) {
        const std::string ext = file.path().extension().string();
        if (ext != ".h" && ext != ".cpp") {
            continue;
        }
        const std::string part = PartOf(fs::relative(file.path(), root).generic_string());
        graph[part];
        std::ifstream in(file.path());
        const std::string prefix = "#include \"ui/";
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::string included = line.substr(prefix.size() - 3, line.rfind('"') - 10);
            if (PartOf(included) != part) {
                graph[part].insert(PartOf(included));
            }
        }
    }
    return graph;
}

// A loop as "a -> b -> a", or empty when there is none.
std::string FindLoop(const Graph& graph) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string loop;
    auto visit = [&](auto& self, const std::string& part) -> bool {
        marks[part] = Mark::OnPath;
        path.push_back(part);
        const auto found = graph.find(part);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == Mark::OnPath) {
                    bool in = false;
                    for (const std::string& each : path) {
                        in = in || each == next;
                        if (in) {
                            loop += each + " -> ";
                        }
                    }
                    loop += next;
                    return true;
                }
                if (marks[next] == Mark::Unseen && self(self, next)) {
                    return true;
                }
            }
        }
        path.pop_back();
        marks[part] = Mark::Done;
        return false;
    };
    for (const auto& [part, _] : graph) {
        if (marks[part] == Mark::Unseen && visit(visit, part)) {
            return loop;
        }
    }
    return {};
}

TEST(UiIncludeCycleTest, FindLoopSeesALoopThroughTwoSourceFiles) {
    const Graph graph = {{"ui/A", {"ui/B"}}, {"ui/B", {"ui/C"}}, {"ui/C", {"ui/A"}}, {"ui/D", {}}};
    EXPECT_EQ(FindLoop(graph), "ui/A -> ui/B -> ui/C -> ui/A");
    EXPECT_EQ(FindLoop({{"ui/A", {"ui/B"}}, {"ui/B", {}}, {"ui/C", {"ui/B"}}}), "");
}

TEST(UiIncludeCycleTest, NoPartsOfTheWindowCodeIncludeEachOtherInALoop) {
    const Graph graph = IncludesUnder(TURNWISE_SOURCE_DIR);
    ASSERT_TRUE(graph.count("ui/TurnwiseDlg")) << "the window code was not found";
    ASSERT_TRUE(graph.at("ui/TurnwiseDlg").count("ui/HistoryWindow"));
    EXPECT_EQ(FindLoop(graph), "");
}

} // namespace
