/*
 * Turns credentials into compact JSON and back, with the same three keys on both sides.
 */
#include "keys/CredentialsText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quorvo {

std::string credentialsToText(const Credentials& credentials) {
    const QJsonObject object{{"token", QString::fromStdString(credentials.token)},
                             {"userPassword", QString::fromStdString(credentials.userPassword)},
                             {"userSessionId", QString::fromStdString(credentials.userSessionId)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

Credentials credentialsFromText(const std::string& text) {
    // No error is reported: malformed text gives an empty object, and a missing key or a value
    // that is no string gives an empty string. So {"token":5} yields an empty token.
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    return {.token = object["token"].toString().toStdString(),
            .userPassword = object["userPassword"].toString().toStdString(),
            .userSessionId = object["userSessionId"].toString().toStdString()};
}

}  // namespace quorvo
