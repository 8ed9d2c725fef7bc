#include "game/services/ServicesTest.h"

#include <sstream>

#include "engine/content/Json.h"
#include "game/services/studio/Quillat.h"

namespace game {

ServicesTest::ServicesTest() {
    setenv("WANDISLE_APP_TOKEN", Token, 1);
}

ServicesTest::~ServicesTest() {
    unsetenv("WANDISLE_APP_TOKEN");
}

void ServicesTest::RestartWith(const std::string& settings) {
    WriteData("settings.yaml", settings);
    Restart();
}

void ServicesTest::StartStudio() {
    QuillatSpace::Quillat::Init();
    ASSERT_TRUE(PumpUntil(QuillatSpace::Quillat::initialized));
}

void ServicesTest::WriteData(std::string_view name, std::string_view contents) const {
    ASSERT_FALSE(ReplaceFile(dataFolder.Path() / name, contents));
}

std::string ServicesTest::ReadData(std::string_view name) const {
    return ReadFile(dataFolder.Path() / name).value_or("");
}

std::vector<DataValue> ServicesTest::Calls(std::string_view call, std::string_view name) const {
    std::vector<DataValue> calls;
    std::istringstream journal(ReadData("events.jsonl"));
    for (std::string text; std::getline(journal, text);) {
        const DataValue line = ParseJson(text).value();
        if (line["call"].Text() == call && (name.empty() || line["name"].Text() == name)) calls.push_back(line);
    }
    return calls;
}

std::vector<std::string> ServicesTest::Names(std::string_view call) const {
    std::vector<std::string> names;
    for (const DataValue& line : Calls(call)) names.push_back(line["name"].Text());
    return names;
}

std::vector<DataValue> ServicesTest::Records(std::string_view name) const {
    std::vector<DataValue> records;
    for (const DataValue& line : Calls("SendEvent", name)) records.push_back(line["record"]);
    return records;
}

std::vector<std::string> ServicesTest::Contexts(std::string_view name) const {
    std::vector<std::string> contexts;
    for (const DataValue& record : Records(name)) contexts.push_back(record["context"].Text());
    return contexts;
}

} // namespace game
