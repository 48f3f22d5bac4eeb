/*
 * Reads translation files into one table per language and looks texts up there. A file replaces
 * its language's table only after it has been read to the end without an XML error, so a failed
 * load leaves the old texts.
 */
#include "XliffLocalisation.h"

#include <QFile>
#include <QXmlStreamReader>

namespace quorvo {

bool XliffLocalisation::load(std::string_view language, const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;

    Table table;
    std::string key;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"trans-unit") key = xml.attributes().value("resname").toString().toStdString();
        // The key comes from the unit opened last; if it occurs twice, the later text wins.
        if (xml.name() == u"source") table[key] = xml.readElementText().toStdString();
    }
    if (xml.hasError()) return false;
    tables_[std::string(language)] = std::move(table);
    return true;
}

std::string XliffLocalisation::lookup(std::string_view key, std::string_view language) const {
    const auto table = tables_.find(language);
    if (table == tables_.end()) return {};
    const auto text = table->second.find(key);
    return text == table->second.end() ? std::string() : text->second;
}

}  // namespace quorvo
