#pragma once
// A score server on 127.0.0.1 for the tests of its clients: it records every form it is posted
// (its raw body, in the order sent) and answers each script with the text the test set.

#include "tests/support/LoopbackHttpServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qv::test {

class ScorePeer final {
public:
    ScorePeer() {
        for (const char* script : {"/PostScoreQV.php", "/GetScoreQV.php", "/GetScoreCountryQV.php", "/GetDataMultiplayerQV.php"}) {
            http.Server().Post(script, [this, script](const httplib::Request& request, httplib::Response& response) {
                std::string answer;
                {
                    const std::lock_guard lock(mutex);
                    bodies[script].push_back(request.body);
                    answer = answers[script];
                }
                response.set_content(answer, "text/plain");
            });
        }
        http.Start();
    }

    std::string Base() const { return http.Url("/"); }
    void Answer(const std::string& script, std::string text) {
        const std::lock_guard lock(mutex);
        answers["/" + script] = std::move(text);
    }
    std::vector<std::string> Bodies(const std::string& script) {
        const std::lock_guard lock(mutex);
        return bodies["/" + script];
    }

    LoopbackHttpServer http;

private:
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::vector<std::string>> bodies;
};

}  // namespace qv::test
