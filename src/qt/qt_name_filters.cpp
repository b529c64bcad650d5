#include "qt/qt_name_filters.h"

#include "qt/qt_text.h"

namespace glimmer {
namespace {

// "Audio Files (*.mid;*.wav)" -> "Audio Files"
QString labelWithoutPatterns(const std::string& label) {
  QString text = qtText(label).trimmed();
  if (text.endsWith(u')')) {
    const auto open = text.lastIndexOf(u'(');
    if (open >= 0) text = text.left(open).trimmed();
  }
  return text;
}

}  // namespace

QStringList qtNameFilters(const std::vector<FileTypeFilter>& filters) {
  QStringList nameFilters;
  for (const FileTypeFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << qtText(pattern);
    nameFilters << labelWithoutPatterns(filter.label) + " (" + patterns.join(u' ') + ")";
  }
  return nameFilters;
}

}  // namespace glimmer
