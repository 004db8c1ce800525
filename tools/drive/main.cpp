// Works the real panels and pages without a screen: one JSON array a line in, one JSON object a line
// out. docs/drive.md lists the commands.
#include <QJsonDocument>
#include <iostream>

#include "session.hpp"

int main() {
    kavozel::Session session;
    for (std::string line; std::getline(std::cin, line);) {
        QJsonObject answer;
        try {
            const QJsonDocument command = QJsonDocument::fromJson(QByteArray::fromStdString(line));
            if (!command.isArray()) throw std::runtime_error("a command is a JSON array");
            answer = session.run(command.array());
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
}
