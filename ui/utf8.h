// The UTF-8 texts of the rules core, the engines and the files as the windows show them.
#pragma once

#include <QString>
#include <string_view>

namespace ui {

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui
